// The roster: record layout, the roster window's add, edit, delete and
// clear with the name dialog, a full roster, and two copies adding at once.
#include "records_fixture.h"

#include "records/activity_record.h"
#include "records/roster_file.h"
#include "records/roster_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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
