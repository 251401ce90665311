/*
 * Drives the lesson window's handlers through clicks, keys and closing, and checks the engine
 * flags they leave behind. Handlers do not run lesson code themselves: they set flags such as
 * gContinue and gLeaveLesson, which a pausing lesson then acts on. The fixture swaps in a hand-set
 * clock and scripted dialogs, so the guard against early clicks and the confirmation questions can
 * be tested without waiting or a user. The demonstration lesson test goes back to the real clock
 * and plays the student from a timer.
 */
#include "demo_lesson.h"
#include "lesson_fixture.h"
#include "lesson_flow/header.h"
#include "lesson_window/lesson_dialogs.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace corvanta;

namespace {
// Sends a left press and release straight to a widget that is clicked by mouse events rather than
// through a button's click(). sendEvent() delivers synchronously, so the flags can be checked as
// soon as this returns.
void click(QWidget* widget)
{
    const QPointF p(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, p, widget->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The released button is named as the cause, but the set of buttons still held is empty.
    QMouseEvent release(QEvent::MouseButtonRelease, p, widget->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

struct Flags {
    int cont, leave, rerun, section, screen, answer;
};
// Returns copies, so a snapshot taken before some clicks does not change along with the engine.
Flags flags()
{
    const EngineState& e = engine();
    return {e.gContinue, e.gLeaveLesson, e.gRerunLesson, e.gSection, e.gScreenNum, e.gAnswerChoice};
}
}  // namespace

class HandlersTest : public LessonPanelTest {
protected:
    void SetUp() override
    {
        LessonPanelTest::SetUp();
        // The window sees the time held in now, which a test moves by hand.
        setMonotonicSource([this] { return now; });
        Dialogs::install(&dialogs);
        // Puts the last wait's start 10 seconds in the past, well beyond the 0.1-second guard, so
        // clicks are accepted unless a test moves these values.
        engine().gWaitStartTime = 0;
        now = 10;
    }
    void TearDown() override
    {
        Dialogs::install(nullptr);
        LessonPanelTest::TearDown();
    }
    double now = 0;
    ScriptedDialogs dialogs;
};

TEST_F(HandlersTest, ClicksSetExactlyTheirFlags)
{
    EngineState& e = engine();
    e.gScreenNum = 3;
    // At the first step, Back goes to the previous screen, here 3 to 2. With the flag at 0, the
    // second click below leaves the screen number at 2.
    e.gAtFirstStep = 1;
    w->cmdNavigate[0]->click();
    EXPECT_EQ(e.gScreenNum, 2);
    EXPECT_EQ(e.gSection, 1);
    EXPECT_EQ(e.gRerunLesson, 1);
    e.gAtFirstStep = 0;
    w->cmdNavigate[0]->click();
    EXPECT_EQ(e.gScreenNum, 2);
    w->cmdNavigate[1]->click();
    EXPECT_EQ(e.gScreenNum, 3);
    w->cmdNavigate[4]->click();
    EXPECT_EQ(e.gScreenNum, 1);

    e.gContinue = 0;
    w->cmdNavigate[2]->click();
    EXPECT_EQ(e.gContinue, 1);
    for (int i = 5; i <= 10; ++i)
        w->cmdNavigate[i]->click();
    // Each of the six options stores -1 when clicked, hence the sum of -6.
    EXPECT_EQ(e.gNavOption5 + e.gNavOption6 + e.gNavOption7 + e.gNavOption8 + e.gNavOption9 + e.gNavOption10, -6);

    // The answer buttons are indexed from 0, so button 2 stores choice 3. The answer pictures are
    // indexed by the choice itself, so picture 5 stores 5.
    w->cmdAnswer[2]->click();
    EXPECT_EQ(e.gAnswerChoice, 3);
    click(w->picAnswer[5]);
    EXPECT_EQ(e.gAnswerChoice, 5);
    e.gContinue = 0;
    click(panel);
    EXPECT_EQ(e.gContinue, 1);
    click(w->picScreenNum[7]);
    EXPECT_EQ(e.gScreenNum, 7);
    // Choosing a section also goes back to its first screen; the 7 set by the click before makes
    // that visible.
    click(w->picNav[3]);
    EXPECT_EQ(e.gSection, 3);
    EXPECT_EQ(e.gScreenNum, 1);

    w->optAnimSpeed[3]->click();
    EXPECT_EQ(e.gAnimSpeed, 3);
    EXPECT_EQ(e.gAnimStepDelay, 0.0);
    w->optAnimSpeed[2]->click();
    EXPECT_EQ(e.gAnimStepDelay, 0.002);

    // No test is running, so leaving needs no confirmation and no dialog may appear.
    w->cmdNavigate[3]->click();
    EXPECT_EQ(e.gLeaveLesson, 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(HandlersTest, BusyAndTooSoonClicksAreDropped)
{
    EngineState& e = engine();
    const Flags before = flags();
    // A delay and an animation each block clicks on their own, so the two flags are raised one
    // after the other.
    e.gDelaying = 1;
    w->cmdNavigate[2]->click();
    click(panel);
    click(w->picNav[2]);
    w->cmdAnswer[0]->click();
    w->optAnimSpeed[3]->click();
    // Qt checks a radio button as soon as it is clicked, before the handler can refuse. The
    // handler has to put the mark back on speed 1, or the buttons would disagree with gAnimSpeed.
    EXPECT_TRUE(w->optAnimSpeed[1]->isChecked());
    e.gDelaying = 0;
    e.gAnimating = 1;
    click(w->picAnswer[1]);
    w->cmdNavigate[3]->click();
    e.gAnimating = 0;
    const Flags after = flags();
    EXPECT_EQ(after.cont, before.cont);
    EXPECT_EQ(after.leave, before.leave);
    EXPECT_EQ(after.section, before.section);
    EXPECT_EQ(after.answer, before.answer);
    EXPECT_EQ(e.gAnimSpeed, 1);

    // Navigation and screen boxes within 0.1 s of a wait's start; the panel still continues.
    e.gWaitStartTime = now - 0.05;
    w->cmdNavigate[2]->click();
    click(w->picScreenNum[4]);
    EXPECT_EQ(e.gContinue, 0);
    EXPECT_EQ(e.gScreenNum, 0);
    click(panel);
    EXPECT_EQ(e.gContinue, 1);
    e.gContinue = 0;
    // Takes the time since the wait began from 0.05 to 0.11 seconds, just past the guard, and the
    // same button now works.
    now += 0.06;
    w->cmdNavigate[2]->click();
    EXPECT_EQ(e.gContinue, 1);
}

TEST_F(HandlersTest, EscDuringALessonTestAsksAndClearsTheTest)
{
    EngineState& e = engine();
    e.gLessonTest.Active = 1;
    e.gLessonTest.Problem = 3;
    e.gNavBarHidden = -1;
    dialogs.answers = {MsgResult::No};
    // The return value is the key left for further handling: Esc comes back as 27 when the student
    // answers No, and as 0 once it has been used to leave.
    EXPECT_EQ(w->Form_KeyPress(27), 27);
    EXPECT_EQ(e.gLessonTest.Active, 1);
    EXPECT_EQ(e.gLeaveLesson, 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "You are doing a Lesson Test.\n\nDo you want to end the test?");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);

    dialogs.answers = {MsgResult::Yes};
    e.gDelaying = 1;  // Esc is not busy-guarded
    EXPECT_EQ(w->Form_KeyPress(27), 0);
    EXPECT_EQ(e.gLeaveLesson, 1);
    EXPECT_EQ(e.gContinue, 1);
    EXPECT_EQ(e.gLessonTest.Active + e.gLessonTest.Problem + e.gUnitTest.Active + e.gChapterTestStatus, 0);
    EXPECT_EQ(e.gNavBarHidden, 0);
    EXPECT_EQ(w->Form_KeyPress('a'), 'a');
}

TEST_F(HandlersTest, LessonTestTabDrawsSeedsAndOtherTabsAskFirst)
{
    EngineState& e = engine();
    click(w->picNav[4]);
    EXPECT_EQ(e.gLessonTest.Active, 1);
    EXPECT_EQ(e.gLessonTest.Problem, 1);
    EXPECT_EQ(e.gSection, 4);
    // Cleared after the test tab was opened, so that a refused change of tab can be seen to
    // request no rerun.
    e.gRerunLesson = 0;
    dialogs.answers = {MsgResult::No};
    click(w->picNav[2]);
    EXPECT_EQ(e.gSection, 4);
    EXPECT_EQ(e.gRerunLesson, 0);
    EXPECT_EQ(e.gLessonTest.Active, 1);

    w->mnuFileReturn->trigger();  // no confirmation from the menu
    // The one dialog counted is the question from the refused tab; the menu added none.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(e.gLessonTest.Active, 0);
    EXPECT_EQ(e.gLeaveLesson, 1);
}

TEST_F(HandlersTest, ClosingByTheTitleBarIsReturnToMenu)
{
    EngineState& e = engine();
    w->show();
    e.gUnitTest.Active = 1;
    dialogs.answers = {MsgResult::No};
    // close() returns false when the window refuses the close event. After No, nothing has
    // changed; after Yes, the window still stays open, but the leave flag is set and the test is
    // cleared.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(e.gLeaveLesson, 0);
    EXPECT_EQ(dialogs.shown.back().text, "You are doing a Unit Test.\n\nDo you want to end the test?");

    dialogs.answers = {MsgResult::Yes};
    EXPECT_FALSE(w->close());  // the dispatcher unloads it when the lesson has ended
    EXPECT_EQ(e.gLeaveLesson, 1);
    EXPECT_EQ(e.gUnitTest.Active, 0);
}

TEST_F(HandlersTest, FeedbackDialogStoresTheChoiceAndClosingIsADifferentProblem)
{
    EngineState& e = engine();
    e.gLessonMode = 0;
    frmCorrectShowVerdict(true);
    EXPECT_EQ(frmCorrect().lblInfo2->text(), "Correct");
    EXPECT_FALSE(frmCorrect().cmdOption[3]->isVisibleTo(&frmCorrect()));
    // Queued before the dialog becomes modal, the click runs inside the dialog's own event loop.
    // Without it frmCorrectShowModal() would wait for a user. Button 4 counts from 0, so the
    // result is 5.
    QTimer::singleShot(0, [] { frmCorrect().cmdOption[4]->click(); });
    EXPECT_EQ(frmCorrectShowModal(), 5);
    EXPECT_FALSE(frmCorrectLoaded());

    e.gLessonMode = 7;
    frmCorrectShowOptionsOnly();
    QTimer::singleShot(0, [] { frmCorrect().close(); });
    EXPECT_EQ(frmCorrectShowModal(), 2);
}

TEST_F(HandlersTest, HeaderResetsTheScreen)
{
    EngineState& e = engine();
    e.gLessonMode = 9;
    // The state is set up to differ from what a fresh heading leaves: buttons shown, a colour
    // other than white, the rules window open. Each check below then shows that Header() did the
    // work.
    e.gScreenNum = 2;
    e.gScreenCount = 6;
    e.gNavBarHidden = -1;
    e.gAnswerParamsSet = 1;
    e.gNonLorixWordWrapReady = -1;
    SetColor(kYellow);
    w->cmdNavigate[2]->show();
    w->cmdShowRulesAndHints->show();
    w->cmdShowRulesAndHints_Click();
    ASSERT_TRUE(frmRulesAndHintsLoaded());
    Header("Hourly Pay");
    EXPECT_EQ(w->windowTitle(), "Hourly Pay");
    EXPECT_EQ(w->lblScreenNumber->text(), "Lesson\nConcept\nScreen\n2 of 6");
    EXPECT_FALSE(w->cmdNavigate[2]->isVisibleTo(w));
    EXPECT_TRUE(w->cmdNavigate[3]->isVisibleTo(w));
    EXPECT_FALSE(w->fraNav->isVisibleTo(w));
    EXPECT_TRUE(w->fraAnimSpeed->isVisibleTo(w));
    EXPECT_FALSE(w->cmdShowRulesAndHints->isVisibleTo(w));
    EXPECT_FALSE(frmRulesAndHintsLoaded());
    EXPECT_EQ(e.gForeColor, kWhite);
    EXPECT_EQ(e.gAnswerParamsSet, 0);
    EXPECT_EQ(e.gNonLorixWordWrapReady, 0);
    // The text cursor stands at the top left of column 1, row 2 in the panel's grid: (1 - 1) * 16
    // + 16 = 16 and (2 - 2) * 25 + 5 = 5.
    EXPECT_EQ(e.gCurX, 16);
    EXPECT_EQ(e.gCurY, 5);

    // No concept screen up yet (a unit test's opening screen): no box.
    e.gScreenNum = 0;
    Header("Unit Test");
    EXPECT_FALSE(w->lblScreenNumber->isVisibleTo(w));

    e.gLessonMode = 2;
    e.gLessonHasRules = -1;
    // With the rules already shown, the button has to offer to hide them.
    e.gRulesShown = -1;
    Header("");
    EXPECT_FALSE(w->fraAnimSpeed->isVisibleTo(w));
    EXPECT_FALSE(w->lblScreenNumber->isVisibleTo(w));
    EXPECT_EQ(w->cmdShowRulesandReminders->text(), "Hide Rules and Reminders");
    EXPECT_TRUE(w->cmdShowRulesandReminders->isVisibleTo(w));
}

TEST_F(HandlersTest, DemonstrationLessonPausesAndReactsToClicks)
{
    // Brings back the real clock: with the fixture's fixed time the 0.15 seconds awaited below
    // would never pass.
    setMonotonicSource({});
    w->show();
    // Continue at the first pause, then Esc at the second, each once its
    // pause has outlived the 0.1-second guard: a loaded machine may reach a
    // pause late, so the student acts on what the lesson shows, not on a fixed time.
    int continued = 0, left = 0;
    QTimer student;
    student.setInterval(5);
    // Runs while the lesson waits in a pause. It does nothing while gContinue is still set or the
    // pause is younger than 0.15 seconds, and the counters let each action happen once.
    QObject::connect(&student, &QTimer::timeout, [&] {
        const auto& e = engine();
        if (e.gContinue != 0 || monotonicSeconds() - e.gWaitStartTime < 0.15)
            return;
        if (demo::stepsDone == 1 && !continued++)
            click(panel);
        else if (demo::stepsDone == 2 && !left++)
            w->Form_KeyPress(27);
    });
    student.start();
    // Esc at the second pause unwinds the lesson, so the runner returns false and stepsDone stays
    // at 2 instead of reaching 3.
    EXPECT_FALSE(demo::RunDemoLesson());
    student.stop();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(demo::stepsDone, 2);
    EXPECT_EQ(engine().gLeaveLesson, 1);
    // The word "pause" is marked yellow in the first line of text, which lies in this strip.
    EXPECT_GT(count(QRect(16, 5, 640, 25), kYellow), 5);

    // A leave request that is already pending ends the next pause at once.
    engine().gLeaveLesson = 1;
    EXPECT_THROW(LessonPause(), LessonUnwind);
}
