// The roster: record layout, the roster window's add, edit, delete and
// clear with the name dialog, a full roster, and two copies adding at once.
#include "records_fixture.h"

#include "file_holds.h"
#include "records/activity_record.h"
#include "records/diag_file.h"
#include "records/erase_records.h"
#include "records/progress_marks.h"
#include "records/roster_file.h"
#include "records/records_window.h"
#include "records/roster_window.h"
#include "records/diag_report.h"
#include "records/diag_windows.h"
#include "records/display_window.h"
#include "records/list_lines.h"
#include "platform/printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <cstring>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace corvanta;

namespace {

// Pins the fixed layout that the other tests build their expected files from: 21 characters of
// name, two of number and two of class, 25 in all. If this layout changes, the sizes and joined
// records compared further down change with it.
TEST(RosterRecordTest, LayoutAndNumbers)
{
    // "Charlie" has 7 letters, so 14 blanks fill the name to 21. The number is padded on the
    // right, which gives "7 " and then the class 99.
    EXPECT_EQ("Charlie" + std::string(14, ' ') + "7 99", MakeStudentRecord("Charlie", 7));
    // The name has 25 letters but its field holds 21, so V to Y are cut and the number follows the
    // U directly. 21 and 2 characters make the 23 compared here.
    EXPECT_EQ("ABCDEFGHIJKLMNOPQRSTU12", MakeStudentRecord("ABCDEFGHIJKLMNOPQRSTUVWXY", 12).substr(0, 23));
    EXPECT_EQ("ab   ", PadString("ab", 5));
    // The name comes back with its padding, so a caller that compares it with typed text has to
    // allow for the trailing blanks.
    EXPECT_EQ(PadString("x", 21), StudentNameFromRecord(MakeStudentRecord("x", 3)));
    // The second record is put together by hand because MakeStudentRecord writes 9 as "9 ", while
    // a roster may also hold it with a leading zero.
    const std::string roster = MakeStudentRecord("A", 7) + PadString("B", 21) + "0999";
    EXPECT_TRUE(StudentNumberExists(roster, 7));
    EXPECT_TRUE(StudentNumberExists(roster, 9));  // "09" reads as 9
    EXPECT_FALSE(StudentNumberExists(roster, 8));
    EXPECT_FALSE(StudentNumberExists("", 1));
}

// Class 99 is the class MakeStudentRecord writes, so the record belongs to the roster's student of
// that number. Equal numbers give equal text, which lets the tests compare whole files by joining
// these strings; it also means that a file alone can't tell whose practice at 7 it holds.
std::string activity(int student)
{
    ActivityFields f;
    f.classNum = 99;
    f.studentNum = student;
    f.unit = 1;
    f.lesson = 1;
    f.attempted = 1;
    return *FormatActivityRecord(f);
}

// Drives the roster window without a user. Each modal dialog is handed to the handler set in
// SetUp, which notes what the dialog shows and, for the name dialog, enters the names queued in
// `typed`. Message boxes go through `dialogs` instead, whose `answers` a test sets before the
// click and whose `shown` it reads afterwards.
class RosterWindowTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // The handler runs inside the click that opens the dialog, so whatever a test wants typed
        // must be queued before that click.
        setModalHandler([this](QDialog& d) {
            if (auto* r = dynamic_cast<RecordsDisplayWindow*>(&d))
                displays.push_back(r->windowTitle() + " | " + QString::number(r->lstRecords->count()));
            if (auto* r = dynamic_cast<DiagnosticsDisplayWindow*>(&d))
                displays.push_back(r->windowTitle() + " | " + QString::number(r->lstRecords->count()));
            if (auto* a = dynamic_cast<AddStudentDialog*>(&d)) {
                captions.push_back(a->windowTitle() + " | " + a->Label2->text());
                // A name dialog that a test did not plan for is reported here. The assertion
                // leaves just the handler, so the test itself goes on after it.
                ASSERT_FALSE(typed.empty()) << "name dialog not expected";
                // One entry of `typed` holds the attempts made in one dialog. A refused name
                // leaves the dialog open and the next attempt follows in it; once a name is
                // accepted or Cancel is pressed, the remaining attempts are skipped.
                for (const QString& name : typed.front()) {
                    if (a->closed())
                        break;
                    a->txtName->setText(name);
                    // The text "<cancel>" is a marker that presses Cancel; whatever else is queued
                    // is entered with OK.
                    name == "<cancel>" ? a->cmdCancel_Click() : a->cmdOK_Click();
                }
                // Dropping the used entry makes the next dialog take the next list. Names left
                // over at the end of a test are not reported.
                typed.erase(typed.begin());
            }
        });
        // The window is a member and so is constructed before SetUp runs. Its list is loaded here,
        // once the base fixture is set up and the handler is in place.
        window.load();
    }
    // Picks a student as a click does. Setting the current row does not emit itemClicked, so the
    // signal is emitted by hand to run what the window has connected to it. The text must match
    // the row exactly, capitals included.
    void select(const QString& name)
    {
        for (int r = 0; r < window.lstStudents->count(); ++r)
            if (window.lstStudents->item(r)->text() == name) {
                window.lstStudents->setCurrentRow(r);
                emit window.lstStudents->itemClicked(window.lstStudents->item(r));
                return;
            }
        FAIL() << name.toStdString();
    }
    // The states of Add, Edit, Delete and Clear, in that order. These are the indexes 1 to 4 that
    // cmdStudent_Click takes as well.
    std::vector<bool> buttons() const
    {
        return {window.cmdStudent[1]->isEnabled(), window.cmdStudent[2]->isEnabled(),
                window.cmdStudent[3]->isEnabled(), window.cmdStudent[4]->isEnabled()};
    }
    std::vector<std::vector<QString>> typed;  // names typed per dialog, in order
    // The title and the prompt of each name dialog, joined by " | ", so one comparison covers
    // both.
    std::vector<QString> captions;
    std::vector<QString> displays;  // the records and results shown: caption | lines
    RosterWindow window;
};

