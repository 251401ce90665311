/*
 * Builds the records window and fills it with one formatted line per record. A request names a
 * student number, all students (-1) or the last selection (-99); the entries are read, sorted into
 * the shared recordsDisplay() state and formatted from there into the list. A click on a sort
 * option changes that state and asks again with -99, so a re-sort reads the data anew. One static
 * pointer holds the window: filling the list creates it if needed, and ShowRecordsDisplay then
 * runs it modally and destroys it, so the list must be filled first.
 */
#include "records/display_window.h"

#include "lesson_window/helpers.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "records/activity_record.h"
#include "platform/cp1252.h"
#include "records/modal.h"
#include "records/records_display.h"
#include "records/records_io.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace corvanta {
namespace {
// The positions used here are multiples of 15, so nothing is cut off: 12615 gives 841 pixels.
// Other values would round toward zero.
constexpr int px(int twips) { return twips / 15; }

std::unique_ptr<RecordsDisplayWindow>& window()
{
    static std::unique_ptr<RecordsDisplayWindow> w;
    return w;
}

QLabel* heading(const QString& text, QWidget* parent, int leftTwips)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(px(leftTwips), px(300), 80, px(300));
    l->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    return l;
}
}  // namespace

RecordsDisplayWindow::RecordsDisplayWindow()
{
    setFixedSize(px(12615), px(8400));
    lblName = heading(QStringLiteral("Name"), this, 240);
    lblDate = heading(QStringLiteral("Date"), this, 2280);
    lblTopic = heading(QStringLiteral("Lesson"), this, 3960);
    lblActivity = heading(QStringLiteral("Activity"), this, 6720);
    lblAttempted = heading(QStringLiteral("Probs Att."), this, 7800);
    lblCorrect = heading(QStringLiteral("Probs Corr."), this, 8520);
    lblPercent = heading(QStringLiteral("Pct. Corr."), this, 9240);
    lblGrade = heading(QStringLiteral("Practice Grade*"), this, 9840);
    lblPassTest = heading(QStringLiteral("Pass Test?**"), this, 10800);
    lblMinutes = heading(QStringLiteral("Mins."), this, 11640);
    // Narrow columns: the headings wrap onto two lines like their neighbours.
    for (QLabel* l : {lblAttempted, lblCorrect, lblPercent, lblGrade, lblPassTest}) {
        l->setWordWrap(true);
        // Starting at y 12 and 28 high, they end at 40, where the list begins, level with the
        // one-line headings (20 + 20).
        l->resize(46, px(420));
        l->move(l->x(), px(180));
    }
    lstRecords = new QListWidget(this);
    lstRecords->setGeometry(px(120), px(600), px(12375), px(5820));
    lstRecords->setFont(mappedFont(QStringLiteral("Courier New"), 9.75, true));
    // Qt then takes one item's size for all, which keeps long lists quick; the lines share one
    // font, so their heights agree.
    lstRecords->setUniformItemSizes(true);

    const int framesTop = px(600) + px(5820) + 8;
    fraSort = new QGroupBox(QStringLiteral("Sort By:"), this);
    fraSort->setGeometry(px(240), framesTop, 330, 52);
    const char* sortNames[] = {"Name", "Percent", "Date", "Lesson"};
    for (int i = 1; i <= 4; ++i) {
        optSort[i] = new QRadioButton(QString::fromLatin1(sortNames[i - 1]), fraSort);
        optSort[i]->setGeometry(10 + (i - 1) * 80, 22, 78, 22);
        // The indexes start at 1 and are the values stored in sortType. setChecked does not emit
        // clicked, so showSortSettings can set the buttons without starting a re-sort.
        connect(optSort[i], &QRadioButton::clicked, this, [this, i] { optSort_Click(i); });
    }
    // Radio buttons exclude each other within one parent, so the direction needs its own box to be
    // chosen apart from the sort key.
    fraSortDir = new QGroupBox(QStringLiteral("Sort Direction:"), this);
    fraSortDir->setGeometry(px(240) + 345, framesTop, 210, 52);
    const char* dirNames[] = {"Increasing", "Decreasing"};
    for (int i = 1; i <= 2; ++i) {
        optSortDir[i] = new QRadioButton(QString::fromLatin1(dirNames[i - 1]), fraSortDir);
        optSortDir[i]->setGeometry(10 + (i - 1) * 100, 22, 98, 22);
        connect(optSortDir[i], &QRadioButton::clicked, this, [this, i] { optSortDir_Click(i); });
    }
    optSort[1]->setChecked(true);
    optSortDir[1]->setChecked(true);
    cmdOK = new QPushButton(QStringLiteral("Close"), this);
    cmdOK->setGeometry(width() - 120 - px(240), framesTop + 12, 120, 34);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    lblPracticeGradeComment = new QLabel(this);
    lblPracticeGradeComment->setGeometry(px(240), framesTop + 60, width() - 2 * px(240), 20);
    lblTestPassingGradeComment = new QLabel(this);
    lblTestPassingGradeComment->setGeometry(px(240), framesTop + 80, width() - 2 * px(240), 20);
}

