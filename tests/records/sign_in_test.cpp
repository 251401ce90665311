// Sign-in, driven through the windows' members with scripted message boxes:
// single-user outcomes, network classes and passwords, the password box.
#include "records_fixture.h"

#include "file_holds.h"

#include "platform/fatal.h"
#include "records/roster_file.h"
#include "records/roster_window.h"
#include "records/sign_in.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <optional>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace corvanta;

namespace {

// Exact, case-sensitive match on the row's text; the first match wins, and -1 means the name is
// not listed.
int rowOf(QListWidget* list, const QString& name)
{
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->text() == name)
            return r;
    return -1;
}

// Imitates a user's click on a named row. A failed assertion leaves only this helper, so the
// calling script goes on.
void click(QListWidget* list, const QString& name)
{
    const int row = rowOf(list, name);
    ASSERT_GE(row, 0) << name.toStdString();
    list->setCurrentRow(row);
    // Changing the current row in code does not raise itemClicked, so the signal is emitted by
    // hand for the window's click handling to run.
    emit list->itemClicked(list->item(row));
}

// Takes the texts in display order, so comparing the result checks sorting and filtering together.
std::vector<QString> items(QListWidget* list)
{
    std::vector<QString> out;
    for (int r = 0; r < list->count(); ++r)
        out.push_back(list->item(r)->text());
    return out;
}

// Network roster record: name, number, class, password scrambled by the offset.
std::string networkStudent(const std::string& name, int number, int cls, const std::string& password,
                           int offset = kDefaultPasswordOffset);

// The offset is added before padding, so the filler stays plain blanks and an empty password is
// six blanks. The fields add up to 21 + 2 + 2 + 6 = 31 bytes; the tests with cut files count on
// that length.
std::string networkStudent(const std::string& name, int number, int cls, const std::string& password, int offset)
{
    std::string scrambled;
    for (const char c : password)
        scrambled += static_cast<char>(c + offset);
    return PadString(name, 21) + PadString(std::to_string(number), 2) + PadString(std::to_string(cls), 2) +
           PadString(scrambled, 6);
}

// A class record is 25 + 2 + 3 + 2 = 32 bytes. Its number is zero-filled, so class 4 is written
// "04" here but "4 " in a student record, and the sign-in has to match the two by value.
std::string classRecord(const std::string& name, const std::string& percent, int number)
{
    char num[4];
    std::snprintf(num, sizeof num, "%02d", number);
    return PadString(name, 25) + "xx" + PadString(percent, 3) + num;
}

// Base for the sign-in tests. Sign-in opens modal windows, so each test stores a script per window
// type, and the modal handler runs the matching script when such a window is shown. The scripts
// are looked up at that moment, so a test may assign them at any time before the window opens.
class SignInTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        setModalHandler([this](QDialog& d) { onModal(d); });
    }
    // The window's real type decides which script runs. An unset script is skipped, since calling
    // an empty std::function throws; the window is then left as it is. The roster window has no
    // script and is only counted.
    void onModal(QDialog& d)
    {
        if (auto* w = dynamic_cast<LoginWindow*>(&d))
            login ? login(*w) : void();
        else if (auto* n = dynamic_cast<NetworkLoginWindow*>(&d))
            network ? network(*n) : void();
        else if (auto* p = dynamic_cast<PasswordDialog*>(&d))
            password ? password(*p) : void();
        else if (dynamic_cast<RosterWindow*>(&d))
            ++rosterShown;
    }
    std::function<void(LoginWindow&)> login;
    std::function<void(NetworkLoginWindow&)> network;
    std::function<void(PasswordDialog&)> password;
    // How often the roster window was opened, for tests that expect it before the sign-in window.
    int rosterShown = 0;
};

