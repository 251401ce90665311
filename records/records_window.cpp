/*
 * Shows the roster beside the test-passing options and six buttons that display, print or erase
 * records, for all students or for the selected one. ShowRecords builds the window, has load fill
 * it, and runs it as a modal window. Actions on one student pass on the number together with the
 * name the list showed; when the answer is ListChanged, the list is read again and the selection
 * buttons go off. The sort settings and the passing percent are shared state outside the window,
 * so changes to them outlast it.
 */
#include "records/records_window.h"

#include "lesson_window/helpers.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/cp1252.h"
#include "records/display_window.h"
#include "records/erase_records.h"
#include "records/list_lines.h"
#include "records/modal.h"
#include "records/records_display.h"
#include "records/records_io.h"
#include "records/records_links.h"
#include "records/records_report.h"
#include "records/roster_file.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace corvanta {
namespace {
// Entry 0 only fills the place, so that the option buttons numbered 1 to 5 index their percentages
// directly.
constexpr int kPercents[6] = {0, 60, 70, 80, 90, 100};
}  // namespace

// Builds and connects the controls but reads no data; the list stays empty until load. The
// controls belong to their Qt parents and are deleted with the window.
RecordsWindow::RecordsWindow()
{
    setWindowTitle(QStringLiteral("Managing Student Records"));
    setFixedSize(620, 470);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(49, 173, 206));
    setPalette(pal);
    lblStudentList = new QLabel(QStringLiteral("Student List"), this);
    lblStudentList->setGeometry(20, 8, 300, 24);
    lblStudentList->setAlignment(Qt::AlignCenter);
    lblStudentList->setFont(mappedFont(QStringLiteral("Arial"), 12, true));
    lstStudents = new QListWidget(this);
    lstStudents->setGeometry(20, 36, 300, 220);
    lstStudents->setFont(mappedFont(QStringLiteral("Courier New"), 12, true));
    connect(lstStudents, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { lstStudents_Click(); });

    fraPassing = new QGroupBox(QStringLiteral("Test Passing Percent"), this);
    fraPassing->setGeometry(350, 36, 250, 180);
    for (int i = 1; i <= 5; ++i) {
        optTestPassingPercent[i] = new QRadioButton(QStringLiteral("%1 %").arg(kPercents[i]), fraPassing);
        optTestPassingPercent[i]->setGeometry(20, 26 + (i - 1) * 30, 120, 24);
        // Connected to clicked, which setChecked does not emit, so marking the current option in
        // load does not run the handler.
        connect(optTestPassingPercent[i], &QRadioButton::clicked, this, [this, i] { optTestPassingPercent_Click(i); });
    }

    // The letters after & differ across all seven buttons of the window (D, P, E, I, N, A, R), so
    // each Alt key reaches one button; a new caption needs a free letter.
    const QString allCaptions[4] = {{},
                                    QStringLiteral("&Display Records for All Students"),
                                    QStringLiteral("&Print Records for All Students"),
                                    QStringLiteral("&Erase Records for All Students")};
    const QString selectedCaptions[4] = {{},
                                         QStringLiteral("D&isplay Records for Selected Student"),
                                         QStringLiteral("Pri&nt Records for Selected Student"),
                                         QStringLiteral("Er&ase Records for Selected Student")};
    // Each pass places one row with both buttons, 44 apart: tops at 270, 314 and 358. The last row
    // ends at 394, above the menu button at 412.
    for (int i = 1; i <= 3; ++i) {
        cmdAll[i] = new QPushButton(allCaptions[i], this);
        cmdAll[i]->setGeometry(20, 270 + (i - 1) * 44, 280, 36);
        // Dialog buttons are auto-default in Qt, so Enter could otherwise press one of them,
        // erasing included.
        cmdAll[i]->setAutoDefault(false);
        connect(cmdAll[i], &QPushButton::clicked, this, [this, i] { cmdAll_Click(i); });
        cmdSelected[i] = new QPushButton(selectedCaptions[i], this);
        cmdSelected[i]->setGeometry(320, 270 + (i - 1) * 44, 280, 36);
        cmdSelected[i]->setAutoDefault(false);
        connect(cmdSelected[i], &QPushButton::clicked, this, [this, i] { cmdSelected_Click(i); });
    }
    cmdMenu = new QPushButton(QStringLiteral("&Return to Menu"), this);
    cmdMenu->setGeometry((width() - 200) / 2, 412, 200, 36);
    cmdMenu->setAutoDefault(false);
    connect(cmdMenu, &QPushButton::clicked, this, [this] { cmdMenu_Click(); });
}

// Has to run before the window is shown. It also resets the shared sort settings, so an order
// chosen in an earlier display is not carried over.
void RecordsWindow::load()
{
    CenterForm(this);
    UpdateStudentList();
    EnableButtons(1, 1, 1, 0, 0, 0);
    recordsDisplay().sortType = 1;
    recordsDisplay().sortDirection = 1;
    // The option of the percentage in force is shown; opening changes nothing.
    for (int i = 1; i <= 5; ++i)
        optTestPassingPercent[i]->setChecked(kPercents[i] == engine().gTestPassingPercent);
}

void RecordsWindow::UpdateStudentList() { FillRosterList(lstStudents); }

