// Drives the demonstration lesson, a small lesson on the real lesson frame,
// headless through the dispatcher's own passes: practice, examples,
// explanations and their option buttons, a lesson test, a unit test and the
// ways out. An autopilot timer plays the student: it fires inside the
// lesson's waits and the modal windows' loops, and does the next scripted
// step once its situation has really come: the lesson inside an answer wait
// or a pause with nothing on top of it and nothing pending, or the named
// window open with the control enabled. A step that cannot act while the
// lesson waits for it stops the script and the lesson is left, so a broken
// flow fails, never hangs.
#include "demo_lesson.h"
#include "../support/lesson_harness.h"
#include "lesson_flow/lesson_test_windows.h"
#include "lesson_flow/unit_test_windows.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_dialogs.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "records/activity_record.h"
#include "drawing/anim_pacing.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "../support/panel_reader.h"
#include "../support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>

using namespace corvanta;

namespace {

using Step = std::function<bool()>;  // true once it has acted

bool nothingPending()
{
    const auto& e = engine();
    return !QApplication::activeModalWidget() && e.gDelaying == 0 && e.gLeaveLesson == 0 && e.gRerunLesson == 0;
}

bool inPause() { return lessons::drive::AtPause() && nothingPending(); }

bool inAnswerWait() { return lessons::drive::AtAnswerWait() && nothingPending(); }

// The lesson waits for the student: in an answer wait or a pause with nothing
// pending, or with a modal window open. It cannot go on by itself from here.
bool waitsForTheStudent()
{
    return (QApplication::activeModalWidget() && engine().gDelaying == 0) || inPause() || inAnswerWait();
}

class Autopilot {
public:
    // A step that has not acted `stepLimitMs` after the lesson came to wait
    // for it stops the script. The lesson's own work before that wait counts
    // for nothing, however slowly a busy machine does it.
    explicit Autopilot(std::deque<Step> steps, int stepLimitMs = 10000)
        : steps_(std::move(steps)), count_(static_cast<int>(steps_.size())), limitMs_(stepLimitMs)
    {
        lessons::drive::ScriptLoopLevel() = QThread::currentThread()->loopLevel();
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }
    // Every step acted.
    bool finished() const { return steps_.empty() && stuckAt_ == 0; }
    bool ranOut() const { return ranOut_; }
    // The step (from 1) that could not act in time; 0 when none.
    int stuckAt() const { return stuckAt_; }
    // How long the lesson had waited for that step when the script stopped.
    qint64 stuckAfterMs() const { return stuckAfterMs_; }

private:
    void tick()
    {
        if (!steps_.empty()) {
            if (engine().gDelaying == 0 && steps_.front()()) {
                steps_.pop_front();
                waiting_.invalidate();
                return;
            }
            // Still on its way to the step's situation: not stuck yet.
            if (!waitsForTheStudent()) {
                waiting_.invalidate();
                return;
            }
            if (!waiting_.isValid())
                waiting_.start();
            if (waiting_.elapsed() <= limitMs_)
                return;
            stuckAt_ = count_ - static_cast<int>(steps_.size()) + 1;
            stuckAfterMs_ = waiting_.elapsed();
            steps_.clear();
        }
        unwind();
    }

    // The script is over or stuck but the lesson still waits: leave, so a
    // broken flow fails the test instead of hanging it.
    void unwind()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !inPause() && !inAnswerWait())
            return;
        ranOut_ = true;
        if (!unwinding_.isValid())
            unwinding_.start();
        if (unwinding_.elapsed() > kUnwindLimitMs) {
            // Nothing can end the lesson from here; a hang would only stall the run.
            std::fprintf(stderr, "lesson flow drive: the lesson cannot be left; stopping\n");
            std::abort();
        }
        if (modal)
            modal->close();
        else
            engine().gLeaveLesson = 1;
    }

    static constexpr int kUnwindLimitMs = 10000;
    std::deque<Step> steps_;
    const int count_;
    const int limitMs_;
    QTimer timer_;
    QElapsedTimer waiting_;  // since the lesson came to wait for the front step
    QElapsedTimer unwinding_;
    bool ranOut_ = false;
    int stuckAt_ = 0;
    qint64 stuckAfterMs_ = 0;
};