TEST_F(SignInTest, SingleUserLoginSetsTheIdentityFromTheSortedList)
{
    // The file order differs from the expected order on purpose, and the mixed case matters: a
    // plain byte comparison would put "Bob" before "anna".
    write("STUDENTS.DAT", MakeStudentRecord("zoe", 1) + MakeStudentRecord("Bob", 2) + MakeStudentRecord("anna", 12));
    int logos = 0;
    // The first callback stands for the logo, the second for the welcome. With students in the
    // roster the welcome must not appear, so its callback fails the test.
    setSignInNotices(
        [&] {
            ++logos;
            // The logo is start-up's first picture: nothing else is built before it.
            for (QWidget* window : QApplication::topLevelWidgets())
                EXPECT_EQ(qobject_cast<LoginWindow*>(window), nullptr) << "the sign-in window came before the logo";
        },
        [] { ADD_FAILURE() << "welcome for a filled roster"; });
    login = [](LoginWindow& w) {
        EXPECT_EQ((std::vector<QString>{"anna", "Bob", "zoe"}), items(w.lstStudents));
        EXPECT_FALSE(w.cmdLogin->isEnabled());
        click(w.lstStudents, "anna");
        EXPECT_TRUE(w.cmdLogin->isEnabled());
        w.cmdLogin->click();
    };
    ShowSignIn();
    const auto& e = engine();
    EXPECT_EQ(1, logos);
    EXPECT_EQ("Non-Network", e.gClassName);
    // Without a network there is no class to choose, so a fixed name and number 99 stand in for
    // one.
    EXPECT_EQ(99, e.gClassNum);
    EXPECT_EQ(PadString("anna", 21), e.gStudentName);
    // The number comes from the chosen record, not from the row: anna is first in the list but
    // third in the file, with number 12.
    EXPECT_EQ(12, e.gStudentNum);
    EXPECT_EQ(1, e.gRecordKeepingEnabled);
}

TEST_F(SignInTest, LoginWithoutASelectionWarnsAndSkipOrClosingTurnsRecordsOff)
{
    write("STUDENTS.DAT", MakeStudentRecord("Bob", 2));
    login = [](LoginWindow& w) {
        // The handler is called directly because the button is disabled until a student is chosen,
        // and click() on a disabled button does nothing.
        w.cmdLogin_Click();
        // Still 0 after the warning: the window has not been accepted, and the user can go on to
        // choose a name.
        EXPECT_EQ(0, w.result());
        w.reject();  // the frame's close button
    };
    ShowSignIn();
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_EQ("Be sure to select a student before clicking the LOGIN button", dialogs.shown[0].text);
    EXPECT_EQ("Login Warning", dialogs.shown[0].title);
    EXPECT_EQ(0, engine().gRecordKeepingEnabled);
    EXPECT_TRUE(engine().gStudentName.empty());
    EXPECT_EQ(0, engine().gStudentNum);
}

TEST_F(SignInTest, AnEmptyRosterShowsTheWelcomeAndTheRosterWindowFirst)
{
    // Both notices and the login script append to one list, so their relative order can be checked
    // as a whole.
    std::vector<std::string> order;
    setSignInNotices([&] { order.push_back("logo"); }, [&] { order.push_back("welcome"); });
    login = [&](LoginWindow& w) {
        order.push_back("login");
        // The roster window's turn adds nobody, so the sign-in window still comes up, with an
        // empty list and only Skip of use.
        EXPECT_EQ(0, w.lstStudents->count());
        EXPECT_FALSE(w.cmdLogin->isEnabled());
        w.cmdSkip->click();
    };
    ShowSignIn();
    EXPECT_EQ((std::vector<std::string>{"logo", "welcome", "login"}), order);
    EXPECT_EQ(1, rosterShown);
    EXPECT_EQ(0, engine().gRecordKeepingEnabled);
}

// Checks both sides of the limit: 99 records are listed in full, and one more ends the run with
// the same message as a file that cannot be read.
TEST_F(SignInTest, ARosterOfMoreThan99StudentsEndsTheRun)
{
    std::string roster;
    for (int i = 1; i <= 99; ++i)
        roster += MakeStudentRecord("S" + std::to_string(i), i);
    write("STUDENTS.DAT", roster);
    login = [](LoginWindow& w) { EXPECT_EQ(99, w.lstStudents->count()); };
    EXPECT_NO_THROW(ShowSignIn());
    write("STUDENTS.DAT", roster + MakeStudentRecord("S100", 1));
    // Caught by hand instead of with a throw assertion, so that the message can be compared. The
    // line after the call reports a run that did not end.
    try {
        ShowSignIn();
        ADD_FAILURE() << "no end";
    } catch (const FatalEndError& e) {
        EXPECT_EQ("Failed in attempt to read file STUDENTS.DAT", e.message);
    }
}

