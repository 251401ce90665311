/*
 * Runs the window that lists stored diagnostic results and lets the user display, print or erase
 * them, plus the window that shows the reports. UpdateStudentList joins each record of Diag.dat to
 * its roster name and fills the list with name and record in one string; the other methods get
 * their data back by cutting that string at fixed offsets. A click stores the entry, and the
 * buttons for one student work from it. Before a single result is shown or printed, the roster is
 * checked again, and a changed list is read anew, which drops the selection.
 */
#include "records/diag_windows.h"

#include "lesson_window/helpers.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/cp1252.h"
#include "records/diag_file.h"
#include "records/diag_report.h"
#include "records/list_lines.h"
#include "records/modal.h"
#include "records/records_display.h"
#include "records/records_io.h"
#include "records/records_report.h"
#include "records/settings.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "lesson_window/wrapping_button.h"

namespace corvanta {
namespace {
// Turns layout units into pixels at 15 to the pixel, dropping any remainder: 10860 gives 724.
constexpr int px(int twips) { return twips / 15; }
// Width of the name at the front of a list entry; the record follows, so a record offset n is
// found at 50 + n.
constexpr std::size_t kNamePart = 50;

// Holds the record part of the last clicked entry for the whole program run. Reading the list
// again clears selectedEntry_ but not this, so selectedEntry_ is what tells whether something is
// selected.
std::string& selection()
{
    static std::string s;
    return s;
}

QPushButton* button(const QString& text, QWidget* parent, int l, int t, int w, int h)
{
    auto* b = new WrappingButton(text, parent);  // long captions take two lines
    b->setGeometry(px(l), px(t), px(w), px(h));
    b->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    b->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
    // Qt makes push buttons in a dialog auto-default, so Enter would press the one with the focus;
    // this turns that off.
    b->setAutoDefault(false);
    return b;
}

QString trimmed(std::string_view bytes)
{
    return FromCp1252(bytes).trimmed();
}
}  // namespace

const std::string& diagnosticSelection() { return selection(); }

// ---- frmDisplayDiagnostics ----

DiagnosticsDisplayWindow::DiagnosticsDisplayWindow()
{
    setFixedSize(px(10860), px(8160));
    lblHeading = new QLabel(this);
    lblHeading->setGeometry(px(1200), px(240), px(8535), px(375));
    lblHeading->setFont(mappedFont(QStringLiteral("Arial"), 12, true));
    lblHeading->setStyleSheet(QStringLiteral("color: blue;"));
    lblHeading->setAlignment(Qt::AlignCenter);
    lstRecords = new QListWidget(this);
    lstRecords->setGeometry(px(120), px(720), px(10575), px(5820));
    lstRecords->setFont(mappedFont(QStringLiteral("Courier New"), 9.75, true));
    cmdOK = button(QStringLiteral("Close"), this, 9240, 7440, 1215, 495);
    // Set after button() has switched auto-default off, so that Enter still closes this window.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Esc closes a dialog already; Enter presses the default button.
}

void DiagnosticsDisplayWindow::load() { CenterForm(this); }

void DiagnosticsDisplayWindow::cmdOK_Click() { done(Accepted); }

// ---- frmDiagnostics ----

DiagnosticsWindow::DiagnosticsWindow()
{
    setWindowTitle(QStringLiteral("Managing Diagnostic Test Results"));
    setFixedSize(px(8835), px(8370));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(49, 173, 206));
    setPalette(pal);
    Label1 = new QLabel(QStringLiteral("Diagnostic Test Results"), this);
    Label1->setGeometry(px(2520), px(120), px(2880), px(300));
    Label1->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 12, true));
    Label1->setStyleSheet(QStringLiteral("color: white;"));
    lstStudents = new QListWidget(this);
    lstStudents->setGeometry(px(2520), px(480), px(3615), px(2220));
    lstStudents->setFont(mappedFont(QStringLiteral("Courier New"), 12, true));
    connect(lstStudents, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { lstStudents_Click(); });
    const char* verbs[3] = {"Display", "Print", "Erase"};
    // Builds one row per action, with tops at 3240, 4560 and 5880 units. The index i is also the
    // action number the click handlers switch on, so the order of verbs must match their cases.
    for (int i = 0; i <= 2; ++i) {
        const QString verb = QString::fromLatin1(verbs[i]);
        cmdAll[i] = button(verb + QStringLiteral(" Diagnostic Test Results for All Students Shown In List"), this, 600,
                           3240 + i * 1320, 3135, 855);
        cmdSelected[i] = button(verb + QStringLiteral(" Diagnostic Test Results for Selected Student"), this, 4920,
                                3240 + i * 1320, 3135, 855);
        // Captures i by value, because the loop variable is gone by the time a button is clicked.
        connect(cmdAll[i], &QPushButton::clicked, this, [this, i] { cmdAll_Click(i); });
        connect(cmdSelected[i], &QPushButton::clicked, this, [this, i] { cmdSelected_Click(i); });
    }
    cmdMenu = new QPushButton(QStringLiteral("Return to Menu"), this);
    cmdMenu->setGeometry(px(3360), px(7320), px(1935), px(615));
    cmdMenu->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    cmdMenu->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224);"));
    cmdMenu->setAutoDefault(false);
    connect(cmdMenu, &QPushButton::clicked, this, [this] { cmdMenu_Click(); });
}