// The named window when it is the open modal one.
QWidget* modalNamed(const char* name)
{
    QWidget* m = QApplication::activeModalWidget();
    return m && m->isVisible() && m->objectName() == QLatin1String(name) ? m : nullptr;
}

bool clickable(const QAbstractButton* button, const QWidget* window)
{
    return button && button->isEnabled() && button->isVisibleTo(window);
}

Step answer(bool right)
{
    return [right] {
        if (!inAnswerWait())
            return false;
        const demo::Shown& s = demo::shownRuns().back();
        int box = 1;
        while (box <= 5 && (s.order[box] == s.correct) != right)
            ++box;
        engine().gAnswerChoice = box;
        return true;
    };
}

Step continuePause()
{
    return [] {
        if (!inPause())
            return false;
        engine().gContinue = 1;
        return true;
    };
}

Step leaveAtPause()
{
    return [] {
        if (!inPause())
            return false;
        engine().gLeaveLesson = 1;
        return true;
    };
}

// The feedback dialog answered with "See an example", which the dialog keeps
// hidden: the frame still turns it into a new example.
Step seeAnExample()
{
    return [] {
        auto* dialog = qobject_cast<CorrectDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return false;
        dialog->cmdOption_Click(3);
        return true;
    };
}

// A pause of `mode`: runs `look` first, then clicks navigation button n
// (2 continue, 3 return to the menu, 5 to 10 the options of a solution).
Step button(int n, int mode, std::function<void()> look = {})
{
    return [=] {
        if (!inPause() || engine().gLessonMode != mode || !frmQM().cmdNavigate[static_cast<std::size_t>(n)]->isVisible())
            return false;
        if (look)
            look();
        frmQM().cmdNavigate_Click(n);
        return true;
    };
}

// The answer wait: Return to Menu.
Step leaveAtAnswer()
{
    return [] {
        if (!inAnswerWait())
            return false;
        frmQM().cmdNavigate_Click(3);
        return true;
    };
}

// The feedback dialog: option 0-4; the verdict it showed goes to `seen`.
Step feedback(int option, QString* seen = nullptr)
{
    return [option, seen] {
        auto* dialog = qobject_cast<CorrectDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return false;
        QPushButton* button = dialog->cmdOption[static_cast<std::size_t>(option)];
        if (!clickable(button, dialog))
            return false;
        if (seen)
            *seen = dialog->lblInfo2->isVisibleTo(dialog) ? dialog->lblInfo2->text() : QStringLiteral("(options)");
        button->click();
        return true;
    };
}

// Clicks a control of a window; inspect runs first, while the window is open.
Step click(const char* window, const char* control, std::function<void(QWidget*)> inspect = {})
{
    return [=] {
        QWidget* w = modalNamed(window);
        if (!w)
            return false;
        auto* button = w->findChild<QAbstractButton*>(QLatin1String(control));
        if (!clickable(button, w))
            return false;
        if (inspect)
            inspect(w);
        button->click();
        return true;
    };
}

class LessonFlowDriveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetForTest();
        Dialogs::install(&dialogs);
        demo::shownRuns().clear();
        auto& e = engine();
        e.gUnitNum = 1;
        e.gLessonNum = 2;
        e.gTestPassingPercent = 60;
        e.gMaxCol = 40;  // the right margin the menu's start-up sets
        // Timed pauses take no time and navigation clicks are never too soon.
        setMonotonicSource([] {
            static double t = 1000;
            return t += 1.0;
        });
        StepPacer::setSleeper([](double) {});
        e.startActivity(1, 2, 0, false, false);
        frmQM().show();
        e.gLessonWindowReady = 1;
    }
    void TearDown() override
    {
        StepPacer::setSleeper({});
        setMonotonicSource({});
        unloadFrmQM();
        Dialogs::install(nullptr);
    }

    ScriptedDialogs dialogs;
    demo::DemoRegistration demoLesson;
};

