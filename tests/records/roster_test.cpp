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
#include "records/diag_windows.h"
#include "records/list_lines.h"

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

TEST(RosterRecordTest, LayoutAndNumbers)
{
    EXPECT_EQ("Charlie" + std::string(14, ' ') + "7 99", MakeStudentRecord("Charlie", 7));
    EXPECT_EQ("ABCDEFGHIJKLMNOPQRSTU12", MakeStudentRecord("ABCDEFGHIJKLMNOPQRSTUVWXY", 12).substr(0, 23));
    EXPECT_EQ("ab   ", PadString("ab", 5));
    EXPECT_EQ(PadString("x", 21), StudentNameFromRecord(MakeStudentRecord("x", 3)));
    const std::string roster = MakeStudentRecord("A", 7) + PadString("B", 21) + "0999";
    EXPECT_TRUE(StudentNumberExists(roster, 7));
    EXPECT_TRUE(StudentNumberExists(roster, 9));  // "09" reads as 9
    EXPECT_FALSE(StudentNumberExists(roster, 8));
    EXPECT_FALSE(StudentNumberExists("", 1));
}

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

class RosterWindowTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        setModalHandler([this](QDialog& d) {
            if (auto* a = dynamic_cast<AddStudentDialog*>(&d)) {
                captions.push_back(a->windowTitle() + " | " + a->Label2->text());
                ASSERT_FALSE(typed.empty()) << "name dialog not expected";
                for (const QString& name : typed.front()) {
                    if (a->closed())
                        break;
                    a->txtName->setText(name);
                    name == "<cancel>" ? a->cmdCancel_Click() : a->cmdOK_Click();
                }
                typed.erase(typed.begin());
            }
        });
        window.load();
    }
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
    std::vector<bool> buttons() const
    {
        return {window.cmdStudent[1]->isEnabled(), window.cmdStudent[2]->isEnabled(),
                window.cmdStudent[3]->isEnabled(), window.cmdStudent[4]->isEnabled()};
    }
    std::vector<std::vector<QString>> typed;  // names typed per dialog, in order
    std::vector<QString> captions;
    RosterWindow window;
};

TEST_F(RosterWindowTest, AddingGivesTheLowestFreeNumberAtTheEndOfTheFile)
{
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), buttons());
    typed = {{"  Ann  "}, {"Bob"}, {"Cy"}};
    for (int i = 0; i < 3; ++i)
        window.cmdStudent_Click(1);
    EXPECT_EQ("Add Student | In the box below, enter name of student to add", captions[0]);
    EXPECT_EQ(MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2) + MakeStudentRecord("Cy", 3),
              read("STUDENTS.DAT"));
    EXPECT_EQ((std::vector<bool>{true, false, false, true}), buttons());

    write("RECORDS.DAT", activity(1) + activity(2) + activity(3) + activity(2));
    select("Bob");
    EXPECT_EQ((std::vector<bool>{true, true, true, true}), buttons());
    dialogs.answers = {MsgResult::Yes};
    window.cmdStudent_Click(3);
    EXPECT_EQ("Are you sure you want to delete this student?\r\n\r\nBob" + QString(18, ' '), dialogs.shown[0].text);
    EXPECT_EQ(activity(1) + activity(3), read("RECORDS.DAT"));
    EXPECT_EQ(activity(1) + activity(3), read("RECORDS.TMP"));
    EXPECT_EQ(MakeStudentRecord("Ann", 1) + MakeStudentRecord("Cy", 3), read("STUDENTS.TMP"));
    EXPECT_EQ((std::vector<bool>{true, false, false, true}), buttons());

    typed = {{"Dee"}};
    window.cmdStudent_Click(1);
    EXPECT_EQ(MakeStudentRecord("Ann", 1) + MakeStudentRecord("Cy", 3) + MakeStudentRecord("Dee", 2),
              read("STUDENTS.DAT"));
}

