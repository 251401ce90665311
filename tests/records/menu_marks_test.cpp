// A student signs in through the menu window's start-up, practises, returns
// to the menu and sees "W" beside the lesson; a student deleted from the
// roster leaves no work to the next one. Pictures of the sign-in and the
// menu go to the test-output folder.
#include "file_holds.h"
#include "records_fixture.h"

#include "lesson_flow/lesson_registry.h"
#include "lesson_window/frmQM.h"
#include "platform/surface.h"
#include "records/list_lines.h"
#include "records/progress_marks.h"
#include "records/roster_file.h"
#include "records/roster_window.h"
#include "shell/dispatcher.h"
#include "shell/help_windows.h"
#include "shell/menu_links.h"
#include "shell/menu_window.h"
#include "shell/screen_info.h"
#include "platform/shell_settings.h"
#include "shell/small_windows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <array>
#include <deque>
#include <memory>
#include <utility>

using namespace corvanta;

namespace {

class MenuMarksTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        setProgramFolder(tmp.path());
        setScreenOverride({96L, 1024, std::nullopt});
        menuLinks() = {};
    }
    void TearDown() override
    {
        unloadFrmQM();
        unloadFrmMenu();
        unloadFrmLogo();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        setProgramFolder({});
        setScreenOverride({});
        menuLinks() = {};
        RecordsTest::TearDown();
    }
    // Unit 3's first lesson from the menu, four problems tried.
    static void practise()
    {
        MenuWindow& menu = frmMenu();
        menu.lstChapter->setCurrentRow(2);
        menu.lstLesson->setCurrentRow(0);
        ScopedLessonRegistration practice(engine().gCatalogTitle(3, 1), [] {
            engine().gProblemsAttempted = 4;
            engine().gProblemsCorrect = 3;
            engine().gRerunLesson = 0;
        });
        StartLesson();
    }
};

// Which of the signed-in student's parts the menu shows: the name, the
// passing percent and the legend of the progress marks.
std::array<bool, 3> studentShown(const MenuWindow& menu)
{
    return {menu.lblStudent->isVisible(), menu.lblTestPassPercent->isVisible(), menu.picLegend->isVisible()};
}
constexpr std::array<bool, 3> kShown{true, true, true}, kNotShown{false, false, false};

// Whether any pixel of the row's cell in the lesson progress column has the colour.
bool rowHasColour(const Surface& s, int row, Colour c)
{
    const int top = static_cast<int>(s.toPixelY(row - 1)), bottom = static_cast<int>(s.toPixelY(row));
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < s.bufferWidth(); ++x)
            if (s.pixel(x, y) == c)
                return true;
    return false;
}

TEST_F(MenuMarksTest, PractiseAndSeeTheMarkOnTheMenu)
{
    write("STUDENTS.DAT", MakeStudentRecord("Dana", 1) + MakeStudentRecord("Eli", 2));
    // An older lesson test of unit 3, entry 2, passed.
    write("RECORDS.DAT", std::string("K1") + "99" + "01" + "010209" + "03" + "52" + "005" + "005" + "004");
    setModalHandler([](QDialog& d) {
        if (auto* w = dynamic_cast<LoginWindow*>(&d)) {
            w->show();
            w->lstStudents->setCurrentRow(0);
            emit w->lstStudents->itemClicked(w->lstStudents->item(0));
            w->grab().save(testOutputDir() + "/records_sign_in.png");
            w->cmdLogin->click();
        }
    });
    MenuWindow& menu = frmMenu();
    EXPECT_EQ(1, engine().gStudentNum);
    menu.show();

    practise();

    EXPECT_EQ(ProgressMark::Worked, LessonProgressMark(3, 1));
    EXPECT_EQ(ProgressMark::Passed, LessonProgressMark(3, 2));
    EXPECT_EQ(50u, read("RECORDS.DAT").size());
    const Surface& marks = *menu.picProgress2;
    EXPECT_TRUE(rowHasColour(marks, 1, 0x0000FF)) << "red W beside the first lesson";
    EXPECT_TRUE(rowHasColour(marks, 2, 0xFF0000)) << "blue check beside the second";
    EXPECT_FALSE(rowHasColour(marks, 3, 0x0000FF));
    menu.grab().save(testOutputDir() + "/records_menu_marks.png");
}