template <typename W>
W* as(QWidget* w)
{
    return static_cast<W*>(w);
}

}  // namespace

TEST_F(LessonFlowDriveTest, PracticeTryAgainExplanationAndADifferentProblem)
{
    auto& e = engine();
    e.gSection = 3;
    QString verdict1, verdict2, verdict3;
    Autopilot pilot({answer(false), feedback(0, &verdict1),  // Try problem again
                     answer(true), feedback(2, &verdict2),   // See Explanation of Problem
                     continuePause(), continuePause(), continuePause(),  // the problem and two steps
                     feedback(1, &verdict3),                             // Try a Different   Problem
                     answer(true), feedback(4)});             // Leave Lesson
    demo::RunActivity();
    ASSERT_TRUE(pilot.finished()) << "stuck at step " << pilot.stuckAt();
    EXPECT_FALSE(pilot.ranOut());

    const auto& runs = demo::shownRuns();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].mode, 2);
    EXPECT_EQ(runs[1].mode, 1);
    EXPECT_EQ(runs[2].mode, 3);
    EXPECT_EQ(runs[3].mode, 2);
    // The same problem in the same boxes for the retry and the explanation.
    EXPECT_EQ(runs[1].choices.cells, runs[0].choices.cells);
    EXPECT_EQ(runs[1].order.cells, runs[0].order.cells);
    EXPECT_EQ(runs[2].amount, runs[0].amount);
    EXPECT_EQ(runs[2].stepsShown, 2);
    EXPECT_FALSE(runs[2].question);
    EXPECT_NE(runs[3].amount, runs[0].amount);
    EXPECT_EQ(verdict1, "Incorrect");
    EXPECT_EQ(verdict2, "Correct");
    EXPECT_EQ(verdict3, "(options)");
    // The retry was judged but not counted.
    EXPECT_EQ(e.gProblemsAttempted, 2);
    EXPECT_EQ(e.gProblemsCorrect, 1);
    EXPECT_EQ(frmQM().lblPracticeResults->text(), " Practice Probs Attempted: 2  Correct: 1 ");
}