// Walks through adding, deleting and adding again, to show that numbers are reused while positions
// in the file are not.
TEST_F(RosterWindowTest, AddingGivesTheLowestFreeNumberAtTheEndOfTheFile)
{
    // With an empty roster there is nobody to edit, delete or clear, so Add alone is enabled.
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), buttons());
    // Three dialogs with one name each. The blanks around Ann are trimmed before the record is
    // made, as the expected file shows.
    typed = {{"  Ann  "}, {"Bob"}, {"Cy"}};
    for (int i = 0; i < 3; ++i)
        window.cmdStudent_Click(1);
    EXPECT_EQ("Add Student | In the box below, enter name of student to add", captions[0]);
    EXPECT_EQ(MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2) + MakeStudentRecord("Cy", 3),
              read("STUDENTS.DAT"));
    // Adding selects nobody, so Edit and Delete stay off, while Clear now has names to work on.
    EXPECT_EQ((std::vector<bool>{true, false, false, true}), buttons());

    // Bob's records stand second and last. The deletion must take both and keep the order of those
    // between and around them.
    write("RECORDS.DAT", activity(1) + activity(2) + activity(3) + activity(2));
    select("Bob");
    EXPECT_EQ((std::vector<bool>{true, true, true, true}), buttons());
    dialogs.answers = {MsgResult::Yes};
    window.cmdStudent_Click(3);
    // The question carries the name as the record holds it: 3 letters and 18 blanks, 21
    // characters.
    EXPECT_EQ("Are you sure you want to delete this student?\r\n\r\nBob" + QString(18, ' '), dialogs.shown[0].text);
    EXPECT_EQ(activity(1) + activity(3), read("RECORDS.DAT"));
    // The files are rewritten by way of a .TMP file, and its contents stay behind equal to the new
    // file.
    EXPECT_EQ(activity(1) + activity(3), read("RECORDS.TMP"));
    EXPECT_EQ(MakeStudentRecord("Ann", 1) + MakeStudentRecord("Cy", 3), read("STUDENTS.TMP"));
    EXPECT_EQ((std::vector<bool>{true, false, false, true}), buttons());

    // With Ann at 1 and Cy at 3, the lowest free number is 2. Dee's record still goes to the end
    // of the file, so file order and number order part here.
    typed = {{"Dee"}};
    window.cmdStudent_Click(1);
    EXPECT_EQ(MakeStudentRecord("Ann", 1) + MakeStudentRecord("Cy", 3) + MakeStudentRecord("Dee", 2),
              read("STUDENTS.DAT"));
}

// Names are compared without regard to capitals or outer blanks. An edit leaves the edited
// student's own record out of the comparison, otherwise "Bob" could not become "BOB".
TEST_F(RosterWindowTest, DuplicateNamesAreRefusedButANewCapitalisationOfItselfIsNot)
{
    write("STUDENTS.DAT", MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2));
    window.UpdateStudentList();
    // All three attempts are made in one dialog: two refusals that leave it open, then Cancel. The
    // messages quote the name trimmed but in the capitals that were typed.
    typed = {{" bob ", "ann", "<cancel>"}};
    window.cmdStudent_Click(1);
    EXPECT_EQ((std::vector<QString>{"Another student already has the name \"bob\".\r\n\r\nPlease try another name.",
                                    "Another student already has the name \"ann\".\r\n\r\nPlease try another name."}),
              texts());
    // Two records of 25 characters: neither refusal added one.
    EXPECT_EQ(50u, read("STUDENTS.DAT").size());

    // The selection has to be made again after each edit, and by the name the list shows by then.
    select("Bob");
    typed = {{"BOB"}};
    window.cmdStudent_Click(2);
    EXPECT_EQ("Edit Student Name | In the box below, enter new name of student: Bob", captions.back());
    EXPECT_EQ(MakeStudentRecord("Ann", 1) + MakeStudentRecord("BOB", 2), read("STUDENTS.DAT"));
    select("BOB");
    typed = {{"Ann"}, {"<cancel>"}};
    window.cmdStudent_Click(2);  // another student's name stays refused
    EXPECT_EQ(MakeStudentRecord("Ann", 1) + MakeStudentRecord("BOB", 2), read("STUDENTS.DAT"));
}

// Three dialogs, one for each click: blanks add nobody and give no message, a letter of the code
// page is stored as a single byte, and a letter outside it is refused with a message.
TEST_F(RosterWindowTest, NamesOnlyOfBlanksOrOutsideTheCodePageChangeNothing)
{
    typed = {{"   "}, {QString::fromUtf8("Zo\u00eb")}, {QString::fromUtf8("\u0416enya"), "<cancel>"}};
    window.cmdStudent_Click(1);
    EXPECT_EQ("", read("STUDENTS.DAT"));
    window.cmdStudent_Click(1);
    // The ë takes one byte in the file, not the two it has in UTF-8, so the name field keeps its
    // 21 characters and the record its 25.
    EXPECT_EQ(MakeStudentRecord("Zo\xeb", 1), read("STUDENTS.DAT"));
    window.cmdStudent_Click(1);
    // One message in all, from the Cyrillic name; the blank name of the first dialog gave none.
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_TRUE(dialogs.shown[0].text.contains("cannot"));
    EXPECT_EQ(25u, read("STUDENTS.DAT").size());
}

// Numbers run from 1 to 99, as many as the two-character field can hold, so the 100th student has
// no number to get and the file must stay byte for byte as it was.
TEST_F(RosterWindowTest, AFullRosterRefusesAnotherStudent)
{
    std::string roster;
    for (int i = 1; i <= 99; ++i)
        roster += MakeStudentRecord("S" + std::to_string(i), i);
    write("STUDENTS.DAT", roster);
    window.UpdateStudentList();
    typed = {{"One Too Many"}};
    window.cmdStudent_Click(1);
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("The student list is full"));
    EXPECT_EQ(roster, read("STUDENTS.DAT"));
}

// Edit and Delete without a selection, a deletion answered with No, and then Clear, in that order,
// so that the files are still whole when Clear gets to empty them.
TEST_F(RosterWindowTest, SelectionMessagesNoAndClearAll)
{
    write("STUDENTS.DAT", MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2));
    write("RECORDS.DAT", activity(1) + activity(2));
    window.UpdateStudentList();
    // These clicks call the handlers directly although the buttons are disabled, so the handlers
    // themselves must check that a student is selected.
    window.cmdStudent_Click(2);
    window.cmdStudent_Click(3);
    EXPECT_EQ((std::vector<QString>{"You must select a student from the class roster.",
                                    "You must select a student to delete from the class roster."}),
              texts());
    select("Ann");
    dialogs.answers = {MsgResult::No};
    window.cmdStudent_Click(3);
    // Answering No drops the selection too. Edit and Delete go off again, and a second deletion
    // needs a fresh choice of student.
    EXPECT_EQ((std::vector<bool>{true, false, false, true}), buttons());
    EXPECT_TRUE(window.lstStudents->selectedItems().isEmpty());
    EXPECT_EQ(50u, read("STUDENTS.DAT").size());

    dialogs.answers = {MsgResult::Yes};
    window.cmdStudent_Click(4);
    EXPECT_EQ("Are you sure you want to clear ALL student names?", dialogs.shown.back().text);
    EXPECT_EQ("", read("STUDENTS.DAT"));
    // Clearing the names takes the activity records as well, so no record is left under a number
    // that may be given out again.
    EXPECT_EQ("", read("RECORDS.DAT"));
    EXPECT_EQ(0, window.lstStudents->count());
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), buttons());
}

// The records go before the name. If they can't be erased, the name must stay, or the student's
// work would remain under a number nobody holds.
TEST_F(RosterWindowTest, ARecordsFileThatCannotBeErasedKeepsTheStudent)
{
    write("STUDENTS.DAT", MakeStudentRecord("Ann", 1));
    write("RECORDS.DAT", activity(1));
    // A folder by the name of the temporary file makes creating that file fail, and with it the
    // rewrite of RECORDS.DAT, without touching any file's permissions.
    QDir(tmp.path()).mkdir("RECORDS.TMP");
    window.UpdateStudentList();
    select("Ann");
    dialogs.answers = {MsgResult::Yes};
    window.cmdStudent_Click(3);
    EXPECT_TRUE(dialogs.shown.back().text.startsWith("Failed in attempt to write file RECORDS.DAT"));
    EXPECT_EQ(activity(1), read("RECORDS.DAT"));
    EXPECT_EQ(MakeStudentRecord("Ann", 1), read("STUDENTS.DAT"));
}