void DiagnosticsWindow::load()
{
    CenterForm(this);
    UpdateStudentList();
}

// Reads both files before it touches the list, so a failure in either leaves entries, selection
// and buttons as they were.
void DiagnosticsWindow::UpdateStudentList()
{
    // A file that cannot be read is told, and the list stays as it was:
    // results without their students' names would only mislead.
    const QString outcome = lstStudents->count() > 0 ? QStringLiteral("the list stays as it was")
                                                     : QStringLiteral("no results are listed");
    std::string contents;
    recfile::FileError err;
    const std::string folder = dataFolder();
    if (!withRetry([&](recfile::FileError& e) { return recfile::readFile(folder, kDiagFileName, contents, e); },
                   err)) {
        reportFailure(QStringLiteral("read"), QStringLiteral("Diag.dat"), outcome, err);
        return;
    }
    RosterNames names;
    if (!ReadResultNames(names, err)) {
        reportFailure(QStringLiteral("read"), QString::fromLatin1(kRosterFileName), outcome, err);
        return;
    }
    std::vector<std::string> lines;
    // Records are numbered from 1, so the loop runs up to and including the count.
    const std::size_t count = recfile::recordCount(contents, kDiagRecordLength);
    for (std::size_t n = 1; n <= count; ++n) {
        const std::string_view record = recfile::recordAt(contents, kDiagRecordLength, n);
        std::string name =
            names.NameInClass(recfile::fieldInt(record.substr(2, 2)), recfile::fieldInt(record.substr(4, 2)));
        // Pads or cuts the name to exactly 50 characters; every later offset into the entry relies
        // on this.
        name.resize(kNamePart, ' ');
        lines.push_back(name + std::string(record));
    }
    FillNameList(lstStudents, lines, static_cast<int>(kNamePart));
    // The old entry may no longer be in the file, so the selection is dropped and the three
    // buttons for one student go off until the next click. An empty list switches off the other
    // three as well.
    selectedEntry_.clear();
    const int any = lstStudents->count() > 0 ? 1 : 0;
    EnableButtons(any, any, any, 0, 0, 0);
}

void DiagnosticsWindow::EnableButtons(int all0, int all1, int all2, int sel0, int sel1, int sel2)
{
    const int flags[6] = {all0, all1, all2, sel0, sel1, sel2};
    for (int i = 0; i < 6; ++i) {
        // Flags 0 to 2 belong to cmdAll and 3 to 5 to cmdSelected, so flag 4 reaches
        // cmdSelected[1].
        QPushButton* b = i < 3 ? cmdAll[i] : cmdSelected[i - 3];
        if (flags[i] == 0 || flags[i] == 1)
            b->setEnabled(flags[i] == 1);
    }
}

