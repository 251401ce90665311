/*
 * Runs the window that edits the single-user roster and the small dialog that asks for a name.
 * Editing and deleting cut the shown name from the front of the selected line and the number from
 * its end, and pass both on, so that the change is made to the student the user saw. Window and
 * dialog talk through the shared engine state: the window sets gDialogAccepted to 0, runs the
 * dialog, then reads that flag and gEnteredName. The list is only a picture of the file, which
 * other copies may change meanwhile, so it is refilled after most outcomes.
 */
#include "records/roster_window.h"

#include "lesson_window/helpers.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/cp1252.h"
#include "records/activity_records.h"
#include "records/erase_records.h"
#include "records/list_lines.h"
#include "records/modal.h"
#include "records/records_io.h"
#include "records/roster_file.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace corvanta {
namespace {
// Form sizes are kept in twips, at 15 to the pixel: the roster window's 8175 by 6390 becomes 545
// by 426.
constexpr int px(int twips) { return twips / 15; }
const QString kRosterShown = QStringLiteral("STUDENTS.DAT");

// Strips only the space character, at both ends; tabs and blanks inside the name stay. A name of
// nothing but blanks comes back empty.
QString trimBlanks(QString s)
{
    while (s.startsWith(QLatin1Char(' ')))
        s.remove(0, 1);
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

int lineNumber(const std::string& line)
{
    // The number is the last two characters of a list line, behind the name and the 100 blanks
    // that push it out of sight. The length is tested first because size() - 2 would wrap round on
    // a shorter line and substr would throw. The 0 returned then is no student's number, as those
    // run from 1 to 99.
    return line.size() < 2 ? 0 : recfile::fieldInt(std::string_view(line).substr(line.size() - 2));
}

// The name field keeps its trailing blanks here; callers that put it inside a sentence trim it
// themselves.
QString lineName(const std::string& line) { return FromCp1252(std::string_view(line).substr(0, kNameWidth)); }

// The name dialog's words for a name another student has, quoting the name
// as typed without blanks at its ends.
void tellNameTaken(const QString& entered)
{
    Dialogs::instance().message(QStringLiteral("Another student already has the name \"") + entered +
                                    QStringLiteral("\".\r\n\r\nPlease try another name."),
                                MsgButtons::Ok, MsgIcon::Exclamation);
}
}  // namespace

// ---- frmStudents ----

RosterWindow::RosterWindow()
{
    setWindowTitle(QStringLiteral("Managing Student Names"));
    setFixedSize(px(8175), px(6390));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(49, 173, 206));
    setPalette(pal);
    lblStudentList = new QLabel(QStringLiteral("Student List"), this);
    lblStudentList->setGeometry(0, 8, width(), 24);
    lblStudentList->setAlignment(Qt::AlignCenter);
    lblStudentList->setFont(mappedFont(QStringLiteral("Arial"), 12, true));
    lstStudents = new QListWidget(this);
    lstStudents->setGeometry(112, 36, width() - 224, 220);
    lstStudents->setFont(mappedFont(QStringLiteral("Courier New"), 12));
    const QString captions[5] = {{},
                                 QStringLiteral("&Add a Student"),
                                 QStringLiteral("&Edit Selected Student's Name"),
                                 QStringLiteral("&Delete Selected Student"),
                                 QStringLiteral("&Clear List of Student Names")};
    // Buttons 1 and 2 fill the left column and 3 and 4 the right one, so Delete (3) stands at x
    // 285, y 270 and Clear (4) below it at y 314. The click handler captures i by value, since the
    // loop variable is gone by the time a button is pressed.
    for (int i = 1; i <= 4; ++i) {
        cmdStudent[i] = new QPushButton(captions[i], this);
        cmdStudent[i]->setAutoDefault(false);
        const int column = (i == 1 || i == 2) ? 0 : 1, row = (i == 1 || i == 3) ? 0 : 1;
        cmdStudent[i]->setGeometry(column == 0 ? 40 : 285, 270 + row * 44, 220, 36);
        connect(cmdStudent[i], &QPushButton::clicked, this, [this, i] { cmdStudent_Click(i); });
    }
    cmdMenu = new QPushButton(QStringLiteral("&Return to Menu"), this);
    cmdMenu->setAutoDefault(false);
    cmdMenu->setGeometry((width() - 200) / 2, 368, 200, 36);
    connect(cmdMenu, &QPushButton::clicked, this, [this] { cmdMenu_Click(); });
    connect(lstStudents, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { lstStudents_Click(); });
}

void RosterWindow::load()
{
    CenterForm(this);
    UpdateStudentList();
}

void RosterWindow::cmdStudent_Click(int index)
{
    switch (index) {
    case 1: AddStudent(); break;
    case 2: EditStudent(); break;
    case 3: DeleteStudent(); break;
    case 4: EraseAllStudents(); break;
    default: break;
    }
}

