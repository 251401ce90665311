// The shared frame's runs, driven through the Adding lesson: replays, skips,
// the what-next choices and the ways out.
#include "../../support/lesson_harness.h"

#include "../../support/test_support.h"
#include "lesson_flow/lesson_registry.h"
#include "lessons/unit1/Adding_Decimal_Numbers_lesson.h"
#include "shell/dispatcher.h"

using namespace corvanta;
using namespace corvanta::unit1;
using namespace corvanta::lessons::drive;

namespace {

// Runs the adding lesson through the dispatcher's own loop and notes how each run ended, so a test
// can compare the whole chain of replays with one list. The script has to be set up before
// RunActivity, which comes back only after the loop is over.
class LessonFrameTest : public LessonDriveTest {
protected:
    // The dispatcher's loop over one lesson, starting in `section`.
    void RunActivity(int section)
    {
        auto& e = engine();
        e.startActivity(1, 2, 0, false, false);
        e.gSection = section;
        frmQM().show();
        e.gLessonWindowReady = 1;
        // The registration is scoped, so it must stay alive until RunActivityPasses returns, and
        // it uses the same title as gDispatchTitle below. Each pass pushes its own entry and
        // clears gFeedbackChoice first; an option left over from the run before would otherwise be
        // recorded as this run's ending.
        ScopedLessonRegistration counted(kAddingTitle, [this, &e] {
            ++runs;
            modes.push_back(-1);
            e.gFeedbackChoice = 0;
            lessons::RunOnce<AddingLesson>();
            // The dialog's option 0 is recorded as 1 and option 4 as 5. A run that ended without a
            // feedback choice has 0 here and is noted by its lesson mode.
            modes.back() = e.gFeedbackChoice != 0 ? e.gFeedbackChoice : e.gLessonMode;
        });
        e.gDispatchTitle = kAddingTitle;
        RunActivityPasses();
    }

    // What the answer boxes show now.
    static std::vector<QImage> Boxes()
    {
        // Deep copies, since the boxes are painted again by a later run and the pictures are
        // compared after that.
        std::vector<QImage> boxes;
        for (int i = 1; i <= 5; ++i)
            boxes.push_back(frmQM().picAnswer[i]->image().copy());
        return boxes;
    }