// Adds a network setting with two classes: class 12 holds Maya, who has a password, and Leo, who
// has none; class 4 holds Ivy. Both files are written out of alphabetical order so that the
// expected lists also prove the sorting.
class NetworkSignInTest : public SignInTest {
protected:
    void SetUp() override
    {
        SignInTest::SetUp();
        setRecordKeepingMode(RecordKeepingMode::Network);
        write("CLASSES.DAT", classRecord("Period 3", "75 ", 12) + classRecord("Period 1", "   ", 4));
        write("STUDENTS.DAT", networkStudent("Maya", 3, 12, "AB1") + networkStudent("Leo", 5, 12, "") +
                                  networkStudent("Ivy", 9, 4, "ZZ9"));
    }
};

TEST_F(NetworkSignInTest, ClassesSetThePassingPercentAndListTheirStudents)
{
    network = [](NetworkLoginWindow& w) {
        EXPECT_EQ((std::vector<QString>{"Period 1", "Period 3"}), items(w.lstClasses));
        click(w.lstClasses, "Period 1");
        // A blank percent field falls back to 60, and it does so on the click itself, before
        // anyone signs in.
        EXPECT_EQ(60, engine().gTestPassingPercent);  // blank field
        EXPECT_EQ((std::vector<QString>{"Ivy"}), items(w.lstStudents));
        // Choosing another class replaces the student list instead of adding to it: Ivy must be
        // gone afterwards.
        click(w.lstClasses, "Period 3");
        EXPECT_EQ(75, engine().gTestPassingPercent);
        EXPECT_EQ(12, engine().gClassNum);
        EXPECT_EQ((std::vector<QString>{"Leo", "Maya"}), items(w.lstStudents));
        w.cmdSkip->click();
    };
    ShowSignIn();
    const auto& e = engine();
    EXPECT_EQ(75, e.gTestPassingPercent);  // stays after Skip
    // The click on Period 3 had set the class to 12; Skip takes the class back but leaves the
    // passing percent.
    EXPECT_EQ(0, e.gClassNum);
    EXPECT_TRUE(e.gClassName.empty());
    EXPECT_EQ(0, e.gRecordKeepingEnabled);
}

TEST_F(NetworkSignInTest, AStudentWithoutPasswordSignsInWithOneClick)
{
    network = [](NetworkLoginWindow& w) {
        click(w.lstClasses, "Period 3");
        // Called directly to reach the warning with a class chosen but no student. The window
        // stays open, so the script can go on and pick Leo.
        w.cmdLogin_Click();  // no student chosen yet
        click(w.lstStudents, "Leo");
        w.cmdLogin->click();
    };
    // Leo's password field is all blanks, so the password box must not open; if it does, the test
    // fails here.
    password = [](PasswordDialog&) { ADD_FAILURE() << "password asked"; };
    ShowSignIn();
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_EQ("You must first select a class and then\rselect your name", dialogs.shown[0].text);
    const auto& e = engine();
    // Names are kept at their full field width, 25 for the class and 21 for the student, blanks
    // included.
    EXPECT_EQ(PadString("Period 3", 25), e.gClassName);
    EXPECT_EQ(12, e.gClassNum);
    EXPECT_EQ(PadString("Leo", 21), e.gStudentName);
    EXPECT_EQ(5, e.gStudentNum);
    EXPECT_EQ(1, e.gRecordKeepingEnabled);
}

TEST_F(NetworkSignInTest, TheRightPasswordSignsInAndIsNotKept)
{
    network = [](NetworkLoginWindow& w) {
        click(w.lstClasses, "Period 3");
        click(w.lstStudents, "Maya");
        w.cmdLogin->click();
    };
    password = [](PasswordDialog& p) {
        // The label shows the name as stored: "Maya" and 17 blanks make the 21 characters of the
        // field.
        EXPECT_EQ("Enter Password For:\nMaya                 ", p.Label1->text());
        // The keys arrive in lower case and the box holds capitals, so the entry can match the
        // stored "AB1".
        p.txtPassword->typeKey(Qt::Key_A, "a");
        p.txtPassword->typeKey(Qt::Key_B, "b");
        p.txtPassword->typeKey(Qt::Key_1, "1");
        EXPECT_EQ("AB1", p.txtPassword->text());
        // A copy that shares the box's buffer shows that the buffer itself is wiped.
        const QString sharesTheBox = p.txtPassword->text();
        p.cmdOK->click();
        EXPECT_TRUE(p.closed());
        EXPECT_TRUE(p.txtPassword->text().isEmpty());
        // QString copies share one buffer until somebody writes to it, and an ordinary write would
        // detach and leave this copy reading "AB1". Three zero characters, at unchanged length,
        // show that the shared memory itself was overwritten.
        EXPECT_EQ(QString(3, QChar(0)), sharesTheBox);
    };
    ShowSignIn();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(3, engine().gStudentNum);
    EXPECT_TRUE(engine().gStudentPassword.empty());
}