void RecordsDisplayWindow::load()
{
    lblTestPassingGradeComment->setText(QStringLiteral(" ** - The passing grade for a test is %1 percent ")
                                            .arg(engine().gTestPassingPercent));
    lblPracticeGradeComment->setText(
        QStringLiteral(" * - Practice grades are given when 5 or more problems are attempted "));
    showSortSettings();
    CenterForm(this);
}

void RecordsDisplayWindow::showSortSettings()
{
    const RecordsDisplay& d = recordsDisplay();
    // Checking the matching button is what clears the old one: Qt ignores setChecked(false) on the
    // checked button of an exclusive group. Going from 1 to 3, button 1 stays checked until button
    // 3 is set.
    for (int i = 1; i <= 4; ++i)
        optSort[i]->setChecked(i == d.sortType);
    for (int i = 1; i <= 2; ++i)
        optSortDir[i]->setChecked(i == d.sortDirection);
    optSort[1]->setEnabled(d.selection == -1);
}

void RecordsDisplayWindow::optSort_Click(int index)
{
    RecordsDisplay& d = recordsDisplay();
    if (index == d.sortType)
        return;
    // The new order must be stored before the call, which sorts by the shared settings.
    d.sortType = index;
    DisplayStudentRecords(-99);
}

void RecordsDisplayWindow::optSortDir_Click(int index)
{
    RecordsDisplay& d = recordsDisplay();
    if (index == d.sortDirection)
        return;
    d.sortDirection = index;
    DisplayStudentRecords(-99);
}

void RecordsDisplayWindow::cmdOK_Click() { done(Accepted); }

RecordsDisplayWindow& frmDisplay()
{
    if (!window()) {
        // Stored before load() runs, so a call to frmDisplay() from there would find this window
        // instead of building a second one.
        window() = std::make_unique<RecordsDisplayWindow>();
        window()->load();
    }
    return *window();
}

bool frmDisplayLoaded() { return window() != nullptr; }

// Deletes the window with its child widgets; references from frmDisplay() dangle afterwards, and
// the next call builds a new one.
void unloadFrmDisplay() { window().reset(); }

namespace {
// Keys, sorts and lists the entries read for `selection`; "No records found."
// when there are none.
void showEntries(std::vector<std::string> entries, int selection)
{
    const std::size_t count = SortRecordsDisplay(std::move(entries), selection);
    RecordsDisplayWindow& w = frmDisplay();
    w.showSortSettings();
    if (count == 0) {
        Dialogs::instance().message(QStringLiteral("No records found."));
        return;
    }
    const int passing = engine().gTestPassingPercent;
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(count));
    for (const std::string& entry : recordsDisplay().entries)
        lines.push_back(FromCp1252(FormatRecordLine(entry, passing)));
    w.lstRecords->clear();
    w.lstRecords->addItems(lines);
}

// Keys and entries are emptied together, so a failed read leaves neither without the other.
void dropEntries()
{
    recordsDisplay().entries.clear();
    recordsDisplay().keys.clear();
}
}  // namespace

void DisplayStudentRecords(int selection)
{
    RecordsDisplay& d = recordsDisplay();
    const int student = DisplaySelection(selection);
    if (selection == -99 && student != -1 && d.listedName) {
        // The records of a student a window listed are read again only
        // while the roster still shows them; when it no longer does, the
        // display closes and the list is shown as it is now.
        if (DisplayListedStudentRecords({student, 99, *d.listedName}) == ListedAction::ListChanged) {
            d.listChanged = true;
            // The loaded check keeps frmDisplay() from creating a window just to close it.
            // reject() only ends the modal run; ShowRecordsDisplay does the unloading.
            if (frmDisplayLoaded())
                frmDisplay().reject();
        }
        return;
    }
    // A fresh request by number or for all students drops the listed name, so later re-sorts skip
    // the roster check; -99 keeps it.
    if (selection != -99)
        d.listedName.reset();
    std::vector<std::string> entries;
    if (!ReadDisplayEntries(student, ReadRosterNames(), entries)) {
        dropEntries();
        return;
    }
    showEntries(std::move(entries), selection);
}

ListedAction DisplayListedStudentRecords(const ListedStudent& who)
{
    std::vector<std::string> entries;
    const ListedAction read = ReadListedStudentEntries(who, entries, QStringLiteral("nothing was shown"));
    if (read != ListedAction::Done) {
        dropEntries();
        return read;
    }
    // Kept so that a later re-sort (-99) checks the same name on the roster again.
    recordsDisplay().listedName = who.shownName;
    showEntries(std::move(entries), who.number);
    return read;
}

void ShowRecordsDisplay(const QString& caption)
{
    RecordsDisplayWindow& w = frmDisplay();
    w.setWindowTitle(caption);
    runModal(w);
    unloadFrmDisplay();
}

}  // namespace corvanta