// A diagnostic result of the student (72 characters).
std::string result(int student)
{
    // The two strings take 60 of the 72 characters; the class, the student and the three numbers
    // share the other 12. As with activity(), equal numbers give equal text.
    return *MakeDiagnosticRecord(99, student, 3, 4, 2009, std::string(30, 'A'), std::string(30, 'B'));
}

// The list windows read their list with Dana at 7; then another copy (or
// the teacher's own other program) changes the roster before the teacher
// acts on Dana. Whoever holds 7 now, and their work, stay; the words say the
// list changed, and the list is read afresh. The same name in other capitals
// and blanks is still Dana, and is acted on.
// Another copy changes the roster after a window read its list: it deletes
// Dana and gives her number to Eve, renames Dana, or adds Zoe Park. Every
// action on the student the list showed finds out under the lock of the file
// it acts on: it acts on Dana only while her number still carries her name
// (in any capitals and blanks), shows and prints no one else's work, and
// gives no name that another student has by now; otherwise nothing changes,
// the words say why, and the list is shown as it is now.
TEST_F(RosterWindowTest, AListWindowActsOnlyOnTheStudentItShowed)
{
    int printersChosen = 0;
    // Counts how often a printer is asked for. The count is the proof that a refused print got no
    // further than the check of the student.
    setPrinterFactory([&](const QString&) -> std::unique_ptr<Printer> {
        ++printersChosen;
        return std::make_unique<FakePrinter>();
    });
    // The factory holds a reference to a local variable, so it must be taken out on every way out
    // of the test, a failed assertion included.
    const auto restore = qScopeGuard([] { setPrinterFactory({}); });
    const std::string others = MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2);
    // Eve's result differs from Dana's in its letters.
    const std::string eveResult =
        *MakeDiagnosticRecord(99, 7, 5, 6, 2010, std::string(30, 'C'), std::string(30, 'B'));
    // One state that the other copy leaves behind, with what the teacher then types. The two
    // defaulted members let most cases leave them out.
    struct Meanwhile {
        const char* what;
        std::string roster, records, results;  // as the other copy leaves them
        // Whether number 7 still carries Dana's name once capitals and blanks are disregarded. The
        // expected outcome of every action except Add hangs on this.
        bool stillDana;
        const char* newName = "Dana Quinn-Lee";  // typed for Edit and Add
        bool nameTaken = false;                  // by the other copy
    };
    const std::string zoe = MakeStudentRecord("Zoe Park", 8);
    // Work at number 7 is present even where it now belongs to Eve or to a renamed student, so an
    // action that went by the number alone would erase, show or print it and be noticed.
    const Meanwhile changes[] = {
        {"Dana deleted, Eve added at 7 with a practice and a result", others + MakeStudentRecord("Eve", 7),
         activity(1) + activity(7), result(1) + eveResult, false},
        {"Dana deleted, nobody at 7", others, activity(1), result(1), false},
        {"7 renamed", others + MakeStudentRecord("Dana Kay", 7), activity(1) + activity(7), result(1) + result(7),
         false},
        {"7 written again in other capitals and blanks", others + MakeStudentRecord(" DANA", 7),
         activity(1) + activity(7), result(1) + result(7), true},
        {"Zoe Park added at 8, the same name typed", others + MakeStudentRecord("Dana", 7) + zoe,
         activity(1) + activity(7), result(1) + result(7), true, "Zoe Park", true},
        {"Zoe Park added at 8, the name typed in other capitals", others + MakeStudentRecord("Dana", 7) + zoe,
         activity(1) + activity(7), result(1) + result(7), true, "zoe park", true},
    };
    enum class Act { Delete, Edit, Add, EraseRecords, DisplayRecords, PrintRecords, EraseResults, DisplayResults,
                     PrintResults };
    const std::pair<Act, const char*> acts[] = {
        {Act::Delete, "Delete Selected Student"},
        {Act::Edit, "Edit Selected Student's Name"},
        {Act::Add, "Add a Student"},
        {Act::EraseRecords, "Erase Records for Selected Student"},
        {Act::DisplayRecords, "Display Records for Selected Student"},
        {Act::PrintRecords, "Print Records for Selected Student"},
        {Act::EraseResults, "Erase Diagnostic Test Results for Selected Student"},
        {Act::DisplayResults, "Display Diagnostic Test Results for Selected Student"},
        {Act::PrintResults, "Print Diagnostic Test Results for Selected Student"}};
    // The one gap takes the word for the action that did not happen: deleted, changed, erased,
    // shown or printed.
    const QString changed =
        QStringLiteral("The student list (STUDENTS.DAT) was changed meanwhile, by another copy of the program or another "
                       "program: Dana is no longer on it as it was shown. Nothing was %1.\r\n\r\nChoose OK to see the "
                       "list as it is now.");
    // Each of the nine actions meets each of the six changes, 54 rounds, and every round starts
    // from the same three files.
    for (const auto& [act, button] : acts) {
        for (const Meanwhile& c : changes) {
            SCOPED_TRACE(std::string(button) + ", " + c.what);
            dialogs = {};
            displays.clear();
            printersChosen = 0;
            write("STUDENTS.DAT", others + MakeStudentRecord("Dana", 7));
            write("RECORDS.DAT", activity(1) + activity(7));
            write(kDiagFileName, result(1) + result(7));
            // Each window reads its list and Dana is selected in it.
            RecordsWindow records;
            DiagnosticsWindow results;
            // From here on `list` is the list of whichever window the action belongs to, so that
            // the selection and the closing checks are written once.
            QListWidget* list = window.lstStudents;
            const bool inRecords = act == Act::EraseRecords || act == Act::DisplayRecords || act == Act::PrintRecords;
            const bool inResults = act == Act::EraseResults || act == Act::DisplayResults || act == Act::PrintResults;
            if (inRecords) {
                records.load();
                list = records.lstStudents;
            } else if (inResults) {
                results.load();
                list = results.lstStudents;
            } else {
                window.UpdateStudentList();
            }
            const int row = FindNameRow(list, QStringLiteral("Dana"));
            // FindNameRow gives -1 for a name it can't find, and item() has nothing to return for
            // such a row.
            ASSERT_GE(row, 0);
            list->setCurrentRow(row);
            emit list->itemClicked(list->item(row));

            // The order is the point of the test: the window has read its list and Dana is
            // selected before these files change, so what the window remembers is out of date when
            // the click comes.
            write("STUDENTS.DAT", c.roster);
            write("RECORDS.DAT", c.records);
            write(kDiagFileName, c.results);
            dialogs.answers = {MsgResult::Yes};
            // The expected files start as the other copy left them. Just the cases in which the
            // action goes through alter them below.
            std::string roster = c.roster, recordsAfter = c.records, resultsAfter = c.results;
            QString nothing;
            std::size_t asked = 0;  // the boxes of an action that goes through
            QString shown;          // what it shows
            int printers = 0;       // and prints
            switch (act) {
            case Act::Delete:
                window.cmdStudent_Click(3);
                nothing = QStringLiteral("deleted");
                asked = 1;
                if (c.stillDana) {
                    // Zoe Park came in at 8 after the list was read. Deleting Dana has to keep
                    // her, which fails if the roster is written back from the old list.
                    roster = c.nameTaken ? others + zoe : others;
                    recordsAfter = activity(1);
                    resultsAfter = result(1);
                }
                break;
            case Act::Edit:
                typed = {{c.newName}};
                window.cmdStudent_Click(2);
                nothing = QStringLiteral("changed");
                // The new name goes into the same place in the file with the number kept, so
                // Dana's work stays hers.
                if (c.stillDana && !c.nameTaken)
                    roster = others + MakeStudentRecord(c.newName, 7);
                break;
            case Act::Add:
                typed = {{c.newName}};
                window.cmdStudent_Click(1);
                // Add does not depend on the selected student. Numbers 1 and 2 are taken in every
                // case, so 3 is the lowest free one, whoever is at 7.
                if (!c.nameTaken)
                    roster = c.roster + MakeStudentRecord(c.newName, 3);
                break;
            case Act::EraseRecords:
                records.cmdSelected_Click(3);
                nothing = QStringLiteral("erased");
                asked = 1;
                if (c.stillDana)
                    recordsAfter = activity(1);
                break;
            case Act::DisplayRecords:
                records.cmdSelected_Click(1);
                nothing = QStringLiteral("shown");
                // The title has the name as the list showed it, also when the roster now says "
                // DANA". The 1 is the single practice at number 7.
                shown = QStringLiteral("STUDENT RECORDS: Dana | 1");
                break;
            case Act::PrintRecords:
                records.cmdSelected_Click(2);
                nothing = QStringLiteral("printed");
                asked = 1;  // turn the printer on
                printers = 1;
                break;
            case Act::EraseResults:
                results.cmdSelected_Click(2);
                nothing = QStringLiteral("erased");
                asked = 1;
                if (c.stillDana)
                    resultsAfter = result(1);
                break;
            case Act::DisplayResults:
                results.cmdSelected_Click(0);
                nothing = QStringLiteral("shown");
                // One result fills several lines on the screen, so the expected count comes from
                // the function that lays them out, not from a fixed number.
                shown = QStringLiteral("STUDENT DIAGNOSTICS: Dana | %1").arg(DiagnosticScreenLines({result(7)}, {}).size());
                break;
            case Act::PrintResults:
                results.cmdSelected_Click(1);
                nothing = QStringLiteral("printed");
                printers = 1;
                break;
            }
            // All three files are compared after every action, so one that touches a file it has
            // no business with is caught too.
            EXPECT_EQ(roster, read("STUDENTS.DAT"));
            EXPECT_EQ(recordsAfter, read("RECORDS.DAT"));
            EXPECT_EQ(resultsAfter, read(kDiagFileName));
            const bool named = act == Act::Edit || act == Act::Add;
            // A taken name is refused with its own message, not with the words about a changed
            // list, because Dana herself is still there. Actions that give no name pass this by.
            if (c.nameTaken && named) {
                ASSERT_EQ(1u, dialogs.shown.size());
                EXPECT_EQ(QStringLiteral("Another student already has the name \"%1\".\r\n\r\nPlease try another "
                                         "name.")
                              .arg(c.newName),
                          dialogs.shown.back().text);
                EXPECT_GE(FindNameRow(list, QStringLiteral("Zoe Park")), 0) << "the list is read afresh";
                continue;
            }
            // The action went through: the expected question at most, the expected window or
            // printer, and no further message.
            if (c.stillDana || act == Act::Add) {
                EXPECT_EQ(asked, dialogs.shown.size()) << "only the question";
                EXPECT_EQ(shown.isEmpty() ? std::vector<QString>{} : std::vector<QString>{shown}, displays);
                EXPECT_EQ(printers, printersChosen);
                continue;
            }
            // One message comes on top of what was asked before it. Delete asks first, which makes
            // 2. Printing records would ask to turn the printer on, but the student is checked
            // before that question, so 1 message is left.
            ASSERT_EQ((act == Act::Edit || act == Act::DisplayRecords || act == Act::DisplayResults ||
                               act == Act::PrintRecords || act == Act::PrintResults
                           ? 0u
                           : asked) +
                          1,
                      dialogs.shown.size());
            EXPECT_EQ(changed.arg(nothing), dialogs.shown.back().text);
            EXPECT_TRUE(displays.empty()) << "nobody's records or results are shown";
            EXPECT_EQ(0, printersChosen) << "nor printed";
            // The results window has a row for each result here, since nobody has two, and the
            // other two have a row for each student. With Eve at 7 both ways give 3 and 2 rows.
            const std::size_t listed = inResults ? c.results.size() / kDiagRecordLength
                                                 : c.roster.size() / kRosterRecordLength;
            EXPECT_EQ(static_cast<int>(listed), list->count()) << "the list is read afresh";
            EXPECT_EQ(-1, FindNameRow(list, QStringLiteral("Dana")));
            if (inRecords) {
                EXPECT_FALSE(records.cmdSelected[1]->isEnabled()) << "nothing is selected in the new list";
            }
            if (inResults) {
                EXPECT_FALSE(results.cmdSelected[0]->isEnabled()) << "nothing is selected in the new list";
            }
        }
    }
}