// What each modal window of the run does, in the order they open.
class RosterSessionTest : public MenuMarksTest {
protected:
    using Step = std::function<void(QDialog&)>;
    void SetUp() override
    {
        MenuMarksTest::SetUp();
        setModalHandler([this](QDialog& d) {
            ASSERT_FALSE(steps.empty()) << "a window not expected: " << d.windowTitle().toStdString();
            const Step step = steps.front();
            steps.pop_front();
            step(d);
        });
    }
    static Step signIn(const QString& name)
    {
        return [name](QDialog& d) {
            auto* w = dynamic_cast<LoginWindow*>(&d);
            ASSERT_TRUE(w) << "not the sign-in: " << d.windowTitle().toStdString();
            const int row = FindNameRow(w->lstStudents, name);
            ASSERT_GE(row, 0) << name.toStdString();
            w->lstStudents->setCurrentRow(row);
            emit w->lstStudents->itemClicked(w->lstStudents->item(row));
            w->cmdLogin->click();
        };
    }
    static Step skipSignIn()
    {
        return [](QDialog& d) {
            auto* w = dynamic_cast<LoginWindow*>(&d);
            ASSERT_TRUE(w) << "not the sign-in: " << d.windowTitle().toStdString();
            EXPECT_EQ(0, w->lstStudents->count());
            w->cmdSkip->click();
        };
    }
    static Step roster(std::function<void(RosterWindow&)> act)
    {
        return [act](QDialog& d) {
            auto* w = dynamic_cast<RosterWindow*>(&d);
            ASSERT_TRUE(w) << "not the roster window: " << d.windowTitle().toStdString();
            if (act)
                act(*w);
            w->cmdMenu_Click();
        };
    }
    static Step typeName(const QString& name)
    {
        return [name](QDialog& d) {
            auto* w = dynamic_cast<AddStudentDialog*>(&d);
            ASSERT_TRUE(w) << "not the name dialog: " << d.windowTitle().toStdString();
            w->txtName->setText(name);
            w->cmdOK_Click();
        };
    }
    std::deque<Step> steps;
};

// Runs `then` once, as soon as events are served after the first paint of
// the menu's client area.
class FirstMenuPaint : public QObject {
public:
    explicit FirstMenuPaint(std::function<void()> then) : then_(std::move(then)) { qApp->installEventFilter(this); }
    ~FirstMenuPaint() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (then_ && event->type() == QEvent::Paint && frmMenuBuilt() && watched == frmMenu().form)
            QTimer::singleShot(0, std::exchange(then_, {}));
        return false;
    }

private:
    std::function<void()> then_;
};