TEST_F(RosterWindowTest, DuplicateNamesAreRefusedButANewCapitalisationOfItselfIsNot)
{
    write("STUDENTS.DAT", MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2));
    window.UpdateStudentList();
    typed = {{" bob ", "ann", "<cancel>"}};
    window.cmdStudent_Click(1);
    EXPECT_EQ((std::vector<QString>{"Another student already has the name \"bob\".\r\n\r\nPlease try another name.",
                                    "Another student already has the name \"ann\".\r\n\r\nPlease try another name."}),
              texts());
    EXPECT_EQ(50u, read("STUDENTS.DAT").size());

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

TEST_F(RosterWindowTest, NamesOnlyOfBlanksOrOutsideTheCodePageChangeNothing)
{
    typed = {{"   "}, {QString::fromUtf8("Zo\u00eb")}, {QString::fromUtf8("\u0416enya"), "<cancel>"}};
    window.cmdStudent_Click(1);
    EXPECT_EQ("", read("STUDENTS.DAT"));
    window.cmdStudent_Click(1);
    EXPECT_EQ(MakeStudentRecord("Zo\xeb", 1), read("STUDENTS.DAT"));
    window.cmdStudent_Click(1);
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_TRUE(dialogs.shown[0].text.contains("cannot"));
    EXPECT_EQ(25u, read("STUDENTS.DAT").size());
}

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

TEST_F(RosterWindowTest, SelectionMessagesNoAndClearAll)
{
    write("STUDENTS.DAT", MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2));
    write("RECORDS.DAT", activity(1) + activity(2));
    window.UpdateStudentList();
    window.cmdStudent_Click(2);
    window.cmdStudent_Click(3);
    EXPECT_EQ((std::vector<QString>{"You must select a student from the class roster.",
                                    "You must select a student to delete from the class roster."}),
              texts());
    select("Ann");
    dialogs.answers = {MsgResult::No};
    window.cmdStudent_Click(3);
    EXPECT_EQ((std::vector<bool>{true, false, false, true}), buttons());
    EXPECT_TRUE(window.lstStudents->selectedItems().isEmpty());
    EXPECT_EQ(50u, read("STUDENTS.DAT").size());

    dialogs.answers = {MsgResult::Yes};
    window.cmdStudent_Click(4);
    EXPECT_EQ("Are you sure you want to clear ALL student names?", dialogs.shown.back().text);
    EXPECT_EQ("", read("STUDENTS.DAT"));
    EXPECT_EQ("", read("RECORDS.DAT"));
    EXPECT_EQ(0, window.lstStudents->count());
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), buttons());
}

TEST_F(RosterWindowTest, ARecordsFileThatCannotBeErasedKeepsTheStudent)
{
    write("STUDENTS.DAT", MakeStudentRecord("Ann", 1));
    write("RECORDS.DAT", activity(1));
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
    return *MakeDiagnosticRecord(99, student, 3, 4, 2009, std::string(30, 'A'), std::string(30, 'B'));
}