// While Dana's records are shown, another copy deletes her and gives her
// number to Eve, who saves: a new order of the display reads the records only
// of the student the list showed, so Eve's never appear under Dana's name;
// the display closes and the list is shown as it is now.
TEST_F(RosterWindowTest, ANewOrderOfAShownStudentsRecordsShowsNobodyElses)
{
    const std::string others = MakeStudentRecord("Ann", 1);
    write("STUDENTS.DAT", others + MakeStudentRecord("Dana", 7));
    write("RECORDS.DAT", activity(1) + activity(7));
    RecordsWindow records;
    records.load();
    const int row = FindNameRow(records.lstStudents, QStringLiteral("Dana"));
    records.lstStudents->setCurrentRow(row);
    // The handler is called directly here, where the other tests emit the click signal.
    records.lstStudents_Click();
    std::vector<int> lines;
    int closedAs = -1;
    // Takes the place of the fixture's handler. It runs while cmdSelected_Click(1) below is still
    // waiting for the display to end, so the files change while the records are on the screen.
    setModalHandler([&](QDialog& d) {
        // The cast to a reference throws if a dialog of another kind opens, so a wrong dialog
        // can't pass unnoticed.
        auto& display = dynamic_cast<RecordsDisplayWindow&>(d);
        lines.push_back(display.lstRecords->count());
        display.optSort_Click(2);  // by percent: read again, Dana still there
        lines.push_back(display.lstRecords->count());
        write("STUDENTS.DAT", others + MakeStudentRecord("Eve", 7));
        // Three records at 7 where there was one: reading by the number alone would give 3 lines
        // and not 1.
        write("RECORDS.DAT", activity(1) + activity(7) + activity(7) + activity(7));
        // A new dialog's result is already Rejected. Setting Accepted first means that the
        // Rejected found afterwards comes from the display closing itself.
        display.setResult(QDialog::Accepted);
        display.optSort_Click(3);  // by date
        lines.push_back(display.lstRecords->count());
        closedAs = display.result();
    });
    records.cmdSelected_Click(1);
    // Opened, sorted by percent, sorted by date: the last 1 is Dana's old line, left in place when
    // the new order is refused.
    EXPECT_EQ((std::vector<int>{1, 1, 1}), lines) << "Eve's records never shown";
    EXPECT_EQ(QDialog::Rejected, closedAs) << "the display closes";
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_EQ(QStringLiteral("The student list (STUDENTS.DAT) was changed meanwhile, by another copy of the program or "
                             "another program: Dana is no longer on it as it was shown. Nothing was shown.\r\n\r\n"
                             "Choose OK to see the list as it is now."),
              dialogs.shown[0].text);
    EXPECT_EQ(-1, FindNameRow(records.lstStudents, QStringLiteral("Dana")));
    EXPECT_GE(FindNameRow(records.lstStudents, QStringLiteral("Eve")), 0);
    EXPECT_FALSE(records.cmdSelected[1]->isEnabled());
}