// Wrong entries are counted over the whole run, not per dialog. The first dialog takes two and is
// cancelled; the second closes after just one, because that is the third.
TEST_F(NetworkSignInTest, ThreeWrongPasswordsInTheRunCloseTheDialog)
{
    int loginClicks = 0;
    network = [&](NetworkLoginWindow& w) {
        click(w.lstClasses, "Period 3");
        click(w.lstStudents, "Maya");
        for (loginClicks = 1; loginClicks <= 2; ++loginClicks) {
            w.cmdLogin->click();
            // Neither Cancel nor the third failure ends the sign-in window; it stays open with
            // nobody signed in, and the script leaves by Skip.
            EXPECT_EQ(0, w.result()) << "still open";
            EXPECT_TRUE(engine().gStudentName.empty());
        }
        w.cmdSkip->click();
    };
    int round = 0;
    password = [&](PasswordDialog& p) {
        ++round;
        p.txtPassword->setText("WRONG");
        const QString sharesTheBox = p.txtPassword->text();
        p.cmdOK_Click();
        EXPECT_EQ(QString(5, QChar(0)), sharesTheBox) << "wiped after a wrong entry too";
        if (round == 1) {  // two wrong, then Cancel
            EXPECT_FALSE(p.closed());
            EXPECT_TRUE(p.txtPassword->text().isEmpty());
            // Differs from the right password, AB1, only in its last character, so a near match
            // must be refused as well.
            p.txtPassword->setText("AB2");
            p.cmdOK_Click();
            EXPECT_FALSE(p.closed());
            p.cmdCancel_Click();
        } else {  // the third wrong entry of the run closes the dialog
            EXPECT_TRUE(p.closed());
        }
    };
    ShowSignIn();
    EXPECT_EQ(2, round);
    // The third failure brings its own message in place of "Password is incorrect.", not in
    // addition to it.
    EXPECT_EQ((std::vector<QString>{"Password is incorrect.", "Password is incorrect.",
                                    "3 Password attempts have failed."}),
              texts());
    EXPECT_EQ("Password", dialogs.shown[2].title);
    // Two in the first dialog and one in the second; the Cancel in between neither counts nor
    // resets the count.
    EXPECT_EQ(3, passwordOkClicks());
}