// The list windows read their list with Dana at 7; then another copy (or
// the teacher's own other program) changes the roster before the teacher
// acts on Dana. Whoever holds 7 now, and their work, stay; the words say the
// list changed, and the list is read afresh. The same name in other capitals
// and blanks is still Dana, and is acted on.
TEST_F(RosterWindowTest, AListWindowActsOnlyOnTheStudentItShowed)
{
    const std::string others = MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2);
    // Eve's result differs from Dana's in its letters.
    const std::string eveResult =
        *MakeDiagnosticRecord(99, 7, 5, 6, 2010, std::string(30, 'C'), std::string(30, 'B'));
    struct Meanwhile {
        const char* what;
        std::string roster, records, results;  // as the other copy leaves them
        bool stillDana;
    };
    const Meanwhile changes[] = {
        {"Dana deleted, Eve added at 7 with a practice and a result", others + MakeStudentRecord("Eve", 7),
         activity(1) + activity(7), result(1) + eveResult, false},
        {"Dana deleted, nobody at 7", others, activity(1), result(1), false},
        {"7 renamed", others + MakeStudentRecord("Dana Kay", 7), activity(1) + activity(7), result(1) + result(7),
         false},
        {"7 written again in other capitals and blanks", others + MakeStudentRecord(" DANA", 7),
         activity(1) + activity(7), result(1) + result(7), true},
    };
    enum class Act { Delete, Edit, EraseRecords, EraseResults };
    const std::pair<Act, const char*> acts[] = {{Act::Delete, "Delete Selected Student"},
                                                {Act::Edit, "Edit Selected Student's Name"},
                                                {Act::EraseRecords, "Erase Records for Selected Student"},
                                                {Act::EraseResults, "Erase Diagnostic Test Results for Selected Student"}};
    const QString changed =
        QStringLiteral("The student list (STUDENTS.DAT) was changed meanwhile, by another copy of the program or another "
                       "program: Dana is no longer on it as it was shown. Nothing was %1.\r\n\r\nChoose OK to see the "
                       "list as it is now.");
    for (const auto& [act, button] : acts) {
        for (const Meanwhile& c : changes) {
            SCOPED_TRACE(std::string(button) + ", " + c.what);
            dialogs = {};
            write("STUDENTS.DAT", others + MakeStudentRecord("Dana", 7));
            write("RECORDS.DAT", activity(1) + activity(7));
            write(kDiagFileName, result(1) + result(7));
            // Each window reads its list and Dana is selected in it.
            RecordsWindow records;
            DiagnosticsWindow results;
            QListWidget* list = window.lstStudents;
            if (act == Act::EraseRecords) {
                records.load();
                list = records.lstStudents;
            } else if (act == Act::EraseResults) {
                results.load();
                list = results.lstStudents;
            } else {
                window.UpdateStudentList();
            }
            const int row = FindNameRow(list, QStringLiteral("Dana"));
            ASSERT_GE(row, 0);
            list->setCurrentRow(row);
            emit list->itemClicked(list->item(row));

            write("STUDENTS.DAT", c.roster);
            write("RECORDS.DAT", c.records);
            write(kDiagFileName, c.results);
            dialogs.answers = {MsgResult::Yes};
            std::string roster = c.roster, recordsAfter = c.records, resultsAfter = c.results;
            QString nothing;
            switch (act) {
            case Act::Delete:
                window.cmdStudent_Click(3);
                nothing = QStringLiteral("deleted");
                if (c.stillDana) {
                    roster = others;
                    recordsAfter = activity(1);
                    resultsAfter = result(1);
                }
                break;
            case Act::Edit:
                typed = {{"Dana Quinn-Lee"}};
                window.cmdStudent_Click(2);
                nothing = QStringLiteral("changed");
                if (c.stillDana)
                    roster = others + MakeStudentRecord("Dana Quinn-Lee", 7);
                break;
            case Act::EraseRecords:
                records.cmdSelected_Click(3);
                nothing = QStringLiteral("erased");
                if (c.stillDana)
                    recordsAfter = activity(1);
                break;
            case Act::EraseResults:
                results.cmdSelected_Click(2);
                nothing = QStringLiteral("erased");
                if (c.stillDana)
                    resultsAfter = result(1);
                break;
            }
            EXPECT_EQ(roster, read("STUDENTS.DAT"));
            EXPECT_EQ(recordsAfter, read("RECORDS.DAT"));
            EXPECT_EQ(resultsAfter, read(kDiagFileName));
            const std::size_t asked = act == Act::Edit ? 0 : 1;  // the name dialog asks the edit's question
            if (c.stillDana) {
                EXPECT_EQ(asked, dialogs.shown.size()) << "only the question";
                continue;
            }
            ASSERT_EQ(asked + 1, dialogs.shown.size());
            EXPECT_EQ(changed.arg(nothing), dialogs.shown.back().text);
            const std::size_t listed = act == Act::EraseResults ? c.results.size() / kDiagRecordLength
                                                                : c.roster.size() / kRosterRecordLength;
            EXPECT_EQ(static_cast<int>(listed), list->count()) << "the list is read afresh";
            EXPECT_EQ(-1, FindNameRow(list, QStringLiteral("Dana")));
            if (act == Act::EraseRecords) {
                EXPECT_FALSE(records.cmdSelected[3]->isEnabled()) << "nothing is selected in the new list";
            }
        }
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
    const auto otherCopyRenames = [this](recfile::FileError& err) {
        bool listChanged = false;
        const bool ok = FileEditStudent(dir(), 7, "Dana", "Dana Kay", listChanged, err);
        return ok && !listChanged;
    };
    write("STUDENTS.DAT", roster);
    write("RECORDS.DAT", activity(1) + activity(7));
    write(kDiagFileName, result(1) + result(7));
    window.UpdateStudentList();
    select(QStringLiteral("Dana"));
    auto results = std::make_unique<HeldLock>(path(kDiagFileName), F_WRLCK);
    bool renamedMeanwhile = false;
    QTimer::singleShot(50, [&] {
        recfile::FileError err;
        renamedMeanwhile = otherCopyRenames(err);
        results.reset();
    });
    dialogs.answers = {MsgResult::Yes};
    window.cmdStudent_Click(3);
    EXPECT_TRUE(renamedMeanwhile);
    EXPECT_EQ(nullptr, results) << "the deletion waited for Diag.dat";
    EXPECT_EQ(renamed, read("STUDENTS.DAT")) << "the renamed student stays";
    EXPECT_EQ(activity(1) + activity(7), read("RECORDS.DAT"));
    EXPECT_EQ(result(1) + result(7), read(kDiagFileName));
    ASSERT_EQ(2u, dialogs.shown.size());
    EXPECT_TRUE(dialogs.shown[1].text.startsWith(
        "The student list (STUDENTS.DAT) was changed meanwhile, by another copy of the program or another program: "
        "Dana is no longer on it as it was shown. Nothing was deleted."));

    // The rename comes while RECORDS.TMP is written, with every file held.
    dialogs = {};
    write("STUDENTS.DAT", roster);
    window.UpdateStudentList();
    select(QStringLiteral("Dana"));
    bool tried = false, renamedDuring = true;
    recfile::FileError renameErr;
    recfile::setWriteFaultForTest([&](const std::string& step) {
        if (step == "work" && !tried) {
            tried = true;
            renamedDuring = otherCopyRenames(renameErr);
        }
        return 0;
    });
    dialogs.answers = {MsgResult::Yes};
    window.cmdStudent_Click(3);
    ASSERT_TRUE(tried);
    EXPECT_FALSE(renamedDuring);
    EXPECT_TRUE(renameErr.locked) << "the roster was held: " << renameErr.text;
    EXPECT_EQ(MakeStudentRecord("Ann", 1), read("STUDENTS.DAT"));
    EXPECT_EQ(activity(1), read("RECORDS.DAT"));
    EXPECT_EQ(result(1), read(kDiagFileName));
    EXPECT_EQ(1u, dialogs.shown.size()) << "only the question";
    recfile::FileError err;
    EXPECT_FALSE(otherCopyRenames(err)) << "tried again, the rename finds Dana gone";
    EXPECT_EQ(MakeStudentRecord("Ann", 1), read("STUDENTS.DAT"));
}