// The words of a list another copy changed say who has the number now: a
// line without a name whose number nobody has now, or somebody has; in
// network mode, the class of the student shown.
TEST_F(RosterWindowTest, TheListChangedWordsSayWhoHasTheNumberNow)
{
    // A network line has 31 characters: 21 of name, 2 of number, 2 of class and 6 blanks. Students
    // of different classes may therefore share a number.
    const auto networkStudent = [](const std::string& name, int number, int cls) {
        return PadString(name, 21) + PadString(std::to_string(number), 2) + PadString(std::to_string(cls), 2) +
               std::string(6, ' ');
    };
    const auto networkResult = [](int cls, int student) {
        return *MakeDiagnosticRecord(cls, student, 3, 4, 2009, std::string(30, 'A'), std::string(30, 'B'));
    };
    const std::string ann = MakeStudentRecord("Ann", 1), nameless = MakeStudentRecord("", 7);
    // `shown` is the text of the row to pick, empty for a line without a name. `who` and `nothing`
    // fill the two gaps of the message.
    struct Case {
        const char* what;
        bool network, inResults;  // else the roster window's Edit
        std::string roster, results, rosterMeanwhile;
        QString shown, who, nothing;
    };
    // Ann of class 4 and Zed of class 5 both have number 1, so the words must name the class to
    // say who is meant. For the nameless rows there is no name to quote, and the number stands in
    // its place.
    const Case cases[] = {
        {"a line without a name, whose number nobody has now", false, false, ann + nameless, "", ann, "", "nobody has number 7 now",
         "changed"},
        {"a line without a name, whose number Eve has now", false, false, ann + nameless, "",
         ann + MakeStudentRecord("Eve", 7), "", "number 7 now belongs to a student", "changed"},
        {"a result without a name, whose number Eve has now", false, true, ann, result(1) + result(7),
         ann + MakeStudentRecord("Eve", 7), "", "number 7 now belongs to a student", "erased"},
        {"network: Zed of class 5, renamed", true, true, networkStudent("Ann", 1, 4) + networkStudent("Zed", 1, 5),
         networkResult(4, 1) + networkResult(5, 1), networkStudent("Ann", 1, 4) + networkStudent("Zoe", 1, 5), "Zed",
         "Zed of class 5 is no longer on it as it was shown", "erased"},
        {"network: a result without a name, whose number a student of class 5 has now", true, true,
         networkStudent("Ann", 1, 4), networkResult(4, 1) + networkResult(5, 2),
         networkStudent("Ann", 1, 4) + networkStudent("Eve", 2, 5), "", "number 2 of class 5 now belongs to a student",
         "erased"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mode is set before the files are written and read, because the roster lines of the
        // two modes differ in length.
        setRecordKeepingMode(c.network ? RecordKeepingMode::Network : RecordKeepingMode::SingleUser);
        dialogs = {};
        write("STUDENTS.DAT", c.roster);
        write(kDiagFileName, c.results);
        DiagnosticsWindow results;
        QListWidget* list = window.lstStudents;
        if (c.inResults) {
            results.load();
            list = results.lstStudents;
        } else {
            window.UpdateStudentList();
        }
        // An empty name is a legitimate search: it finds the row whose name is blank.
        const int row = FindNameRow(list, c.shown);
        ASSERT_GE(row, 0);
        list->setCurrentRow(row);
        emit list->itemClicked(list->item(row));
        write("STUDENTS.DAT", c.rosterMeanwhile);
        if (c.inResults) {
            dialogs.answers = {MsgResult::Yes};
            // The results window numbers its buttons from 0, so erasing is 2 here, whereas the
            // roster window's 2 is Edit.
            results.cmdSelected_Click(2);
        } else {
            typed = {{"Dana"}};
            window.cmdStudent_Click(2);
        }
        // Neither file may change, whoever holds the number now.
        EXPECT_EQ(c.rosterMeanwhile, read("STUDENTS.DAT"));
        EXPECT_EQ(c.results, read(kDiagFileName));
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(QStringLiteral("The student list (STUDENTS.DAT) was changed meanwhile, by another copy of the program "
                                 "or another program: %1. Nothing was %2.\r\n\r\nChoose OK to see the list as it is "
                                 "now.")
                      .arg(c.who, c.nothing),
                  dialogs.shown.back().text);
    }
}

// While a deletion of Dana waits for Diag.dat, which another copy holds,
// that copy corrects her name: the deletion, holding all three files before
// it looks, finds the name changed and takes nothing. Once the deletion has
// its files, another copy cannot change the roster until it is done: its
// rename, tried while the deletion erases, finds the roster held, and tried
// again afterwards finds Dana gone and changes nothing.
TEST_F(RosterWindowTest, NoOtherCopyChangesTheRosterBetweenTheDeletionsLookAndItsRemoval)
{
    const auto restore = qScopeGuard([] { recfile::setWriteFaultForTest({}); });
    const std::string roster = MakeStudentRecord("Ann", 1) + MakeStudentRecord("Dana", 7);
    const std::string renamed = MakeStudentRecord("Ann", 1) + MakeStudentRecord("Dana Kay", 7);
    // Renames as another copy would, giving the old name along with the number. `edit` starts as
    // something other than Renamed, so true means that the call succeeded and reported a rename.
    const auto otherCopyRenames = [this](recfile::FileError& err) {
        RosterEdit edit = RosterEdit::NumberFree;
        const bool ok = FileEditStudent(dir(), 7, "Dana", "Dana Kay", edit, err);
        return ok && edit == RosterEdit::Renamed;
    };
    write("STUDENTS.DAT", roster);
    write("RECORDS.DAT", activity(1) + activity(7));
    write(kDiagFileName, result(1) + result(7));
    window.UpdateStudentList();
    select(QStringLiteral("Dana"));
    // Kept behind a pointer so that the timer can let go of the lock in the middle of the click.
    auto results = std::make_unique<HeldLock>(path(kDiagFileName), F_WRLCK);
    bool renamedMeanwhile = false;
    // The click below does not return until the deletion is over, so this runs only because the
    // wait for the locked file goes on handling events. The rename comes before the release: the
    // deletion must find the new name as soon as it has its files.
    QTimer::singleShot(50, [&] {
        recfile::FileError err;
        renamedMeanwhile = otherCopyRenames(err);
        results.reset();
    });
    dialogs.answers = {MsgResult::Yes};
    window.cmdStudent_Click(3);
    // The rename went through during the wait, so the waiting deletion was not keeping others out
    // of the roster.
    EXPECT_TRUE(renamedMeanwhile);
    // The lock is gone by now, so the timer ran before the click returned and the deletion did not
    // give up early.
    EXPECT_EQ(nullptr, results) << "the deletion waited for Diag.dat";
    EXPECT_EQ(renamed, read("STUDENTS.DAT")) << "the renamed student stays";
    EXPECT_EQ(activity(1) + activity(7), read("RECORDS.DAT"));
    EXPECT_EQ(result(1) + result(7), read(kDiagFileName));
    // The question whether to delete, then the message that the list was changed.
    ASSERT_EQ(2u, dialogs.shown.size());
    EXPECT_TRUE(dialogs.shown[1].text.startsWith(
        "The student list (STUDENTS.DAT) was changed meanwhile, by another copy of the program or another program: "
        "Dana is no longer on it as it was shown. Nothing was deleted."));

    // The rename comes while RECORDS.TMP is written, with every file held.
    dialogs = {};
    write("STUDENTS.DAT", roster);
    window.UpdateStudentList();
    select(QStringLiteral("Dana"));
    // `renamedDuring` starts as true, so the false expected below can come from nothing but an
    // attempt that was made and refused.
    bool tried = false, renamedDuring = true;
    recfile::FileError renameErr;
    recfile::setWriteFaultForTest([&](const std::string& step) {
        if (step == "work" && !tried) {
            // Set before the rename is tried, so that a rename that came to this step itself would
            // not start another one. Returning 0 lets the step go ahead.
            tried = true;
            renamedDuring = otherCopyRenames(renameErr);
        }
        return 0;
    });
    dialogs.answers = {MsgResult::Yes};
    window.cmdStudent_Click(3);
    ASSERT_TRUE(tried);
    EXPECT_FALSE(renamedDuring);
    // Tells a refusal by the lock from one by the name: Dana is still on the roster at that
    // moment, so the name alone would have allowed the rename.
    EXPECT_TRUE(renameErr.locked) << "the roster was held: " << renameErr.text;
    EXPECT_EQ(MakeStudentRecord("Ann", 1), read("STUDENTS.DAT"));
    EXPECT_EQ(activity(1), read("RECORDS.DAT"));
    EXPECT_EQ(result(1), read(kDiagFileName));
    EXPECT_EQ(1u, dialogs.shown.size()) << "only the question";
    recfile::FileError err;
    // The lock is gone now, and the answer comes from the roster: number 7 no longer carries Dana,
    // so there is nothing to rename.
    EXPECT_FALSE(otherCopyRenames(err)) << "tried again, the rename finds Dana gone";
    EXPECT_EQ(MakeStudentRecord("Ann", 1), read("STUDENTS.DAT"));
}

// An action on the list that cannot go through says what it did, what held
// it up and what to do, once: a file another copy keeps locked past the wait
// changes nothing, and the words say it is in use and to try again in a
// moment; a rewrite that fails part-way says which files were changed and
// names the failure for what it is. A failed erase ends nothing: Dana, signed
// in with a record an earlier save kept back, goes on with her marks and her
// kept record, and the window keeps its list. Once the file is free, the same
// action again finishes the work.
TEST_F(RosterWindowTest, EveryFailureOfAnActionOnTheListSaysWhatWasDoneAndTryingAgainFinishesIt)
{
    const auto restore = qScopeGuard([] { recfile::setWriteFaultForTest({}); });
    const QString inUse = QStringLiteral(" The file was still in use by another copy of the program or another program "
                                         "after 45 seconds of waiting; try again in a moment.");
    // The system's own text for the code is looked up, since its wording differs between
    // platforms.
    const auto error = [](int code) {
        return QStringLiteral("\r\n\r\nError message: %1 - %2").arg(code).arg(QString::fromLocal8Bit(std::strerror(code)));
    };
    // The order has to match the table of descriptions in the loop, which is indexed by these
    // values.
    enum class Act { Delete, Clear, Add, Edit, EraseRecords, EraseAllRecords, EraseResults, EraseAllResults };
    // Must differ from F_RDLCK and F_WRLCK, which are 0 and 1 on Linux.
    constexpr short kNoLock = -1;
    struct Stop {
        Act act;
        const char* file;  // held by another copy, or whose rewrite fails
        short lock;        // kNoLock: the `replace`-th rewrite fails with `code`
        // `replace` counts from 1, so 2 lets the first rewrite succeed and fails the second.
        int replace, code;
        QString text;
        bool recordsErased;  // part-way: the records went
    };
    // A lock held for reading is enough to stop whoever needs to write. Add is stopped by one on
    // Diag.dat, so it asks for more than shared reading there, as it may have to erase old work. A
    // file that an action merely reads, such as the roster when erasing records, is held for
    // writing to stop it.
    const Stop cases[] = {
        {Act::Delete, "RECORDS.DAT", F_WRLCK, 0, 0,
         "Failed in attempt to write file RECORDS.DAT; nothing was changed." + inUse + error(EAGAIN), false},
        {Act::Delete, "Diag.dat", F_WRLCK, 0, 0,
         "Failed in attempt to write file Diag.dat; nothing was changed." + inUse + error(EAGAIN), false},
        {Act::Delete, "STUDENTS.DAT", F_WRLCK, 0, 0,
         "Failed in attempt to write file STUDENTS.DAT; nothing was changed." + inUse + error(EAGAIN), false},
        {Act::Clear, "STUDENTS.DAT", F_RDLCK, 0, 0,
         "Failed in attempt to write file STUDENTS.DAT; nothing was changed." + inUse + error(EAGAIN), false},
        {Act::Add, "RECORDS.DAT", F_WRLCK, 0, 0,
         "Failed in attempt to open file RECORDS.DAT; no student was added." + inUse + error(EAGAIN), false},
        {Act::Add, "Diag.dat", F_RDLCK, 0, 0,
         "Failed in attempt to open file Diag.dat; no student was added." + inUse + error(EAGAIN), false},
        {Act::Add, "STUDENTS.DAT", F_RDLCK, 0, 0,
         "Failed in attempt to write file STUDENTS.DAT; nothing was changed." + inUse + error(EAGAIN), false},
        {Act::Edit, "STUDENTS.DAT", F_RDLCK, 0, 0,
         "Failed in attempt to write file STUDENTS.DAT; nothing was changed." + inUse + error(EAGAIN), false},
        {Act::EraseRecords, "RECORDS.DAT", F_WRLCK, 0, 0,
         "Failed in attempt to write file RECORDS.DAT; nothing was erased." + inUse + error(EAGAIN), false},
        {Act::EraseRecords, "STUDENTS.DAT", F_WRLCK, 0, 0,
         "Failed in attempt to read file STUDENTS.DAT; nothing was erased." + inUse + error(EAGAIN), false},
        {Act::EraseAllRecords, "RECORDS.DAT", F_RDLCK, 0, 0,
         "Failed in attempt to write file RECORDS.DAT; nothing was erased." + inUse + error(EAGAIN), false},
        {Act::EraseResults, "Diag.dat", F_RDLCK, 0, 0,
         "Failed in attempt to write file Diag.dat; nothing was erased." + inUse + error(EAGAIN), false},
        {Act::EraseResults, "STUDENTS.DAT", F_WRLCK, 0, 0,
         "Failed in attempt to read file STUDENTS.DAT; nothing was erased." + inUse + error(EAGAIN), false},
        {Act::EraseAllResults, "Diag.dat", F_WRLCK, 0, 0,
         "Failed in attempt to write file Diag.dat; nothing was erased." + inUse + error(EAGAIN), false},
        // The second rewrite is Diag.dat's, the third the roster's.
        {Act::Delete, "Diag.dat", kNoLock, 2, EIO,
         "The records of Dana were erased, but the diagnostic results file (Diag.dat) could not be changed: writing "
         "it failed. The name stays on the student list (STUDENTS.DAT). Try Delete again." + error(EIO),
         true},
        {Act::Delete, "STUDENTS.DAT", kNoLock, 3, ENOSPC,
         "The records and the diagnostic test results of Dana were erased, but the name could not be taken off the "
         "student list (STUDENTS.DAT): it cannot be written. Try Delete again." + error(ENOSPC),
         true},
        {Act::Clear, "STUDENTS.DAT", kNoLock, 3, ESTALE,
         "All the records and diagnostic test results were erased, but the names could not be taken off the student "
         "list (STUDENTS.DAT): the folder it is in could not be reached. Try clearing the list again." + error(ESTALE),
         true},
    };
    const std::string roster = MakeStudentRecord("Ann", 1) + MakeStudentRecord("Dana", 7);
    for (const Stop& c : cases) {
        const char* acts[] = {"deleting Dana",         "clearing the list",  "adding Eve",
                              "renaming Dana",         "erasing Dana's records", "erasing all records",
                              "erasing Dana's results", "erasing all results"};
        RecordsWindow records;
        DiagnosticsWindow results;
        const auto pick = [](QListWidget* list) {
            const int row = FindNameRow(list, QStringLiteral("Dana"));
            list->setCurrentRow(row);
            emit list->itemClicked(list->item(row));
        };
        SCOPED_TRACE(std::string(acts[static_cast<int>(c.act)]) + ", " + c.file +
                     (c.lock == F_WRLCK ? " held for writing" : c.lock == F_RDLCK ? " held for reading" : " failing"));
        // Called twice, first against the obstacle and then without it. The erasing actions pick
        // nobody here: they rely on the selection made beforehand, which the failure must leave in
        // place for the second call to work.
        const auto act = [&] {
            switch (c.act) {
            case Act::Delete:
                select(QStringLiteral("Dana"));
                dialogs.answers = {MsgResult::Yes};
                window.cmdStudent_Click(3);
                break;
            case Act::Clear:
                dialogs.answers = {MsgResult::Yes};
                window.cmdStudent_Click(4);
                break;
            case Act::Add:
                typed = {{"Eve"}};
                window.cmdStudent_Click(1);
                break;
            case Act::Edit:
                select(QStringLiteral("Dana"));
                typed = {{"Dana Kay"}};
                window.cmdStudent_Click(2);
                break;
            case Act::EraseRecords:
                dialogs.answers = {MsgResult::Yes};
                records.cmdSelected_Click(3);
                break;
            case Act::EraseAllRecords:
                dialogs.answers = {MsgResult::Yes};
                records.cmdAll_Click(3);
                break;
            case Act::EraseResults:
                dialogs.answers = {MsgResult::Yes};
                results.cmdSelected_Click(2);
                break;
            case Act::EraseAllResults:
                dialogs.answers = {MsgResult::Yes};
                results.cmdAll_Click(2);
                break;
            }
        };
        // Kept records and marks outlive a round unless they are reset, and the check further down
        // wants exactly one kept record.
        resetRecordsState();
        dialogs = {};
        write("STUDENTS.DAT", roster);
        write("RECORDS.DAT", activity(1) + activity(7));
        write(kDiagFileName, result(1) + result(7));
        window.UpdateStudentList();
        records.load();
        results.load();
        pick(records.lstStudents);
        pick(results.lstStudents);
        // Dana is signed in, and a save of hers could not be written.
        auto& e = engine();
        e.gStudentName = PadString("Dana", kNameWidth);
        e.gStudentNum = 7;
        e.gClassNum = 99;
        e.gRecordKeepingEnabled = 1;
        LoadLessonProgress(99, 7);
        {
            // The save meets a locked file and the box is answered with Cancel, which leaves the
            // record kept for later. The lock ends with this block, before the case sets its own
            // obstacle.
            HeldLock held(path("RECORDS.DAT"), F_WRLCK);
            dialogs.answers = {MsgResult::Cancel};
            AppendRecord(activity(7));
        }
        ASSERT_EQ(1u, pendingRecords().size());
        dialogs = {};
        std::unique_ptr<HeldLock> lock;
        int replaces = 0;
        if (c.lock != kNoLock)
            lock = std::make_unique<HeldLock>(path(c.file), c.lock);
        else
            recfile::setWriteFaultForTest([&](const std::string& step) {
                return step == "replace" && ++replaces == c.replace ? c.code : 0;
            });
        act();
        // Taken out before the second attempt, and because it refers to variables of this round.
        recfile::setWriteFaultForTest({});
        // Add and Edit open the name dialog, which is not counted among the message boxes; the
        // others ask first. The failure adds one box, and exactly one.
        const std::size_t asked = c.act == Act::Add || c.act == Act::Edit ? 0 : 1;
        ASSERT_EQ(asked + 1, dialogs.shown.size());
        EXPECT_EQ(c.text, dialogs.shown.back().text);
        // If the kept record outlived the erased ones, a later save could bring back work that was
        // erased. If it went after a failure that erased nothing, Dana would lose a practice.
        EXPECT_EQ(c.recordsErased ? 0u : 1u, pendingRecords().size()) << "the kept record goes only with the records";
        EXPECT_EQ(c.recordsErased ? ProgressMark::None : ProgressMark::Worked, LessonProgressMark(1, 1))
            << "Dana's marks follow her records";
        EXPECT_EQ(2, records.lstStudents->count());
        EXPECT_TRUE(records.cmdSelected[3]->isEnabled()) << "the records window keeps its list and selection";
        EXPECT_EQ(2, results.lstStudents->count());
        EXPECT_TRUE(results.cmdSelected[2]->isEnabled()) << "the results window keeps its list and selection";
        EXPECT_EQ(roster, read("STUDENTS.DAT")) << "the names stay";
        const bool clear = c.act == Act::Clear;
        EXPECT_EQ(c.recordsErased ? (clear ? "" : activity(1)) : activity(1) + activity(7), read("RECORDS.DAT"));
        // Results go second. Failing rewrite 2 leaves them whole although the records are gone;
        // failing rewrite 3 means that both went and just the names are left.
        EXPECT_EQ(c.recordsErased && c.replace > 2 ? (clear ? "" : result(1)) : result(1) + result(7),
                  read(kDiagFileName));

        // Does nothing in the cases that failed by the hook, where no lock was made.
        lock.reset();
        dialogs = {};
        // For the part-way cases this starts with files that are already partly emptied, so
        // erasing what is no longer there must count as success.
        act();
        EXPECT_EQ(asked, dialogs.shown.size()) << "only the question";
        switch (c.act) {
        case Act::Delete:
        case Act::Clear:
            EXPECT_EQ(clear ? "" : MakeStudentRecord("Ann", 1), read("STUDENTS.DAT"));
            EXPECT_EQ(clear ? "" : activity(1), read("RECORDS.DAT"));
            EXPECT_EQ(clear ? "" : result(1), read(kDiagFileName)) << "the results go with the records";
            break;
        // Eve gets 2: numbers 1 and 7 are on the roster, and the work in the files lies at those
        // same two.
        case Act::Add: EXPECT_EQ(roster + MakeStudentRecord("Eve", 2), read("STUDENTS.DAT")); break;
        case Act::Edit:
            EXPECT_EQ(MakeStudentRecord("Ann", 1) + MakeStudentRecord("Dana Kay", 7), read("STUDENTS.DAT"));
            break;
        case Act::EraseRecords:
        case Act::EraseAllRecords:
            EXPECT_EQ(c.act == Act::EraseRecords ? activity(1) : "", read("RECORDS.DAT"));
            EXPECT_TRUE(pendingRecords().empty()) << "the kept record goes with the records";
            EXPECT_EQ(ProgressMark::None, LessonProgressMark(1, 1)) << "and Dana's marks with them";
            EXPECT_EQ(roster, read("STUDENTS.DAT"));
            break;
        case Act::EraseResults:
        case Act::EraseAllResults:
            EXPECT_EQ(c.act == Act::EraseResults ? result(1) : "", read(kDiagFileName));
            EXPECT_EQ(roster, read("STUDENTS.DAT"));
            break;
        }
    }
}

// A student added is given a number that holds nothing of anyone else's:
// after STUDENTS.DAT was lost outside the program, the numbers of the
// records and results still in RECORDS.DAT and Diag.dat are passed over;
// when every free number holds some, the lowest is given with its old work
// erased first. The new student starts with no marks.
TEST_F(RosterWindowTest, AStudentIsAddedAtANumberThatHoldsNoOldWork)
{
    struct Case {
        const char* what;
        std::string roster, records, results;
        int number;
        std::string recordsAfter, resultsAfter;
    };
    // 97 students leave 98 and 99 free, and the last case puts old work at both.
    std::string full;
    for (int n = 1; n <= 97; ++n)
        full += MakeStudentRecord("S" + std::to_string(n), n);
    // In the first case 1, 2 and 4 are held by records and 3 by a result, so 5 is given and
    // nothing is erased. In the last case no free number is without work: 98 is taken, its record
    // and its result go, and what is left at 99 and at 5 stays in its order.
    const Case cases[] = {
        {"the roster lost, records at 1, 2 and 4, a result at 3", "", activity(1) + activity(2) + activity(4),
         result(3), 5, activity(1) + activity(2) + activity(4), result(3)},
        {"a roster without 2, no work left there", MakeStudentRecord("Ann", 1) + MakeStudentRecord("Cy", 3),
         activity(1) + activity(3), "", 2, activity(1) + activity(3), ""},
        {"97 students, records at 98 and 99, a result at 98", full, activity(98) + activity(5) + activity(99),
         result(98) + result(5), 98, activity(5) + activity(99), result(5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs = {};
        ::unlink(path("STUDENTS.DAT").c_str());
        // With an empty roster the file is left missing, not written empty, which is what losing
        // it outside the program looks like.
        if (!c.roster.empty())
            write("STUDENTS.DAT", c.roster);
        write("RECORDS.DAT", c.records);
        write(kDiagFileName, c.results);
        window.UpdateStudentList();
        typed = {{"Zoe"}};
        window.cmdStudent_Click(1);
        EXPECT_EQ(c.roster + MakeStudentRecord("Zoe", c.number), read("STUDENTS.DAT"));
        EXPECT_EQ(c.recordsAfter, read("RECORDS.DAT"));
        EXPECT_EQ(c.resultsAfter, read(kDiagFileName));
        // Old work is erased without a question, and passing over numbers is not mentioned either.
        EXPECT_TRUE(dialogs.shown.empty());
        // Each old record is for unit 1, lesson 1, so one left behind at 98 would show up here as
        // a mark on Zoe's first lesson.
        LoadLessonProgress(99, c.number);
        EXPECT_EQ(ProgressMark::None, LessonProgressMark(1, 1)) << "no marks of anyone else's";
    }
}

// Two copies adding at once never give out one number twice, nor one name:
// both add "Twin" halfway, in other capitals; one gets it, the other hears
// that the name is taken.
TEST_F(RecordsTest, TwoCopiesAddingAtOnceNeverShareANumberOrAName)
{
    // Exit codes of the children, kept apart from 0 and from 1, which stands for any other
    // failure.
    enum : int { kTwinAdded = 10, kTwinTaken = 11 };
    std::vector<pid_t> kids;
    for (int p = 0; p < 2; ++p) {
        // Real processes are needed because the copies must shut each other out by the locks on
        // the files. A child leaves by _exit, so it runs neither the fixture's clean-up, which
        // would take the shared folder from under the other, nor the remaining tests.
        const pid_t pid = ::fork();
        if (pid == 0) {
            int twin = 0;
            const auto add = [&](const std::string& name) {
                int number = 0;
                AddResult r = AddResult::Failed;
                recfile::FileError err;
                // Repeats while the answer is Failed, as when the other child has the file.
                // NameTaken is a definite answer and ends the retrying at once.
                recfile::retry({30, {}}, [&](recfile::FileError& e) {
                    r = FileAddStudent(dir(), name, number, e);
                    return r != AddResult::Failed;
                }, err);
                return r;
            };
            for (int i = 0; i < 25; ++i) {
                if (add("P" + std::to_string(p) + "-" + std::to_string(i)) != AddResult::Added)
                    ::_exit(1);
                // After 13 of its 25 names, when the other child is likely to be at work as well.
                if (i == 12) {
                    const AddResult r = add(p == 0 ? "Twin" : " TWIN");
                    twin = r == AddResult::Added ? kTwinAdded : r == AddResult::NameTaken ? kTwinTaken : 1;
                }
            }
            ::_exit(twin);
        }
        kids.push_back(pid);
    }
    std::vector<int> twins;
    for (const pid_t pid : kids) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child that was ended by a signal has no exit code to read.
        ASSERT_TRUE(WIFEXITED(status));
        twins.push_back(WEXITSTATUS(status));
    }
    // Either child may win the name, so the codes are sorted: 11 and 10 become 10 and 11.
    std::sort(twins.begin(), twins.end());
    EXPECT_EQ((std::vector<int>{kTwinAdded, kTwinTaken}), twins);
    const std::string roster = read("STUDENTS.DAT");
    // Two times 25 names and one Twin make 51 records.
    ASSERT_EQ(51u * kRosterRecordLength, roster.size());
    // 51 records that cover all the numbers from 1 to 51 leave no room for a number given twice or
    // passed over.
    for (int n = 1; n <= 51; ++n)
        EXPECT_TRUE(StudentNumberExists(roster, n)) << n;
    EXPECT_TRUE(NameOnRoster(roster, "twin"));
}

}  // namespace