// A list that comes out empty because of its file says so, once, naming the
// file and who keeps it; nothing is created or changed.
TEST_F(NetworkSignInTest, AListEmptyBecauseOfItsFileSaysWhyAndChangesNothing)
{
    // The sound contents are kept so that each round can restore both files; otherwise damage from
    // one round would reach the next.
    const std::string classes = read("CLASSES.DAT"), students = read("STUDENTS.DAT");
    std::string garbage;
    // Gives 192 different byte values, since multiples of 7 repeat modulo 256 only after 256
    // steps. The length is exactly six class records of 32 bytes, so for the class list it is the
    // contents that rule the file out, not the size.
    for (int i = 0; i < 6 * 32; ++i)
        garbage += static_cast<char>(i * 7);
    struct State {
        const char* what;
        std::optional<std::string> contents;  // nothing: missing
        // Only whether this is empty matters: any text asks for the other form, which depends on
        // the file and is put together in the loop.
        std::string otherForm;
    };
    const State states[] = {
        {"missing", std::nullopt, {}},
        {"empty", std::string(), {}},
        {"of the other form", std::string(), "other"},
        {"garbage", garbage, {}},
    };
    for (const bool classList : {true, false}) {
        const std::string file = classList ? "CLASSES.DAT" : "STUDENTS.DAT";
        for (const State& state : states) {
            const std::string what = file + " " + state.what;
            write("CLASSES.DAT", classes);
            write("STUDENTS.DAT", students);
            std::optional<std::string> contents = state.contents;
            // For the class file the other form is the network student list; for the student file
            // it is a list of single-user records.
            if (!state.otherForm.empty())
                contents = classList ? students : MakeStudentRecord("Maya", 3) + MakeStudentRecord("Leo", 5);
            if (contents)
                write(file, *contents);
            else
                ::unlink(path(file).c_str());
            dialogs.shown.clear();
            network = [&](NetworkLoginWindow& w) {
                if (classList) {
                    EXPECT_EQ(0, w.lstClasses->count()) << what;
                } else {
                    // Students are read only once a class is chosen, so the class list is left
                    // sound in these rounds and a class is clicked to bring the message up.
                    click(w.lstClasses, "Period 3");
                    EXPECT_EQ(0, w.lstStudents->count()) << what;
                }
                w.cmdSkip->click();
            };
            ShowSignIn();
            // Exactly one message per round. This one is an assertion that stops the test, because
            // the next line takes the first entry.
            ASSERT_EQ(1u, dialogs.shown.size()) << what;
            const QString& told = dialogs.shown[0].text;
            const QString head = QString::fromStdString(std::string("The ") + (classList ? "class" : "student") +
                                                        " list cannot be shown: " + file + " ");
            EXPECT_TRUE(told.startsWith(head)) << what << ": " << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("Your teacher keeps this file"))) << what;
            // The folder stands on a line of its own, so that a box that wraps
            // long lines cannot break it at a '/'; every other reason is a
            // sentence of its own.
            if (contents) {
                EXPECT_TRUE(told.contains(QStringLiteral(".\r\n\r\nYour teacher keeps this file"))) << what;
            } else {
                EXPECT_EQ(head + QStringLiteral("is not in the folder\r\n") + tmp.path() +
                              QStringLiteral("\r\n\r\nYour teacher keeps this file with the teacher's program; "
                                             "please tell your teacher. Until then you can use the course with Skip "
                                             "Login, but your work is not saved."),
                          told)
                    << what;
            }
            // The sign-in must not create a missing file or remove a damaged one; the comparison
            // below adds that its bytes stay the same.
            EXPECT_EQ(contents.has_value(), QFile::exists(QString::fromStdString(path(file)))) << what;
            if (contents) {
                EXPECT_EQ(*contents, read(file)) << what;
            }
        }
    }
}

// The lists show every sound record of the class, as another program writes
// the files: password bytes raised past the printable ones (offset 40: W is
// stored as 0x7F, Z as 0x82), an end-of-file mark or a line end after the
// last record, and records the sign-in cannot use (another class's student
// numbered 0) skipped. The student with the W password signs in with it.
TEST_F(NetworkSignInTest, EverySoundRecordOfTheClassIsListedAsOtherProgramsWriteThem)
{
    // The shift used for reading must equal the one used to build the records. The set-up wrote
    // its files with the default offset, so each round below writes both files again with 40.
    setPasswordOffset(40);
    const std::string classes = classRecord("Period 3", "75 ", 12) + classRecord("Period 1", "   ", 4);
    const std::string students = networkStudent("Maya", 3, 12, "W1", 40) + networkStudent("Leo", 5, 12, "", 40) +
                                 networkStudent("Ivy", 9, 4, "ZZ9", 40);
    struct Files {
        const char* what;
        std::string classes, students;
    };
    // In the two cut files the sizes are 5 x 31 + 20 = 175 and 4 x 31 + 1 = 125 bytes. The extra
    // students belong to class 7, which is not in the class list, so the expected lists stay the
    // same in every case.
    const Files cases[] = {
        {"as written", classes, students},
        {"an end-of-file mark after the students", classes, students + "\x1A"},
        {"a line end after the students", classes, students + "\r\n"},
        {"an end-of-file mark after the classes", classes + "\x1A", students},
        {"a line end after the classes", classes + "\r\n", students},
        {"another class's student numbered 0", classes, students + networkStudent("Zoe", 0, 4, "", 40)},
        // Cut or damaged so that the length divides by the single-user
        // record's: still read as the network list it is.
        {"five students and 20 bytes of a sixth", classes,
         students + networkStudent("Zoe", 6, 7, "", 40) + networkStudent("Zed", 8, 7, "", 40) +
             networkStudent("Ray", 9, 7, "", 40).substr(0, 20)},
        {"four students and one stray byte", classes, students + networkStudent("Zoe", 6, 7, "", 40) + "x"},
    };
    for (const Files& c : cases) {
        SCOPED_TRACE(c.what);
        write("CLASSES.DAT", c.classes);
        write("STUDENTS.DAT", c.students);
        dialogs.shown.clear();
        // The count of OK presses runs on across sign-ins, so it is reset to give each case its
        // full number of attempts.
        resetPasswordOkClicks();
        // Clears the identity left by the previous case; otherwise a sign-in that failed could
        // still pass the checks on name and number.
        engine().gStudentName.clear();
        engine().gStudentNum = 0;
        network = [](NetworkLoginWindow& w) {
            EXPECT_EQ((std::vector<QString>{"Period 1", "Period 3"}), items(w.lstClasses));
            click(w.lstClasses, "Period 1");
            EXPECT_EQ((std::vector<QString>{"Ivy"}), items(w.lstStudents));
            click(w.lstClasses, "Period 3");
            EXPECT_EQ((std::vector<QString>{"Leo", "Maya"}), items(w.lstStudents));
            click(w.lstStudents, "Maya");
            w.cmdLogin->click();
        };
        password = [](PasswordDialog& p) {
            p.txtPassword->typeKey(Qt::Key_W, "w");
            p.txtPassword->typeKey(Qt::Key_1, "1");
            p.cmdOK->click();
        };
        ShowSignIn();
        // The message part is evaluated only when the check fails, and then the list has an entry,
        // so front() is not called on an empty list.
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text.toStdString();
        EXPECT_EQ(PadString("Maya", 21), engine().gStudentName);
        EXPECT_EQ(3, engine().gStudentNum);
        EXPECT_EQ(12, engine().gClassNum);
    }
}