// An action on the list that cannot go through says what it did, what held
// it up and what to do: a file another copy keeps locked past the wait
// changes nothing, and the words say it is in use and to try again in a
// moment; a rewrite that fails part-way says which files were changed and
// names the failure for what it is. Once the file is free, the same action
// again finishes the work.
TEST_F(RosterWindowTest, EveryFailureOfAnActionOnTheListSaysWhatWasDoneAndTryingAgainFinishesIt)
{
    const auto restore = qScopeGuard([] { recfile::setWriteFaultForTest({}); });
    const QString inUse = QStringLiteral(" The file was still in use by another copy of the program or another program "
                                         "after 45 seconds of waiting; try again in a moment.");
    const auto error = [](int code) {
        return QStringLiteral("\r\n\r\nError message: %1 - %2").arg(code).arg(QString::fromLocal8Bit(std::strerror(code)));
    };
    enum class Act { Delete, Clear, Add, Edit };
    constexpr short kNoLock = -1;
    struct Stop {
        Act act;
        const char* file;  // held by another copy, or whose rewrite fails
        short lock;        // kNoLock: the `replace`-th rewrite fails with `code`
        int replace, code;
        QString text;
        bool recordsErased;  // part-way: the records went
    };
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
        const char* acts[] = {"deleting Dana", "clearing the list", "adding Eve", "renaming Dana"};
        SCOPED_TRACE(std::string(acts[static_cast<int>(c.act)]) + ", " + c.file +
                     (c.lock == F_WRLCK ? " held for writing" : c.lock == F_RDLCK ? " held for reading" : " failing"));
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
            }
        };
        dialogs = {};
        write("STUDENTS.DAT", roster);
        write("RECORDS.DAT", activity(1) + activity(7));
        write(kDiagFileName, result(1) + result(7));
        window.UpdateStudentList();
        std::unique_ptr<HeldLock> lock;
        int replaces = 0;
        if (c.lock != kNoLock)
            lock = std::make_unique<HeldLock>(path(c.file), c.lock);
        else
            recfile::setWriteFaultForTest([&](const std::string& step) {
                return step == "replace" && ++replaces == c.replace ? c.code : 0;
            });
        act();
        recfile::setWriteFaultForTest({});
        const std::size_t asked = c.act == Act::Delete || c.act == Act::Clear ? 1 : 0;
        ASSERT_EQ(asked + 1, dialogs.shown.size());
        EXPECT_EQ(c.text, dialogs.shown.back().text);
        EXPECT_EQ(roster, read("STUDENTS.DAT")) << "the names stay";
        const bool clear = c.act == Act::Clear;
        EXPECT_EQ(c.recordsErased ? (clear ? "" : activity(1)) : activity(1) + activity(7), read("RECORDS.DAT"));
        EXPECT_EQ(c.recordsErased && c.replace > 2 ? (clear ? "" : result(1)) : result(1) + result(7),
                  read(kDiagFileName));

        lock.reset();
        dialogs = {};
        act();
        EXPECT_EQ(asked, dialogs.shown.size()) << "only the question";
        switch (c.act) {
        case Act::Delete:
        case Act::Clear:
            EXPECT_EQ(clear ? "" : MakeStudentRecord("Ann", 1), read("STUDENTS.DAT"));
            EXPECT_EQ(clear ? "" : activity(1), read("RECORDS.DAT"));
            EXPECT_EQ(clear ? "" : result(1), read(kDiagFileName)) << "the results go with the records";
            break;
        case Act::Add: EXPECT_EQ(roster + MakeStudentRecord("Eve", 2), read("STUDENTS.DAT")); break;
        case Act::Edit:
            EXPECT_EQ(MakeStudentRecord("Ann", 1) + MakeStudentRecord("Dana Kay", 7), read("STUDENTS.DAT"));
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
    std::string full;
    for (int n = 1; n <= 97; ++n)
        full += MakeStudentRecord("S" + std::to_string(n), n);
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
        EXPECT_TRUE(dialogs.shown.empty());
        LoadLessonProgress(99, c.number);
        EXPECT_EQ(ProgressMark::None, LessonProgressMark(1, 1)) << "no marks of anyone else's";
    }
}

TEST_F(RecordsTest, TwoCopiesAddingAtOnceNeverShareANumber)
{
    std::vector<pid_t> kids;
    for (int p = 0; p < 2; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int i = 0; i < 25; ++i) {
                int number = 0;
                AddResult r = AddResult::Failed;
                recfile::FileError err;
                recfile::retry({30, {}}, [&](recfile::FileError& e) {
                    r = FileAddStudent(dir(), "P" + std::to_string(p) + "-" + std::to_string(i), number, e);
                    return r != AddResult::Failed;
                }, err);
                if (r != AddResult::Added)
                    ::_exit(1);
            }
            ::_exit(0);
        }
        kids.push_back(pid);
    }
    for (const pid_t pid : kids) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string roster = read("STUDENTS.DAT");
    ASSERT_EQ(50u * kRosterRecordLength, roster.size());
    for (int n = 1; n <= 50; ++n)
        EXPECT_TRUE(StudentNumberExists(roster, n)) << n;
}

}  // namespace