TEST_F(LessonFlowDriveTest, LessonTestToResultsReviewAndBack)
{
    auto& e = engine();
    frmQM().picNav_Click(4);
    ASSERT_EQ(e.gLessonTest.Active, 1);
    e.gRerunLesson = 0;
    QString percent, rows, reviewHeading, reviewLetters;
    auto readResults = [&](QWidget* w) {
        auto* r = as<FrmLessonTestResults>(w);
        percent = r->lblPercent->text();
        rows.clear();
        for (int i = 1; i <= 5; ++i)
            rows += r->lblIsCorrect[i]->text() + " ";
    };
    auto readReview = [&](QWidget* w) {
        auto* r = as<FrmTestProbReview>(w);
        reviewHeading = r->lblHeading->text() + " " + r->lblTestProbNo2->text();
        reviewLetters = r->lblCorrectAns2->text() + r->lblYourAns2->text();
    };
    const int sessionsBefore = e.gSessionRecordCount;
    Autopilot pilot({answer(true), answer(true), answer(false), answer(true), answer(true),
                     click("frmLessonTestResults", "cmdReview3", readResults),
                     click("frmTestProbReview", "cmdExplanation", readReview), continuePause(), continuePause(),
                     continuePause(),
                     click("frmLessonTestResults", "cmdContinue"), leaveAtPause()});
    demo::RunActivity();
    ASSERT_TRUE(pilot.finished()) << "stuck at step " << pilot.stuckAt();
    EXPECT_FALSE(pilot.ranOut());

    EXPECT_EQ(percent, "Percent Correct: 80% (4 out of 5)");
    EXPECT_EQ(rows, "Yes Yes No Yes Yes ");
    EXPECT_EQ(reviewHeading, "Lesson Test Problem Review 3");
    EXPECT_EQ(reviewLetters, QString::fromStdString(e.gLessonTestAnswers(3, 1) + e.gLessonTestAnswers(3, 2)));
    const auto& runs = demo::shownRuns();
    ASSERT_EQ(runs.size(), 7u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(runs[static_cast<std::size_t>(i)].mode, 6);
    EXPECT_EQ(runs[5].mode, 7);
    EXPECT_EQ(runs[6].mode, 8);
    EXPECT_EQ(runs[5].choices.cells, runs[2].choices.cells);
    EXPECT_EQ(runs[5].order.cells, runs[2].order.cells);
    EXPECT_EQ(runs[6].amount, runs[2].amount);
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            EXPECT_NE(runs[static_cast<std::size_t>(i)].amount, runs[static_cast<std::size_t>(j)].amount);

    // The test record: lesson + 50, 5 attempted, 4 correct; nothing of the test is left set.
    ASSERT_EQ(e.gSessionRecordCount, sessionsBefore + 1);
    const Text entry = e.gSessionRecords[e.gSessionRecordCount];
    const ParsedRecord saved = ParseActivityRecord(std::string_view(entry).substr(0, kActivityRecordLength));
    EXPECT_TRUE(saved.lessonTest);
    EXPECT_EQ(saved.lesson, 2);
    EXPECT_EQ(saved.attempted, 5);
    EXPECT_EQ(saved.correct, 4);
    EXPECT_EQ(e.gLessonTest.Active, 0);
    EXPECT_EQ(e.gLessonTest.Problem, 0);
    EXPECT_EQ(e.gLessonTest.ReviewProblem, 0);
    EXPECT_EQ(e.gLessonTest.ReviewExplain, 0);
    EXPECT_EQ(e.gLessonMode, 9);
}

TEST_F(LessonFlowDriveTest, UnitTestOverDemonstrationLessonsToItsResults)
{
    auto& e = engine();
    e.startActivity(1, 0, 0, true, false);
    e.gChapterTestType = 1;
    e.gUnitName[1] = "Demonstration Unit";
    e.gEntryCount[1] = 4;  // three lessons and the "Unit Test" entry
    for (int l = 1; l <= 3; ++l)
        e.gCatalogTitle(1, l) = e.gCatalogShortTitle(1, l) = demo::kDemoTitle;
    QString percent, reviewHeading;
    int shownRows = 0;
    auto readResults = [&](QWidget* w) {
        auto* r = as<FrmChapterTestResults>(w);
        percent = r->lblPercent->text();
        shownRows = 0;
        for (int i = 1; i <= 20; ++i)
            shownRows += r->lblIsCorrect[i]->isVisibleTo(r) ? 1 : 0;
    };
    std::deque<Step> steps{click("frmChapterTestStart", "cmdStart"),  // nothing chosen yet: refused
                           click("frmChapterTestStart", "optNumProbs2"), click("frmChapterTestStart", "cmdStart")};
    const bool rights[9] = {true, true, false, true, true, true, false, true, true};
    for (bool right : rights)
        steps.push_back(answer(right));
    steps.push_back(click("frmChapterTestResults", "cmdReview2", readResults));
    steps.push_back(click("frmTestProbReview", "cmdContinue", [&](QWidget* w) {
        reviewHeading = as<FrmTestProbReview>(w)->lblHeading->text();
    }));
    steps.push_back(click("frmChapterTestResults", "cmdContinue"));
    const int sessionsBefore = e.gSessionRecordCount;
    Autopilot pilot(std::move(steps));
    demo::RunActivity();
    ASSERT_TRUE(pilot.finished()) << "stuck at step " << pilot.stuckAt();
    EXPECT_FALSE(pilot.ranOut());

    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown[0].text,
              "You must select the number of problems from each lesson\r\nthat will appear on the test.");
    EXPECT_EQ(e.gUnitTestProblemCount, 9);
    EXPECT_EQ(percent, " Percent Correct: 78% (7 out of 9)");
    EXPECT_EQ(shownRows, 9);
    EXPECT_EQ(reviewHeading, "Unit Test Problem Review");
    const auto& runs = demo::shownRuns();
    ASSERT_EQ(runs.size(), 10u);
    EXPECT_EQ(runs[9].mode, 11);
    EXPECT_EQ(runs[9].choices.cells, runs[1].choices.cells);
    EXPECT_EQ(runs[9].order.cells, runs[1].order.cells);

    ASSERT_EQ(e.gSessionRecordCount, sessionsBefore + 1);
    const ParsedRecord saved =
        ParseActivityRecord(std::string_view(e.gSessionRecords[e.gSessionRecordCount]).substr(0, kActivityRecordLength));
    EXPECT_TRUE(saved.unitTest);
    EXPECT_EQ(saved.attempted, 9);
    EXPECT_EQ(saved.correct, 7);
    EXPECT_EQ(e.gUnitTest.Active, 0);
    EXPECT_EQ(e.gChapterTestStatus, 3);
}