// No wait mends a list that cannot be opened: the run ends at once with the
// message of its file.
TEST_F(NetworkSignInTest, AListThatCannotBeOpenedIsReportedAtOnce)
{
    // Leaves ample time for retries, so a reader that did try again would show up in the pause
    // count instead of giving up early.
    recordsRetryPolicy().limitSeconds = 45;
    for (const bool classList : {true, false}) {
        for (const bool folder : {false, true}) {
            const std::string file = classList ? "CLASSES.DAT" : "STUDENTS.DAT";
            const std::string what = file + (folder ? " a folder" : " not ours to read");
            // Written anew in each round, because the clean-up of a folder round removes whatever
            // stands under the file's name.
            write("STUDENTS.DAT", networkStudent("Leo", 5, 12, ""));
            NetworkLoginWindow w;
            // When the student list is under test, the classes are loaded first, while both files
            // can still be read.
            if (!classList)
                w.load();
            if (folder) {
                ::unlink(path(file).c_str());
                ::mkdir(path(file).c_str(), 0755);
            }
            QString ended;
            int pauses = 0;
            // The fixture's own pause is kept, wrapped to count its calls, and put back
            // afterwards. It must be put back, since the wrapper refers to variables that end with
            // this round.
            const auto pause = recordsRetryPolicy().pause;
            recordsRetryPolicy().pause = [&](double seconds) {
                ++pauses;
                pause(seconds);
            };
            {
                // Declared outside the try block so that it lasts through the read and the catch,
                // and ends with the enclosing block before the file is touched again. It stays
                // empty in the folder rounds.
                std::optional<NoPermission> denied;
                if (!folder)
                    denied.emplace(path(file));
                try {
                    // Each list is read by its own member, so the exception comes straight from
                    // the read being tested and not through the whole sign-in.
                    classList ? w.load() : w.ReadStudents(12);
                } catch (const FatalEndError& e) {
                    ended = e.message;
                }
            }
            recordsRetryPolicy().pause = pause;
            EXPECT_EQ(0, pauses) << what << ": reported at the first try";
            EXPECT_EQ(QString::fromStdString("Failed in attempt to read file " + file), ended) << what;
            ::rmdir(path(file).c_str());
            // Puts a sound class list back for the next round, which may have to load it before
            // testing the students.
            write("CLASSES.DAT", classRecord("Period 3", "75 ", 12));
        }
    }
}

