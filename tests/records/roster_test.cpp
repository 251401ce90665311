// The roster: record layout, the roster window's add, edit, delete and
// clear with the name dialog, a full roster, and two copies adding at once.
#include "records_fixture.h"

#include "file_holds.h"
#include "records/activity_record.h"
#include "records/diag_file.h"
#include "records/erase_records.h"
#include "records/progress_marks.h"
#include "records/roster_file.h"
#include "records/roster_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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

// The window's list was read with Dana at 7; another copy (or the teacher's
// own other program) changes the list before the teacher confirms Dana's
// deletion: whoever holds 7 now, and their work, stay, and the words say
// why nothing was deleted.
TEST_F(RosterWindowTest, ADeletionTakesOnlyTheStudentItShowed)
{
    struct Meanwhile {
        const char* what;
        std::string roster, records;  // as the other copy leaves them
    };
    const std::string others = MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2);
    const Meanwhile cases[] = {
        {"Dana deleted, Eve added at 7, and a save of Eve's", others + MakeStudentRecord("Eve", 7),
         activity(1) + activity(7)},
        {"Dana deleted, nobody at 7", others, activity(1)},
        {"Dana's name corrected", others + MakeStudentRecord("Dana Kay", 7), activity(1) + activity(7)},
    };
    for (const Meanwhile& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs = {};
        write("STUDENTS.DAT", others + MakeStudentRecord("Dana", 7));
        write("RECORDS.DAT", activity(1) + activity(7));
        window.UpdateStudentList();
        select(QStringLiteral("Dana"));
        write("STUDENTS.DAT", c.roster);
        write("RECORDS.DAT", c.records);
        dialogs.answers = {MsgResult::Yes};
        window.cmdStudent_Click(3);
        EXPECT_EQ(c.roster, read("STUDENTS.DAT"));
        EXPECT_EQ(c.records, read("RECORDS.DAT"));
        ASSERT_EQ(2u, dialogs.shown.size());
        EXPECT_EQ("The student list (STUDENTS.DAT) was changed meanwhile, by another copy of the program or another "
                  "program: Dana is no longer on it as it was shown. Nothing was deleted.\r\n\r\nChoose OK to see "
                  "the list as it is now.",
                  dialogs.shown[1].text);
        EXPECT_EQ(static_cast<int>(c.roster.size() / kRosterRecordLength), window.lstStudents->count())
            << "the list is read afresh";
    }
}

// A deletion that cannot go all the way says what it did: the files it
// could not change stay as they were, and so does the name; once the file is
// free, Delete again takes the rest.
TEST_F(RosterWindowTest, ADeletionThatStopsPartWaySaysWhatWasDoneAndDeleteAgainFinishesIt)
{
    const QString inUse = QStringLiteral("it was still in use after 45 seconds of waiting.");
    const QString busy = QStringLiteral("\r\n\r\nError message: %1 - %2")
                             .arg(EAGAIN)
                             .arg(QString::fromLocal8Bit(std::strerror(EAGAIN)));
    struct Stop {
        const char* file;
        short lock;
        int mode;
        QString text;
        bool recordsErased;
    };
    const Stop cases[] = {
        {"RECORDS.DAT", F_WRLCK, 1, "Failed in attempt to write file RECORDS.DAT; nothing was changed." + busy, false},
        {"STUDENTS.DAT", F_WRLCK, 1, "Failed in attempt to read file STUDENTS.DAT; nothing was deleted." + busy, false},
        {"Diag.dat", F_WRLCK, 1,
         "The records of Dana were erased, but the diagnostic results file (Diag.dat) could not be changed: " +
             inUse + " The name stays on the student list (STUDENTS.DAT). Try Delete again." + busy,
         true},
        {"STUDENTS.DAT", F_RDLCK, 1,
         "The records of Dana were erased, but the name could not be taken off the student list (STUDENTS.DAT): " +
             inUse + " Try Delete again." + busy,
         true},
        {"STUDENTS.DAT", F_RDLCK, 2,
         "All the records were erased, but the names could not be taken off the student list (STUDENTS.DAT): " +
             inUse + " Try clearing the list again." + busy,
         true},
    };
    const std::string roster = MakeStudentRecord("Ann", 1) + MakeStudentRecord("Dana", 7);
    for (const Stop& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.lock == F_WRLCK ? " held for writing" : " held for reading") +
                     (c.mode == 2 ? ", clearing the list" : ", deleting Dana"));
        dialogs = {};
        write("STUDENTS.DAT", roster);
        write("RECORDS.DAT", activity(1) + activity(7));
        write(kDiagFileName, result(1) + result(7));
        window.UpdateStudentList();
        auto lock = std::make_unique<HeldLock>(path(c.file), c.lock);
        if (c.mode == 1)
            select(QStringLiteral("Dana"));
        dialogs.answers = {MsgResult::Yes};
        window.cmdStudent_Click(c.mode == 1 ? 3 : 4);
        ASSERT_EQ(2u, dialogs.shown.size());
        EXPECT_EQ(c.text, dialogs.shown[1].text);
        EXPECT_EQ(roster, read("STUDENTS.DAT")) << "the name stays";
        EXPECT_EQ(c.recordsErased ? (c.mode == 1 ? activity(1) : "") : activity(1) + activity(7), read("RECORDS.DAT"));

        lock.reset();
        if (c.mode == 1)
            select(QStringLiteral("Dana"));
        dialogs.answers = {MsgResult::Yes};
        window.cmdStudent_Click(c.mode == 1 ? 3 : 4);
        EXPECT_EQ(3u, dialogs.shown.size()) << "only the question";
        EXPECT_EQ(c.mode == 1 ? MakeStudentRecord("Ann", 1) : "", read("STUDENTS.DAT"));
        EXPECT_EQ(c.mode == 1 ? activity(1) : "", read("RECORDS.DAT"));
        EXPECT_EQ(c.mode == 1 ? result(1) : "", read(kDiagFileName)) << "the results go with the records";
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