// 1 enables a button and 0 disables it; any other value leaves that button as it is.
void RecordsWindow::EnableButtons(int all1, int all2, int all3, int sel1, int sel2, int sel3)
{
    const int flags[6] = {all1, all2, all3, sel1, sel2, sel3};
    for (int i = 0; i < 6; ++i) {
        // Flags 0 to 2 go to cmdAll[1] to cmdAll[3] and flags 3 to 5 to cmdSelected[1] to
        // cmdSelected[3]; i = 4 gives cmdSelected[2].
        QPushButton* button = i < 3 ? cmdAll[i + 1] : cmdSelected[i - 2];
        if (flags[i] == 0 || flags[i] == 1)
            button->setEnabled(flags[i] == 1);
    }
}

void RecordsWindow::lstStudents_Click() { EnableButtons(1, 1, 1, 1, 1, 1); }

void RecordsWindow::optTestPassingPercent_Click(int index)
{
    // Guards the table lookup below, and keeps the filler entry 0 from becoming the passing
    // percent.
    if (index < 1 || index > 5)
        return;
    EngineState& e = engine();
    e.gTestPassingPercent = kPercents[index];
    // Called after the new percentage is stored, so a callback that reads the engine state sees
    // the new value. An empty entry is skipped.
    if (const auto& changed = recordsLinks().testPassPercentChanged)
        changed();
}

void RecordsWindow::cmdAll_Click(int index)
{
    switch (index) {
    case 1: DisplayAll(); break;
    case 2: PrintAll(); break;
    case 3: EraseAll(); break;
    default: break;
    }
}

void RecordsWindow::cmdSelected_Click(int index)
{
    // The buttons are enabled only with a student selected; a stray call does nothing.
    if (selectedNumber() <= 0)
        return;
    switch (index) {
    case 1: DisplayRecords(); break;
    case 2: PrintRecords(); break;
    case 3: EraseRecords(); break;
    default: break;
    }
}

void RecordsWindow::cmdMenu_Click() { done(Accepted); }

int RecordsWindow::selectedNumber() const
{
    // The number is the last two characters of the list line, so a line ending in "07" gives 7.
    // With a shorter line, as when nothing is selected, the result is 0, which cmdSelected_Click
    // turns away.
    const std::string line = SelectedLine(lstStudents);
    return line.size() < 2 ? 0 : recfile::fieldInt(std::string_view(line).substr(line.size() - 2));
}

QString RecordsWindow::selectedName() const
{
    QString name = FromCp1252(std::string_view(SelectedLine(lstStudents)).substr(0, kNameWidth));
    // Removes the padding at the end only, for use in titles and questions.
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

void RecordsWindow::DisplayAll()
{
    // Unlike DisplayRecords, this goes on to show the display without looking at the result or the
    // count.
    DisplayStudentRecords(-1);
    ShowRecordsDisplay(QStringLiteral("STUDENT RECORDS: All Students"));
}

ListedStudent RecordsWindow::selectedStudent() const
{
    const std::string line = SelectedLine(lstStudents);
    // The name is cut out by position and keeps its padding, unlike selectedName, which is meant
    // for showing.
    return {selectedNumber(), 99, line.substr(0, std::min<std::size_t>(line.size(), kNameWidth))};
}

void RecordsWindow::showListAsItIs()
{
    UpdateStudentList();
    // Filling the list again leaves no student selected, so the three selection buttons must go
    // off with it.
    EnableButtons(1, 1, 1, 0, 0, 0);
}

// The actions on the selected student take the student the list showed, by
// name: the number alone may belong to someone else by now. When it does,
// nothing is done and the list is shown as it is now.

void RecordsWindow::DisplayRecords()
{
    recordsDisplay().sortType = 1;
    // Cleared before the reading, because the flag is tested at the end and one left from an
    // earlier display would reload the list for no reason.
    recordsDisplay().listChanged = false;
    const ListedAction shown = DisplayListedStudentRecords(selectedStudent());
    // A failure, a changed list or a student without records takes the other branch, which unloads
    // the display window.
    if (shown == ListedAction::Done && recordsDisplay().count() > 0)
        ShowRecordsDisplay(QStringLiteral("STUDENT RECORDS: ") + selectedName());
    else
        unloadFrmDisplay();
    // A re-sort may have found the list changed while the records were shown.
    if (shown == ListedAction::ListChanged || recordsDisplay().listChanged)
        showListAsItIs();
}

void RecordsWindow::PrintAll() { PrintStudentRecords(-1); }

void RecordsWindow::PrintRecords()
{
    // After any other outcome the list and its selection stay, so the user can try again at once.
    if (PrintListedStudentRecords(selectedStudent()) == ListedAction::ListChanged)
        showListAsItIs();
}

void RecordsWindow::EraseAll()
{
    // Erasing for all goes with 2, number 0 and no name; EraseRecords uses 1 with the number and
    // name of the listed student.
    if (confirmErase(QStringLiteral("Are you sure you want to erase the records for ALL students?")))
        EraseStudentRecords(0, 2, {});
}

void RecordsWindow::EraseRecords()
{
    const QString question = QStringLiteral("Are you sure you want to erase this student's records?\r\n\r\n");
    // Anything but Yes leaves here, before the student is taken from the list.
    if (!confirmErase(question + selectedName()))
        return;
    const ListedStudent who = selectedStudent();
    if (EraseStudentRecords(who.number, 1, who.shownName) == ListedAction::ListChanged)
        showListAsItIs();
}

void ShowRecords()
{
    // The window lives on the stack, so runModal must not return before it has closed.
    RecordsWindow window;
    window.load();
    runModal(window);
}

}  // namespace corvanta