TEST_F(LessonFlowDriveTest, ClosingTheTestWindowsByTheirTitleBar)
{
    auto& e = engine();
    auto closeWindow = [](const char* name) {
        return Step([name] {
            QWidget* w = modalNamed(name);
            if (!w)
                return false;
            w->close();
            return true;
        });
    };
    {
        // The unit-test start window: Cancel.
        e.startActivity(1, 0, 0, true, false);
        e.gChapterTestType = 1;
        e.gEntryCount[1] = 5;
        Autopilot pilot({closeWindow("frmChapterTestStart")});
        demo::RunActivity();
        EXPECT_TRUE(pilot.finished());
        EXPECT_EQ(e.gUnitTest.Active, 0);
        EXPECT_EQ(e.gLeaveLesson, 1);
    }
    {
        // The lesson-test results window: Continue.
        e.gLeaveLesson = 0;
        frmQM().picNav_Click(4);
        e.gRerunLesson = 0;
        Autopilot pilot({answer(true), answer(true), answer(true), answer(true), answer(true),
                         closeWindow("frmLessonTestResults"), leaveAtPause()});
        demo::RunActivity();
        EXPECT_TRUE(pilot.finished());
        EXPECT_EQ(e.gLessonTest.Active, 0);
        EXPECT_EQ(e.gLessonTest.Problem, 0);
        EXPECT_EQ(e.gSection, 1);
    }
}

TEST_F(LessonFlowDriveTest, AScriptThatCannotGoOnStopsAndLeavesTheLesson)
{
    engine().gSection = 3;
    // The feedback dialog opens, but the script waits for a window that never comes.
    Autopilot pilot({answer(true), click("frmNoSuchWindow", "cmdContinue")}, 300);
    demo::RunActivity();
    EXPECT_FALSE(pilot.finished());
    EXPECT_EQ(pilot.stuckAt(), 2);
    EXPECT_TRUE(pilot.ranOut());
    // Stopped by its own limit, once the dialog had waited that long: not by
    // the default one.
    EXPECT_GE(pilot.stuckAfterMs(), 300);
    EXPECT_LT(pilot.stuckAfterMs(), 10000);
    EXPECT_FALSE(inPause() || inAnswerWait());
}