// Another copy holds RECORDS.DAT while a student signs in. The menu's
// start-up waits for it with the menu on screen, painted, under the busy
// pointer; the screen checks wait with it (their messages would open under
// the wait's hold). When the lock goes, the menu shows the student's name
// and marks.
TEST_F(RosterSessionTest, WhileTheRecordsAreLockedTheMenuWaitsOnScreenThenShowsTheMarks)
{
    recordsRetryPolicy().limitSeconds = 30;
    setScreenOverride({96L, 800, std::nullopt});  // a screen that the checks warn about
    write("STUDENTS.DAT", MakeStudentRecord("Alice", 1));
    // A lesson test of unit 3, entry 2, passed.
    write("RECORDS.DAT", std::string("K1") + "99" + "01" + "010209" + "03" + "52" + "005" + "005" + "004");
    const auto screenWarnings = [this] {
        return std::count_if(dialogs.shown.begin(), dialogs.shown.end(), [](const ScriptedDialogs::Shown& s) {
            return s.title == QStringLiteral("Screen Resolution Problem");
        });
    };
    std::unique_ptr<HeldLock> lock;
    bool visible = false, busy = false, painted = false;
    long warningsWhileWaiting = -1;
    // The lock goes once the menu has been painted under it, or (the menu
    // never painted) much later.
    const FirstMenuPaint paint([&] {
        if (!lock)
            return;
        MenuWindow& menu = frmMenu();
        visible = menu.isVisible();
        busy = dialogs.waitCursor;
        const QImage onScreen = menu.screen()->grabWindow(menu.winId()).toImage();
        painted = onScreen.pixelColor(menu.form->mapTo(&menu, QPoint(8, 8))) == QColor(toRgb(0x663300));
        warningsWhileWaiting = screenWarnings();
        onScreen.save(testOutputDir() + "/records_menu_waiting_for_records.png");
        lock.reset();
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&] { lock.reset(); });
    steps = {[&](QDialog& d) {
        lock = std::make_unique<HeldLock>(path("RECORDS.DAT"), F_WRLCK);
        giveUp.start(10000);
        signIn(QStringLiteral("Alice"))(d);
    }};

    MenuWindow& menu = frmMenu();
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(visible) << "no window on screen while the menu's start-up waits";
    EXPECT_TRUE(painted);
    EXPECT_TRUE(busy);
    EXPECT_EQ(0, warningsWhileWaiting);
    EXPECT_FALSE(dialogs.waitCursor);
    menu.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(1, screenWarnings()) << "the screen checks run once the start-up is over";
    EXPECT_EQ(kShown, studentShown(menu));
    EXPECT_TRUE(menu.lblStudent->text().contains(QStringLiteral("Alice")));
    EXPECT_EQ(ProgressMark::Passed, LessonProgressMark(3, 2));
    menu.lstChapter->setCurrentRow(2);
    EXPECT_TRUE(rowHasColour(*menu.picProgress2, 2, 0xFF0000)) << "blue check beside the second lesson";
    menu.grab().save(testOutputDir() + "/records_menu_after_records_wait.png");
}

// Alice signs in and practises; her name is deleted (or the whole list
// cleared) while she is signed in; more practice; Bob is added and gets her
// number. Her session ends with the deletion: the sign-in asks who signs in,
// as at start-up, and no record of hers, old or new, reaches Bob.
TEST_F(RosterSessionTest, ADeletedStudentsNumberPassesNoWorkToTheNextStudent)
{
    for (const bool clearAll : {false, true}) {
        SCOPED_TRACE(clearAll ? "the list cleared" : "the student deleted");
        write("STUDENTS.DAT", MakeStudentRecord("Alice", 1));
        write("RECORDS.DAT", "");
        steps = {signIn(QStringLiteral("Alice"))};
        MenuWindow& menu = frmMenu();
        menu.show();
        EXPECT_EQ(kShown, studentShown(menu));
        practise();
        ASSERT_EQ(25u, read("RECORDS.DAT").size());
        EXPECT_EQ(ProgressMark::Worked, LessonProgressMark(3, 1));

        dialogs.answers = {MsgResult::Yes};
        steps = {roster([clearAll](RosterWindow& w) {
                     if (clearAll) {
                         w.EraseAllStudents();
                         return;
                     }
                     w.lstStudents->setCurrentRow(FindNameRow(w.lstStudents, QStringLiteral("Alice")));
                     w.DeleteStudent();
                 }),
                 // The list is empty: as at start-up, names may be added before anyone signs in.
                 roster({}),
                 [&menu](QDialog& d) {
                     EXPECT_EQ(kNotShown, studentShown(menu)) << "the menu shows a student while the sign-in asks";
                     skipSignIn()(d);
                 }};
        menu.mnuRecordsStudents->trigger();
        EXPECT_TRUE(steps.empty()) << "the sign-in asked who signs in";
        EXPECT_EQ("", engine().gStudentName);
        EXPECT_EQ(kNotShown, studentShown(menu));
        EXPECT_EQ(ProgressMark::None, LessonProgressMark(3, 1));
        EXPECT_EQ("", read("RECORDS.DAT"));

        practise();
        EXPECT_EQ("", read("RECORDS.DAT")) << "no record for a number that is not on the roster";

        steps = {roster([](RosterWindow& w) { w.AddStudent(); }), typeName(QStringLiteral("Bob"))};
        menu.mnuRecordsStudents->trigger();
        EXPECT_TRUE(steps.empty());
        EXPECT_EQ(MakeStudentRecord("Bob", 1), read("STUDENTS.DAT"));

        // The next start: Bob has neither a record nor a mark.
        unloadFrmMenu();
        resetRecordsState();
        setRecordDateSource([] { return QDate(2009, 3, 4); });
        steps = {signIn(QStringLiteral("Bob"))};
        MenuWindow& next = frmMenu();
        next.show();
        next.lstChapter->setCurrentRow(2);
        EXPECT_EQ(1, engine().gStudentNum);
        EXPECT_EQ(ProgressMark::None, LessonProgressMark(3, 1));
        EXPECT_FALSE(rowHasColour(*next.picProgress2, 1, 0x0000FF)) << "no W beside Hourly Pay";
        EXPECT_EQ("", read("RECORDS.DAT"));
        unloadFrmMenu();
        resetRecordsState();
        setRecordDateSource([] { return QDate(2009, 3, 4); });
    }
}