    int runs = 0;
    std::vector<int> modes;  // the feedback option each run ended with, else its gLessonMode
};

// Takes the pictures and clicks box 1 within the same wait, whether or not it is the right answer.
// into is held by reference and has to outlive the script.
Step Remember(std::vector<QImage>& into)
{
    return AtAnswer([&into] {
        into = [] {
            std::vector<QImage> b;
            for (int i = 1; i <= 5; ++i)
                b.push_back(frmQM().picAnswer[i]->image().copy());
            return b;
        }();
        frmQM().picAnswer_Click(1);
    });
}

TEST_F(LessonFrameTest, TryAgainReplaysTheBoxesUncountedAndTheExplanationEndsInLeaveLesson)
{
    std::vector<QImage> first, again;
    int pauseCount = 0;
    Autopilot pilot({Remember(first), Feedback(0),  // "Try problem again"
                     Remember(again), Feedback(2),  // "See Explanation of Problem"
                     AtPauseDo([] { frmQM().cmdNavigate_Click(9); }),  // the same explanation again
                     AtPauseDo([&] {
                         ++pauseCount;
                         frmQM().cmdNavigate_Click(6);  // to the end of the explanation
                     }),
                     [] {
                         // "Leave Lesson" at once: a guarded click would be
                         // dropped this soon after the pause began.
                         if (!qobject_cast<CorrectDialog*>(QApplication::activeModalWidget()))
                             return StepResult::NotYet;
                         // Freezes the clock at 5000 and puts the start of the wait at the same
                         // moment, so no time has passed when the option is clicked.
                         setMonotonicSource([] { return 5000.0; });
                         engine().gWaitStartTime = 5000.0;
                         qobject_cast<CorrectDialog*>(QApplication::activeModalWidget())->cmdOption[4]->click();
                         return StepResult::Acted;
                     }});
    RunActivity(3);
    EXPECT_FALSE(pilot.ranOut());
    EXPECT_TRUE(pilot.finished());
    // The feedback option each run ended with; the explanation's replay ends in mode 3.
    EXPECT_EQ(modes, (std::vector<int>{1, 3, 3, 5}));
    EXPECT_EQ(first, again);
    // The problem was answered twice and its explanation run twice, yet it counts as one attempt.
    EXPECT_EQ(engine().gProblemsAttempted, 1);
    EXPECT_EQ(pauseCount, 1);
    EXPECT_EQ(engine().gLeaveLesson, 1);
    EXPECT_EQ(engine().gRerunLesson, 0);
}

TEST_F(LessonFrameTest, AnExampleReplaysBySeedSkipsToItsQuestionAndYesGivesANewOne)
{
    std::vector<int> seeds;
    Autopilot pilot({AtPauseDo([&] {
                         seeds.push_back(engine().gProblemSeed);
                         frmQM().cmdNavigate_Click(8);  // the same example again
                     }),
                     AtPauseDo([&] {
                         seeds.push_back(engine().gProblemSeed);
                         frmQM().cmdNavigate_Click(5);  // to its end: another example?
                     }),
                     AtPauseDo([&] {
                         seeds.push_back(engine().gProblemSeed);
                         frmQM().cmdNavigate_Click(3);  // Return to Menu
                     })});
    // Queued before the run, because the question comes up inside RunActivity when the second step
    // skips to the example's end.
    dialogs.answers.push_back(MsgResult::Yes);
    RunActivity(2);
    EXPECT_TRUE(pilot.finished());
    EXPECT_EQ(modes, (std::vector<int>{4, 4, 4}));
    ASSERT_EQ(seeds.size(), 3u);
    EXPECT_EQ(seeds[0], seeds[1]);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "Would you like to see another example?");
    EXPECT_EQ(engine().gLeaveLesson, 1);
}

TEST_F(LessonFrameTest, TheRulesToggleShowsAFreshProblemAgainAndStillCountsIt)
{
    std::vector<QImage> before, after;
    Autopilot pilot({AtAnswer([&] {
                         // This run ends with no answer given; the boxes are kept to compare with
                         // those of the run that follows.
                         before = Boxes();
                         frmQM().cmdShowRulesandReminders_Click();
                     }),
                     Remember(after), Feedback(4)});
    RunActivity(3);
    EXPECT_TRUE(pilot.finished());
    EXPECT_EQ(modes, (std::vector<int>{2, 5})) << "the toggle ended a mode-2 run; Leave Lesson the next";
    EXPECT_EQ(before, after);
    EXPECT_EQ(engine().gProblemsAttempted, 1);
}

TEST_F(LessonFrameTest, ASectionTabDuringAPauseEndsTheRunAndTheScreensStartAgain)
{
    std::vector<int> screens;
    // Each of the three steps ends a run, hence three modes of 9: the screen button leads to
    // screen 2, the section tab back to screen 1, and the last click leaves.
    Autopilot pilot({AtPauseDo([] { frmQM().picScreenNum_Click(2); }),
                     AtPauseDo([&] {
                         screens.push_back(engine().gScreenNum);
                         frmQM().picNav_Click(1);
                     }),
                     AtPauseDo([&] {
                         screens.push_back(engine().gScreenNum);
                         frmQM().cmdNavigate_Click(3);
                     })});
    RunActivity(1);
    EXPECT_TRUE(pilot.finished());
    EXPECT_EQ(screens, (std::vector<int>{2, 1}));
    EXPECT_EQ(modes, (std::vector<int>{9, 9, 9}));
}

}  // namespace