void DiagnosticsWindow::lstStudents_Click()
{
    const std::string entry = SelectedLine(lstStudents);
    // A full entry has 50 + 72 = 122 characters. A line of any other length is ignored, and the
    // previous selection stays.
    if (entry.size() != kNamePart + kDiagRecordLength)
        return;
    selectedEntry_ = entry;
    selection() = entry.substr(kNamePart);
    EnableButtons(1, 1, 1, 1, 1, 1);
}

void DiagnosticsWindow::cmdAll_Click(int index)
{
    switch (index) {
    case 0: DisplayDiagnosticDataAll(); break;
    case 1: PrintDiagnosticDataAll(); break;
    case 2: EraseDiagnosticDataAll(); break;
    default: break;
    }
}

void DiagnosticsWindow::cmdSelected_Click(int index)
{
    // The selected-student actions cut fields out of the entry, and taking substr beyond the end
    // of an empty one would throw.
    if (selectedEntry_.empty())
        return;
    switch (index) {
    case 0: DisplayDiagnosticData(); break;
    case 1: PrintDiagnosticData(); break;
    case 2: EraseDiagnosticData(); break;
    default: break;
    }
}

void DiagnosticsWindow::cmdMenu_Click() { done(Accepted); }

int DiagnosticsWindow::SelectedStudentNumber() const
{
    // The student number is at offset 4 of the record, hence 54 in the entry. Without a selection
    // the result is 0, which EraseDiagnosticData turns away.
    return selectedEntry_.empty() ? 0 : recfile::fieldInt(std::string_view(selectedEntry_).substr(54, 2));
}

QString DiagnosticsWindow::SelectedStudentName() const
{
    return trimmed(std::string_view(selectedEntry_).substr(0, std::min<std::size_t>(21, selectedEntry_.size())));
}

// Takes the records from the list, not from Diag.dat, so display and print for all students cover
// what the list shows even if the file has changed since.
std::vector<std::string> DiagnosticsWindow::listedRecords() const
{
    std::vector<std::string> out;
    for (int row = 0; row < lstStudents->count(); ++row) {
        const std::string entry = LineAt(lstStudents, row);
        if (entry.size() == kNamePart + kDiagRecordLength)
            out.push_back(entry.substr(kNamePart));
    }
    return out;
}

void DiagnosticsWindow::showDisplay(DiagnosticsDisplayWindow& display) { runModal(display); }

// Needs a selected entry in network mode, where the class is cut out at offset 52. The name is
// passed as its first 21 characters with the padding left on, unlike SelectedStudentName, which
// trims it for display.
ListedStudent DiagnosticsWindow::selectedStudent() const
{
    // In network mode students of different classes share numbers.
    const int classNum =
        networkMode() ? recfile::fieldInt(std::string_view(selectedEntry_).substr(kNamePart + 2, 2)) : 99;
    return {SelectedStudentNumber(), classNum, selectedEntry_.substr(0, std::min<std::size_t>(21, selectedEntry_.size()))};
}

// On success the names come from the same roster text that was just checked, so the check and the
// report cannot disagree. After ListChanged the list is read again and the selection is gone, so
// callers must stop on false.
bool DiagnosticsWindow::selectedStudentStands(const QString& nothingDone, RosterNames& names)
{
    std::string roster;
    switch (CheckListedStudent(selectedStudent(), roster, nothingDone)) {
    case ListedAction::Done: names = RosterNamesOf(roster, networkMode()); return true;
    case ListedAction::ListChanged: UpdateStudentList(); return false;
    case ListedAction::Failed: return false;
    }
    return false;
}

void DiagnosticsWindow::displayRecords(const QString& caption, const std::vector<std::string>& records,
                                       const RosterNames& names)
{
    // The window lives only for this call, and its list is filled before the modal run starts.
    DiagnosticsDisplayWindow display;
    display.load();
    display.setWindowTitle(QStringLiteral("STUDENT DIAGNOSTICS: ") + caption);
    display.lblHeading->setText(QStringLiteral("Diagnostic Test Results"));
    display.lstRecords->clear();
    for (const std::string& line : DiagnosticScreenLines(records, names))
        display.lstRecords->addItem(FromCp1252(line));
    showDisplay(display);
}