TEST_F(LessonFlowDriveTest, ConceptScreensLeadToExamplesWhoseOptionsReplaySkipAndAskForAnother)
{
    auto& e = engine();
    e.gSection = 1;
    dialogs.answers = {MsgResult::Yes, MsgResult::No};
    std::vector<int> screens;
    Text closing;
    auto screen = [&] { screens.push_back(e.gScreenNum); };
    Autopilot pilot({button(2, 9, screen),
                     button(2, 9,
                            [&] {
                                screen();
                                closing = lessons::reader::PanelText(frmQM().pnlLesson->image(), 3, 1, 32);
                            }),
                     button(8, 4),               // the same example again
                     button(2, 4), button(5, 4),  // its first step, then straight to the question: Yes
                     button(5, 4),                // a new example, skipped at once: No
                     answer(true), seeAnExample(),  // practice, then "See an example"
                     leaveAtPause()});
    demo::RunActivity();
    ASSERT_TRUE(pilot.finished()) << "stuck at step " << pilot.stuckAt();
    EXPECT_FALSE(pilot.ranOut());

    EXPECT_EQ(screens, (std::vector<int>{1, 2}));
    EXPECT_EQ(closing, "Now let's look at some examples.");
    const auto& runs = demo::shownRuns();
    ASSERT_EQ(runs.size(), 5u);
    const int modes[5] = {4, 4, 4, 2, 4};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(runs[i].mode, modes[i]) << i;
    EXPECT_EQ(runs[1].amount, runs[0].amount);  // replayed by its seed
    EXPECT_NE(runs[2].amount, runs[1].amount);  // Yes: a new example
    EXPECT_EQ(runs[0].stepsShown, 0);
    EXPECT_EQ(runs[1].stepsShown, 1);
    EXPECT_EQ(runs[2].stepsShown, 0);
    EXPECT_TRUE(runs[3].question);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    for (const auto& shown : dialogs.shown) {
        EXPECT_EQ(shown.text, "Would you like to see another example?");
        EXPECT_EQ(shown.buttons, MsgButtons::YesNo);
        EXPECT_TRUE(shown.title.isEmpty());
    }
    EXPECT_EQ(e.gLeaveLesson, 1);
}

TEST_F(LessonFlowDriveTest, ExplanationReplaysSkipsToTheOptionsAndLeavingInTheAnswerWaitCountsNothing)
{
    auto& e = engine();
    e.gSection = 3;
    Autopilot pilot({answer(false), feedback(2),          // See Explanation of Problem
                     button(9, 3),                        // the same explanation again
                     button(2, 3), button(6, 3),          // its first step, then straight to the options
                     feedback(0),                         // Try problem again
                     leaveAtAnswer()});
    demo::RunActivity();
    ASSERT_TRUE(pilot.finished()) << "stuck at step " << pilot.stuckAt();
    EXPECT_FALSE(pilot.ranOut());

    const auto& runs = demo::shownRuns();
    ASSERT_EQ(runs.size(), 4u);
    const int modes[4] = {2, 3, 3, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(runs[i].mode, modes[i]) << i;
        EXPECT_EQ(runs[i].amount, runs[0].amount) << i;
    }
    EXPECT_EQ(runs[1].stepsShown, 0);
    EXPECT_EQ(runs[2].stepsShown, 1);
    EXPECT_EQ(runs[3].order.cells, runs[0].order.cells);
    EXPECT_EQ(e.gLeaveLesson, 1);
    EXPECT_EQ(e.gProblemsAttempted, 1);
    EXPECT_EQ(e.gProblemsCorrect, 0);
}

TEST_F(LessonFlowDriveTest, ATestProblemExplanationReplaysAndSkipsToTheResults)
{
    auto& e = engine();
    frmQM().picNav_Click(4);
    e.gRerunLesson = 0;
    int resultsShown = 0;
    auto countResults = [&](QWidget*) { ++resultsShown; };
    Autopilot pilot({answer(true), answer(false), answer(true), answer(true), answer(true),
                     click("frmLessonTestResults", "cmdReview2", countResults),
                     click("frmTestProbReview", "cmdExplanation"),
                     button(10, 8),                 // the explanation again
                     button(2, 8), button(7, 8),    // its first step, then straight to the results
                     click("frmLessonTestResults", "cmdContinue", countResults), leaveAtPause()});
    demo::RunActivity();
    ASSERT_TRUE(pilot.finished()) << "stuck at step " << pilot.stuckAt();
    EXPECT_FALSE(pilot.ranOut());

    EXPECT_EQ(resultsShown, 2);
    const auto& runs = demo::shownRuns();
    ASSERT_EQ(runs.size(), 8u);
    const int modes[8] = {6, 6, 6, 6, 6, 7, 8, 8};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(runs[i].mode, modes[i]) << i;
    EXPECT_EQ(runs[5].order.cells, runs[1].order.cells);
    EXPECT_EQ(runs[6].amount, runs[1].amount);
    EXPECT_EQ(runs[7].amount, runs[1].amount);
    EXPECT_EQ(runs[6].stepsShown, 0);
    EXPECT_EQ(runs[7].stepsShown, 1);
    EXPECT_EQ(e.gLessonMode, 9);
    EXPECT_EQ(e.gLessonTest.Active, 0);
}