// The teacher corrects the signed-in student's name: the student stays
// signed in under the new name, the menu behind the roster window shows it at
// once, and the work goes on being saved.
TEST_F(RosterSessionTest, CorrectingTheSignedInStudentsNameKeepsTheirWorkSaved)
{
    write("STUDENTS.DAT", MakeStudentRecord("Alice", 1) + MakeStudentRecord("Bob", 2));
    write("RECORDS.DAT", "");
    steps = {signIn(QStringLiteral("Alice"))};
    MenuWindow& menu = frmMenu();
    menu.show();
    practise();
    ASSERT_EQ(25u, read("RECORDS.DAT").size());

    steps = {roster([&menu](RosterWindow& w) {
                 w.lstStudents->setCurrentRow(FindNameRow(w.lstStudents, QStringLiteral("Alice")));
                 w.EditStudent();
                 EXPECT_TRUE(menu.lblStudent->isVisible());
                 EXPECT_TRUE(menu.lblStudent->text().contains(QStringLiteral("Alicia")))
                     << "the menu behind the roster window still shows the old name";
             }),
             typeName(QStringLiteral("Alicia"))};
    menu.mnuRecordsStudents->trigger();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(PadString("Alicia", 21), engine().gStudentName);
    EXPECT_EQ(1, engine().gStudentNum);
    EXPECT_TRUE(menu.lblStudent->text().contains(QStringLiteral("Alicia")));
    practise();
    EXPECT_EQ(50u, read("RECORDS.DAT").size());
    EXPECT_TRUE(dialogs.shown.empty());
}

// Once the signed-in student is deleted (or the list cleared), the menu shows
// what it shows after Skip Login, behind the roster window already and until
// someone signs in; the next student then shows, and their work is saved.
TEST_F(RosterSessionTest, TheMenuShowsNoStudentUntilTheNextSignsInAfterADeletion)
{
    for (const bool clearAll : {false, true}) {
        SCOPED_TRACE(clearAll ? "the list cleared" : "the student deleted");
        write("STUDENTS.DAT", MakeStudentRecord("Alice", 1) + MakeStudentRecord("Carol", 2));
        write("RECORDS.DAT", "");
        steps = {signIn(QStringLiteral("Alice"))};
        MenuWindow& menu = frmMenu();
        menu.show();
        ASSERT_EQ(kShown, studentShown(menu));

        dialogs.answers = {MsgResult::Yes};
        steps = {roster([&menu, clearAll](RosterWindow& w) {
            if (clearAll) {
                w.EraseAllStudents();
            } else {
                w.lstStudents->setCurrentRow(FindNameRow(w.lstStudents, QStringLiteral("Alice")));
                w.DeleteStudent();
            }
            EXPECT_EQ(kNotShown, studentShown(menu)) << "the menu behind the roster window shows a student";
            EXPECT_FALSE(menu.mnuRecordsProgress->isEnabled());
        })};
        // A cleared list is empty: Carol is added again before she signs in.
        if (clearAll) {
            steps.push_back(roster([](RosterWindow& w) { w.AddStudent(); }));
            steps.push_back(typeName(QStringLiteral("Carol")));
        }
        steps.push_back([&menu](QDialog& d) {
            EXPECT_EQ(kNotShown, studentShown(menu)) << "the menu shows a student while the sign-in asks";
            EXPECT_FALSE(menu.mnuRecordsProgress->isEnabled());
            menu.grab().save(testOutputDir() + "/records_menu_student_deleted.png");
            signIn(QStringLiteral("Carol"))(d);
        });
        menu.mnuRecordsStudents->trigger();
        EXPECT_TRUE(steps.empty()) << "the sign-in asked who signs in";
        EXPECT_EQ(kShown, studentShown(menu));
        EXPECT_TRUE(menu.lblStudent->text().contains(QStringLiteral("Carol")));
        EXPECT_TRUE(menu.mnuRecordsProgress->isEnabled());

        practise();
        const std::string saved = read("RECORDS.DAT");
        ASSERT_EQ(25u, saved.size()) << "Carol's work is saved";
        EXPECT_EQ(clearAll ? "01" : "02", saved.substr(4, 2));
        unloadFrmMenu();
        resetRecordsState();
        setRecordDateSource([] { return QDate(2009, 3, 4); });
    }
}