// A list another copy holds locked is waited for: the window shows with the
// busy pointer meanwhile, a click on Skip Login does nothing, and the list
// fills when the lock goes.
TEST_F(NetworkSignInTest, ALockedListIsWaitedForUnderTheBusyPointer)
{
    // Far longer than the 0.7 seconds the lock is held, so the wait ends because the lock goes and
    // not because time runs out.
    recordsRetryPolicy().limitSeconds = 10;
    NetworkLoginWindow w;
    // Sends a real press and release through the application, where event filters can hold them
    // back. A call to click() would bypass that path and prove nothing about input during a wait.
    const auto clickSkip = [&w] {
        const QPoint at = w.cmdSkip->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, at, w.cmdSkip->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w.cmdSkip->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.cmdSkip, &press);
        QCoreApplication::sendEvent(w.cmdSkip, &release);
    };
    for (const bool classList : {true, false}) {
        const std::string file = classList ? "CLASSES.DAT" : "STUDENTS.DAT";
        if (!classList)
            w.load();
        // Held by pointer so that a timer can release it in the middle of the read.
        auto lock = std::make_unique<HeldLock>(path(file), F_WRLCK);
        bool shown = false, busy = false;
        // Runs while the read below is still waiting, which also requires the wait to keep
        // handling events. The findings are stored and checked later. Both timers refer to
        // variables of this round, so they have to fire before it ends; the read, held until the
        // second one fires, sees to that.
        QTimer::singleShot(300, [&] {
            shown = w.isVisible();
            busy = dialogs.waitCursor;
            clickSkip();
        });
        QTimer::singleShot(700, [&] { lock.reset(); });
        const auto t0 = std::chrono::steady_clock::now();
        if (classList) {
            w.load();
            EXPECT_EQ(2, w.lstClasses->count());
        } else {
            // Reading and showing are separate steps for students: the first gathers those of
            // class 12, the second puts them in the list. Leo and Maya make the two rows.
            w.ReadStudents(12);
            w.FillStudentList();
            EXPECT_EQ(2, w.lstStudents->count());
        }
        // The lower bound proves that the read really waited; it sits a little under the 0.7
        // seconds at which the lock goes, to allow for timing differences.
        EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 0.6) << file;
        EXPECT_TRUE(shown) << file;
        EXPECT_TRUE(busy) << file;
        EXPECT_FALSE(dialogs.waitCursor) << file;
        EXPECT_TRUE(w.isVisible()) << file << ": the click under the wait did nothing";
        EXPECT_TRUE(dialogs.shown.empty()) << file;
    }
    // Shows that the simulated click does work, so its lack of effect earlier was due to the wait.
    // Here it closes the window and turns record keeping off.
    clickSkip();  // the same click once the wait is over
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(0, engine().gRecordKeepingEnabled);
}

TEST(PasswordBoxTest, TakesOnlyCapitalsAndDigitsUpToSix)
{
    PasswordEdit box;
    // The key code is 0, so the box has to judge by the text alone. The dash and the blank are
    // refused, letters become capitals, and six characters are in after "q", so the "w" is
    // dropped.
    for (const char* key : {"a", "B", "-", " ", "3", "z", "9", "q", "w"})
        box.typeKey(0, QString::fromLatin1(key));
    EXPECT_EQ("AB3Z9Q", box.text());
    // Puts the caret after the first character, where an ordinary line edit would delete the "A"
    // on Backspace.
    box.setCursorPosition(1);
    const QString before = box.text();
    box.typeKey(Qt::Key_Backspace, "\b");
    EXPECT_EQ("AB3Z9", box.text());  // the last character goes, wherever the caret is
    EXPECT_EQ(QString(6, QChar(0)), before) << "the longer text the box let go of is wiped";
    // After the deletion the caret stands at the end of the five remaining characters, not where
    // it was put.
    EXPECT_EQ(5, box.cursorPosition());
    EXPECT_EQ(QLineEdit::Password, box.echoMode());
}

TEST(UnscrambleTest, LowersEachCodeByTheOffset)
{
    // Blanks are padding and are dropped, not lowered; six of them mean no password.
    EXPECT_EQ("", UnscramblePassword("      ", 7));
    EXPECT_EQ("AB1", UnscramblePassword("HI8   ", 7));
    // A blank in front is skipped too. With offset 7, "a" is 97 - 7 = 90, a "Z", and "@" is 64 - 7
    // = 57, a "9".
    EXPECT_EQ("Z9", UnscramblePassword(" a@   ", 7));
    // Settings without the key give the default offset. The next check shows that the key's case,
    // blanks around the equals sign and a carriage return do not matter.
    EXPECT_EQ(kDefaultPasswordOffset, ParsePasswordOffset("[x]\nRecordKeepingMode=network\n"));
    EXPECT_EQ(11, ParsePasswordOffset("passwordoffset = 11\r\n"));
    std::string problem;
    // A value that is not a number also gives the default, but this time the reason is written to
    // the optional second argument.
    EXPECT_EQ(kDefaultPasswordOffset, ParsePasswordOffset("PasswordOffset=abc\n", &problem));
    EXPECT_FALSE(problem.empty());
}

}  // namespace