// With a line clicked there is a student to act on, so Edit and Delete become available.
void RosterWindow::lstStudents_Click() { EnableButtons(1, 1, 1, 1); }

void RosterWindow::cmdMenu_Click() { done(Accepted); }

void RosterWindow::UpdateStudentList()
{
    FillRosterList(lstStudents);
    // A refilled list has no chosen student, so Edit and Delete go off until the next click, and
    // Clear is on only when there is something to clear.
    EnableButtons(1, 0, 0, lstStudents->count() > 0 ? 1 : 0);
}

void RosterWindow::EnableButtons(int add, int edit, int del, int clear)
{
    // Slot 0 is a filler that lets a flag and its button share the same index, 1 to 4.
    const int flags[5] = {0, add, edit, del, clear};
    for (int i = 1; i <= 4; ++i)
        if (flags[i] == 0 || flags[i] == 1)
            cmdStudent[i]->setEnabled(flags[i] == 1);
}

void RosterWindow::AddStudent()
{
    EngineState& e = engine();
    // Cleared before the dialog runs, so that closing it by any way other than OK counts as a
    // cancel and a flag left from an earlier dialog is not taken for this one. The name is tested
    // as well, because OK accepts an empty box.
    e.gDialogAccepted = 0;
    AddStudentDialog dialog(lstStudents, 0);
    dialog.setWindowTitle(QStringLiteral("Add Student"));
    dialog.Label2->setText(QStringLiteral("In the box below, enter name of student to add"));
    runModal(dialog);
    if (e.gDialogAccepted == 0 || e.gEnteredName.empty())
        return;
    int number = 0;
    // A number is given out with nothing of anyone else's on it.
    const AddResult added = AddStudentAtCleanNumber(e.gEnteredName, number);
    if (added == AddResult::Full)
        Dialogs::instance().message(QStringLiteral("The student list is full: it holds 99 students, the most it can "
                                                   "keep.\r\n\r\nDelete a student before adding another."),
                                    MsgButtons::Ok, MsgIcon::Exclamation);
    // Another copy gave the name since this list was read: the list shows it next.
    else if (added == AddResult::NameTaken)
        tellNameTaken(FromCp1252(e.gEnteredName));
    // A failure changed no name, and a roster another copy holds would only
    // be reported again by a read.
    if (added != AddResult::Failed)
        UpdateStudentList();
}

void RosterWindow::EditStudent()
{
    // The line is held as a copy: the name view taken from it below must stay valid through the
    // dialog and the write.
    const std::string line = SelectedLine(lstStudents);
    if (line.empty()) {
        Dialogs::instance().message(QStringLiteral("You must select a student from the class roster."));
        return;
    }
    const int number = lineNumber(line);
    EngineState& e = engine();
    e.gDialogAccepted = 0;
    // Passing the student's own number lets a change of capitals alone through, which would
    // otherwise clash with the student's own line.
    AddStudentDialog dialog(lstStudents, number);
    dialog.setWindowTitle(QStringLiteral("Edit Student Name"));
    dialog.Label2->setText(QStringLiteral("In the box below, enter new name of student: ") + trimBlanks(lineName(line)));
    runModal(dialog);
    if (e.gDialogAccepted == 0 || e.gEnteredName.empty())
        return;
    const std::string name = e.gEnteredName;
    // Only the student the list showed: another copy may have deleted or
    // renamed them and given the number to someone else.
    const std::string_view shown = std::string_view(line).substr(0, kNameWidth);
    RosterEdit outcome = RosterEdit::Renamed;
    recfile::FileError err;
    const std::string folder = dataFolder();
    // The edit may be run more than once, so it takes the same number, shown name and new name on
    // each try and leaves its finding in outcome. A true result means the roster could be handled,
    // not that the name was changed; the switch below tells these apart.
    if (!withRetry([&](recfile::FileError& e) { return FileEditStudent(folder, number, shown, name, outcome, e); },
                   err)) {
        // Nothing changed, and a roster another copy holds would only be
        // reported again by a read.
        reportWriteFailure(kRosterShown, err);
        return;
    }
    switch (outcome) {
    case RosterEdit::Renamed:
        // A signed-in student whose name is corrected stays signed in under the new name.
        StudentRenamed(number, PadString(name, kNameWidth));
        break;
    // Another copy gave the name since this list was read.
    case RosterEdit::NameTaken: tellNameTaken(FromCp1252(name)); break;
    case RosterEdit::NumberTaken:
    case RosterEdit::NumberFree:
        // The message takes the name the list showed and whether the number now belongs to someone
        // else or to nobody.
        tellListChanged(lineName(line), number, -1, outcome == RosterEdit::NumberTaken,
                        QStringLiteral("nothing was changed"));
        break;
    }
    // All outcomes end in a fresh read, so a refusal caused by another copy's change also brings
    // that change into view.
    UpdateStudentList();
}