TEST_F(LessonFlowDriveTest, AScreenOutsideTheLessonEndsTheProgramNamingTheLessonAndThePlace)
{
    auto& e = engine();
    e.gSection = 1;
    e.gScreenNum = 3;  // the demonstration lesson has two
    try {
        demo::RunActivity();
        FAIL() << "no fatal end";
    } catch (const FatalEndError& end) {
        EXPECT_TRUE(end.message.startsWith(QLatin1String(demo::kDemoTitle))) << end.message.toStdString();
        EXPECT_EQ(end.where.rfind("lesson_frame.cpp:", 0), 0u) << end.where;
    }
}

TEST_F(LessonFlowDriveTest, DiagnosticItemsAreAskedOneARunAndRecordedWithoutFeedback)
{
    auto& e = engine();
    e.gDiagnostic.Active = 1;
    e.gDiagnosticState = 1;
    e.gDiagnostic.Problem = 1;
    e.gDiagnosticCount = 2;
    for (int item = 1; item <= 2; ++item) {
        e.gDiagnosticTable(item, 1) = demo::kDemoTitle;
        e.gDiagnosticTable(item, 2) = std::to_string(100 * item);
    }
    dialogs.answers.push_back(MsgResult::Yes);  // "Do you want to end the test?"
    Autopilot pilot({answer(true), leaveAtAnswer()});
    demo::RunActivity();
    ASSERT_TRUE(pilot.finished()) << "stuck at step " << pilot.stuckAt();
    EXPECT_FALSE(pilot.ranOut());

    const auto& runs = demo::shownRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].mode, 13);
    EXPECT_EQ(runs[1].mode, 13);
    EXPECT_NE(runs[0].amount, runs[1].amount);  // each item from its own seed
    EXPECT_EQ(e.gDiagnosticTable(1, 3), e.gDiagnosticTable(1, 4));  // answered right, no feedback dialog
    EXPECT_FALSE(e.gDiagnosticTable(1, 3).empty());
    EXPECT_EQ(e.gLeaveLesson, 1);
}

TEST_F(LessonFlowDriveTest, ALessonsOwnBoxesStandInForTheAnswerStepsAndAreJudged)
{
    auto& e = engine();
    demo::DemoRegistration twoBoxes(true);
    e.gSection = 3;
    std::vector<bool> visible;
    QString verdict1, verdict2;
    auto look = [&] {
        for (int box = 1; box <= 5; ++box)
            visible.push_back(frmQM().picAnswer[box]->isVisible());
    };
    Autopilot pilot({[&] {
                         if (!inAnswerWait())
                             return false;
                         look();
                         frmQM().picAnswer_Click(2);
                         return true;
                     },
                     feedback(0, &verdict1),  // Try problem again
                     answer(true), feedback(4, &verdict2)});
    demo::RunActivity();
    ASSERT_TRUE(pilot.finished()) << "stuck at step " << pilot.stuckAt();

    EXPECT_EQ(visible, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(verdict1, "Incorrect");
    EXPECT_EQ(verdict2, "Correct");
    const auto& runs = demo::shownRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].choices[1], "Agree");
    EXPECT_EQ(runs[1].order.cells, runs[0].order.cells);
}
