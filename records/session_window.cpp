/*
 * Shows the results of the current session as a table, one line for each activity. Stored session
 * entries are first turned into display entries, then each is cut up by character position and
 * laid out in fixed-width columns under the headings. The window refills its list whenever it is
 * shown or activated, so it follows entries added while it was open.
 */
#include "records/session_window.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/helpers.h"
#include "platform/fonts.h"
#include "records/activity_records.h"
#include "platform/cp1252.h"
#include "records/fixed_fields.h"
#include "records/modal.h"
#include "records/record_file.h"
#include "records/records_display.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cstdio>

namespace corvanta {
namespace {
constexpr int px(int twips) { return twips / 15; }


QLabel* heading(const QString& text, QWidget* parent, int x, int y, int w, int h)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return l;
}
}  // namespace

// Entries shorter than 25 characters are left out, since the display entry is built from exactly
// that many. If none is long enough the result is empty and the window says that no records were
// found.
std::vector<std::string> SessionDisplayEntries()
{
    std::vector<std::string> out;
    for (const std::string& session : sessionEntries())
        if (session.size() >= 25)
            out.push_back(MakeSessionEntry(std::string_view(session).substr(0, 25)));
    return out;
}

// The entry must have at least 36 characters, because substr throws when its start lies past the
// end. Only the kind, at position 42, may be absent; it then reads as a blank and shows as
// Practice.
std::string FormatSessionLine(const std::string& entry)
{
    const std::string_view e(entry);
    const std::string series(e.substr(27, 2));
    const int unit = recfile::fieldInt(e.substr(29, 2));
    const int lesson = recfile::fieldInt(e.substr(31, 2));
    const int attempted = recfile::fieldInt(e.substr(33, 3));
    const int correct = recfile::fieldInt(e.substr(36, 3));
    const char kind = entry.size() > 42 ? entry[42] : ' ';
    const int percent = ClampToWidth(EntryPercent(attempted, correct), 4);

    const EngineState& s = engine();
    // Guards the catalog lookups below: a unit or lesson read from the entry is used as an index
    // only within 1 to 20.
    const bool known = unit >= 1 && unit <= 20 && lesson >= 1 && lesson <= 20;
    std::string title;
    if (series[0] == 'R' || series[0] == 'V') {
        if (kind == 'U')
            title = "Unit " + std::to_string(unit) + ": " + (known ? s.gUnitName[unit] : std::string());
        else if (known)
            title = s.gCatalogShortTitle(unit, lesson);
    } else if (unit == 99) {
        title = "Test...various prob types";
    }
    const std::string kindText = kind == 'T' ? "Lesson Test" : kind == 'U' ? "Unit Test" : "Practice";
    // The columns start at characters 0, 29, 42, 50 and 59 and the line is 63 long when each value
    // fits its width. They line up only in a fixed-pitch font, hence Courier New for the list.
    return PadString(title, 27) + "  " + PadString(kindText, 11) + "  " + RightAligned(attempted, 3) + "     " +
           RightAligned(correct, 4) + "     " + RightAligned(percent, 4);
}

SessionWindow::SessionWindow()
{
    setWindowTitle(QStringLiteral("Corvanta"));
    setFixedSize(px(10575), px(7200));
    lblHeading = new QLabel(QStringLiteral("Session Results"), this);
    lblHeading->setGeometry(0, 8, width(), 32);
    lblHeading->setAlignment(Qt::AlignCenter);
    lblHeading->setFont(mappedFont(QStringLiteral("Arial"), 16, true));
    lblTopic = heading(QStringLiteral("Lesson"), this, px(240), 44, 260, 40);
    lblActivity = heading(QStringLiteral("Activity"), this, px(240) + 276, 44, 110, 40);
    lblAttempted = heading(QStringLiteral("# of Probs Attempted"), this, px(240) + 396, 44, 90, 40);
    lblCorrect = heading(QStringLiteral("# of Correct Answers"), this, px(240) + 486, 44, 90, 40);
    lblPercent = heading(QStringLiteral(" Percent Correct"), this, px(240) + 576, 44, 90, 40);
    lstRecords = new QListWidget(this);
    lstRecords->setGeometry(px(240), px(1320), px(10095), px(4920));
    lstRecords->setFont(mappedFont(QStringLiteral("Courier New"), 12, true));
    cmdOK = new QPushButton(QStringLiteral("Close"), this);
    // The list ends at 88 + 328 = 416 pixels, so the button runs from 428 to 462 in a window 480
    // high.
    cmdOK->setGeometry((width() - 120) / 2, px(1320) + px(4920) + 12, 120, 34);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void SessionWindow::load() { CenterForm(this); }

void SessionWindow::DisplaySessionRecords()
{
    const std::vector<std::string> entries = SessionDisplayEntries();
    // Clearing first makes repeated calls harmless; opening the window fills the list more than
    // once.
    lstRecords->clear();
    if (entries.empty()) {
        lstRecords->addItem(QStringLiteral("No records found"));
        return;
    }
    for (const std::string& entry : entries)
        lstRecords->addItem(FromCp1252(FormatSessionLine(entry)));
}

void SessionWindow::cmdOK_Click() { done(Accepted); }

bool SessionWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        DisplaySessionRecords();
    // The event still goes to QDialog, which needs it for its own showing and activation work.
    return QDialog::event(e);
}

void ShowSessionRecords()
{
    SessionWindow window;
    window.load();
    window.DisplaySessionRecords();
    runModal(window);
}

}  // namespace corvanta