void DiagnosticsWindow::DisplayDiagnosticDataAll()
{
    // Pairs the listed records with names read from the roster now, so a name in the report can
    // differ from the one in the list.
    displayRecords(QStringLiteral("All Students"), listedRecords(), ReadResultNames());
}

// The selected student's result is shown or printed only while the roster
// still shows the student the list showed, named as that roster names them:
// the number alone may belong to someone else by now.
void DiagnosticsWindow::DisplayDiagnosticData()
{
    RosterNames names;
    // Passes on only the clicked record, so another result of the same student is not shown with
    // it.
    if (selectedStudentStands(QStringLiteral("nothing was shown"), names))
        displayRecords(SelectedStudentName(), {selection()}, names);
}

// Gives up quietly when no printer comes back from the choice. Orientation and setup come before
// the first line, and endDoc is reached only when every page went out without an error.
void DiagnosticsWindow::printRecords(const std::vector<std::string>& records, const RosterNames& names)
{
    std::unique_ptr<Printer> owned = choosePrinter(QStringLiteral("Printing Diagnostic Test Results"));
    if (!owned)
        return;
    Printer& printer = *owned;
    if (!PrinterOp(printer, [&] { return printer.setOrientation(kPortrait); }))
        return;
    PrinterSetup(printer, 11);
    if (!PrintDiagnosticReport(printer, records, names))
        return;
    PrinterOp(printer, [&] { return printer.endDoc(); });
}

void DiagnosticsWindow::PrintDiagnosticDataAll() { printRecords(listedRecords(), ReadResultNames()); }

void DiagnosticsWindow::PrintDiagnosticData()
{
    RosterNames names;
    if (selectedStudentStands(QStringLiteral("nothing was printed"), names))
        printRecords({selection()}, names);
}

// After an erase that failed the list stays as it is: nothing changed, and
// reading the files again would only meet what stopped the erase.
void DiagnosticsWindow::EraseDiagnosticDataAll()
{
    // Passes -1 for all students. If the user declines, the erase is not called and the list is
    // simply read again.
    if (confirmErase(QStringLiteral("Are you sure you want to erase the Diagnostic Test results for ALL students?")) &&
        EraseDiagnosticRecords(-1) == ListedAction::Failed)
        return;
    UpdateStudentList();
}

void DiagnosticsWindow::EraseDiagnosticData()
{
    // EraseDiagnosticRecords takes -1 as all students, so a number below 1 must not get as far as
    // that call.
    if (SelectedStudentNumber() < 1) {
        // A damaged record without a student number cannot be erased by student.
        Dialogs::instance().message(QStringLiteral("This result carries no student number, so it cannot be erased "
                                                   "by student.\r\n\r\nUse \"Erase Diagnostic Test Results for All "
                                                   "Students Shown In List\" to remove it."),
                                    MsgButtons::Ok, MsgIcon::Exclamation);
        UpdateStudentList();
        return;
    }
    if (confirmErase(QStringLiteral("Are you sure you want to erase this student's Diagnostic Test results?\r\n\r\n") +
                  SelectedStudentName())) {
        // Only the student the list showed goes, by name (in network mode,
        // of the class shown too, whose results alone go).
        const ListedStudent who = selectedStudent();
        // Outside network mode the class goes in as -1, not as the 99 that selectedStudent fills
        // in, so the erase is not limited to one class.
        if (EraseDiagnosticRecords(who.number, networkMode() ? who.classNum : -1, who.shownName) ==
            ListedAction::Failed)
            return;
    }
    // Also reached when the user declines or the listed student has changed; the list then shows
    // the files as they are now.
    UpdateStudentList();
}

void ShowDiagnosticResults()
{
    DiagnosticsWindow window;
    // Fills the list before the window opens, so a file that cannot be read is reported first and
    // the window then appears with an empty list.
    window.load();
    runModal(window);
}

}  // namespace corvanta