void RosterWindow::DeleteStudent()
{
    const std::string line = SelectedLine(lstStudents);
    if (line.empty()) {
        Dialogs::instance().message(QStringLiteral("You must select a student to delete from the class roster."));
        return;
    }
    const QString question = QStringLiteral("Are you sure you want to delete this student?\r\n\r\n") + lineName(line);
    if (Dialogs::instance().message(question, MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes) {
        // Answering No drops the selection, and the buttons follow it: Edit and Delete go off,
        // while Clear stays on because the list still holds at least the line just asked about.
        lstStudents->clearSelection();
        lstStudents->setCurrentRow(-1);
        EnableButtons(1, 0, 0, 1);
        return;
    }
    const int number = lineNumber(line);
    // The student confirmed, by name: the number alone may belong to someone
    // else by now.
    const Deletion done = DeleteStudentAndRecords(number, 1, std::string_view(line).substr(0, kNameWidth));
    // A signed-in student who leaves the roster ends their session.
    if (done == Deletion::Done && !engine().gStudentName.empty() && engine().gStudentNum == number)
        EndStudentSession();
    // A roster that could not be read would only be reported again.
    if (done != Deletion::RosterUnread)
        UpdateStudentList();
}

void RosterWindow::EraseAllStudents()
{
    if (Dialogs::instance().message(QStringLiteral("Are you sure you want to clear ALL student names?"),
                                    MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes)
        return;
    // Mode 2 empties the roster, so no single student is meant and the number is given as 0.
    const Deletion done = DeleteStudentAndRecords(0, 2);
    if (done == Deletion::Done) {
        // With the whole roster gone, whoever is signed in has lost their record, so the session
        // ends without comparing numbers.
        if (!engine().gStudentName.empty())
            EndStudentSession();
        lstStudents->clear();
        EnableButtons(1, 0, 0, 0);
        return;
    }
    if (done != Deletion::RosterUnread)
        UpdateStudentList();
}

// ---- frmAddStudent ----

AddStudentDialog::AddStudentDialog(const QListWidget* roster, int ownNumber) : roster_(roster), ownNumber_(ownNumber)
{
    setFixedSize(px(6360), px(2250));
    Label2 = new QLabel(this);
    Label2->setGeometry(12, 8, width() - 24, 40);
    Label2->setWordWrap(true);
    txtName = new QLineEdit(this);
    txtName->setGeometry(12, 56, 260, 28);
    txtName->setFont(mappedFont(QStringLiteral("Arial"), 12));
    // The limit matches the 21-byte name field: a name that passes the conversion in cmdOK_Click
    // takes one byte for each character.
    txtName->setMaxLength(kNameWidth);
    lblMax = new QLabel(QStringLiteral("(Max 21 characters)"), this);
    lblMax->setGeometry(282, 60, 134, 22);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(80, 100, 110, 32);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setGeometry(234, 100, 110, 32);
    // Qt makes push buttons in a dialog auto-default, which would let Enter press one of them.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    CenterForm(this);
}

// Accepts the name only if it can be stored and no other line of the list has it. On a refusal the
// handler returns without closing the dialog, so the user can correct the text, and
// gDialogAccepted keeps the 0 the caller set.
void AddStudentDialog::cmdOK_Click()
{
    const QString entered = trimBlanks(txtName->text());
    const auto bytes = ToCp1252(entered);
    if (!bytes) {
        Dialogs::instance().message(QStringLiteral("The name \"") + entered +
                                        QStringLiteral("\" holds characters that the student list cannot "
                                                       "store.\r\n\r\nPlease try another name."),
                                    MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    engine().gEnteredName = *bytes;
    // This check sees only the list as it was last read. A name given by another copy since then
    // is caught later under the roster's lock, which is why both callers also handle NameTaken.
    for (int row = 0; row < roster_->count(); ++row) {
        const std::string line = LineAt(roster_, row);
        // When adding, ownNumber_ is 0 and no line is passed over, not even one whose number reads
        // as 0.
        if (ownNumber_ > 0 && lineNumber(line) == ownNumber_)
            continue;
        if (SameStudentName(*bytes, std::string_view(line).substr(0, kNameWidth))) {
            tellNameTaken(entered);
            return;
        }
    }
    // Any value other than 0 counts as accepted to the callers.
    engine().gDialogAccepted = -1;
    done(Accepted);
}

void AddStudentDialog::cmdCancel_Click()
{
    engine().gDialogAccepted = 0;
    done(Rejected);
}

}  // namespace corvanta