// The first start with no student list: the welcome notice and the roster
// window come before the menu has built its controls. Two names added get
// numbers that hold none of an earlier list's records; a mistyped one
// deleted, then the list cleared: each takes the student's records with the
// name, and the menu, once built, shows what Skip Login leaves.
TEST_F(RosterSessionTest, AtTheFirstStartNamesAreDeletedAndClearedBeforeTheMenuIsBuilt)
{
    const auto recordOf = [](int number) {
        return std::string("K1") + "99" + (number < 10 ? "0" : "") + std::to_string(number) + "010209" + "03" + "52" +
               "005" + "005" + "004";
    };
    // Records left by an earlier list at numbers 1 and 2.
    write("RECORDS.DAT", recordOf(1) + recordOf(2));
    dialogs.answers = {MsgResult::Yes, MsgResult::Yes};
    steps = {roster([this, &recordOf](RosterWindow& w) {
                 EXPECT_EQ(nullptr, frmMenu().lstChapter) << "the menu's controls are built before the sign-in";
                 w.AddStudent();
                 w.AddStudent();
                 ASSERT_EQ(MakeStudentRecord("Dana", 3) + MakeStudentRecord("Eli", 4), read("STUDENTS.DAT"));
                 // Both practise.
                 write("RECORDS.DAT", recordOf(1) + recordOf(2) + recordOf(3) + recordOf(4));
                 w.lstStudents->setCurrentRow(FindNameRow(w.lstStudents, QStringLiteral("Dana")));
                 w.DeleteStudent();
                 EXPECT_EQ(MakeStudentRecord("Eli", 4), read("STUDENTS.DAT"));
                 EXPECT_EQ(recordOf(1) + recordOf(2) + recordOf(4), read("RECORDS.DAT"));
                 EXPECT_EQ(1, w.lstStudents->count());
                 w.EraseAllStudents();
                 EXPECT_EQ("", read("STUDENTS.DAT"));
                 EXPECT_EQ("", read("RECORDS.DAT"));
                 EXPECT_EQ(0, w.lstStudents->count());
             }),
             typeName(QStringLiteral("Dana")), typeName(QStringLiteral("Eli")), skipSignIn()};
    MenuWindow& menu = frmMenu();
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(dialogs.answers.empty()) << "both questions were asked";
    menu.show();
    EXPECT_EQ(kNotShown, studentShown(menu));
    EXPECT_FALSE(menu.mnuRecordsProgress->isEnabled());
    EXPECT_EQ(1, menu.lstChapter->currentRow() + 1);
    EXPECT_GT(menu.lstLesson->count(), 0);
    menu.grab().save(testOutputDir() + "/records_menu_after_first_start_deletions.png");
}

}  // namespace
