// Lesson modes and problem seeds: the section and flags to mode table, seed
// replay, the practice label and the rules-button replay.
#include "lesson_flow/lesson_modes.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "../support/test_support.h"

#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>
#include <set>

using namespace corvanta;

namespace {

// Each test sets the engine's section, flags and stored seeds by hand, calls LessonModeSetup, and
// then checks gLessonMode, gProblemSeed and the numbers the program's generator gives next. Equal
// draws stand for the same problem, so no lesson has to run.
class LessonModesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetForTest();
        // A scripted entropy source: every clock seed differs.
        Random::setEntropySource([n = 0u]() mutable { return 0x1234567u * ++n; });
    }
    void TearDown() override { unloadFrmQM(); }

    // The first draws after the mode setup: what a lesson builds its problem from.
    static std::vector<float> problemDraws()
    {
        // Drawing moves the shared generator on, so call this once straight after LessonModeSetup
        // or UseProblemSeed. A second call in a row would return the next four numbers and match
        // nothing.
        std::vector<float> v;
        for (int i = 0; i < 4; ++i)
            v.push_back(Random::program().next());
        return v;
    }
    static QString practiceLabel() { return frmQM().lblPracticeResults->text(); }
};

}  // namespace

TEST_F(LessonModesTest, SectionZeroShowsTheConceptScreensAndKeepsTheScreen)
{
    auto& e = engine();
    LessonModeSetup();
    EXPECT_EQ(e.gSection, 1);
    EXPECT_EQ(e.gLessonMode, 9);
    EXPECT_EQ(e.gScreenNum, 1);
    // With the section already 1, a further setup must leave the student's screen alone instead of
    // going back to 1.
    e.gScreenNum = 4;
    LessonModeSetup();
    EXPECT_EQ(e.gScreenNum, 4);
    EXPECT_EQ(e.gPrevSectionText, "1");
}

TEST_F(LessonModesTest, PracticeTryAgainAndExplanationRebuildTheSameProblem)
{
    auto& e = engine();
    e.gSection = 3;
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 2);
    EXPECT_EQ(practiceLabel(), " Practice Probs Attempted: 0  Correct: 0 ");
    const int seed = e.gProblemSeed;
    const auto first = problemDraws();
    e.gProblemsAttempted = 3;
    e.gProblemsCorrect = 2;
    // Without this, gTryAgain would give mode 2 again, as in the rules-button test below; once it
    // is 0, the same flag gives mode 1.
    e.gPracticeReplayMode = 0;  // the problem was answered

    e.gTryAgain = 1;
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 1);
    EXPECT_EQ(e.gProblemSeed, seed);
    EXPECT_EQ(problemDraws(), first);
    EXPECT_EQ(e.gTryAgain, 0);
    EXPECT_EQ(practiceLabel(), " Practice Probs Attempted: 3  Correct: 2 ");

    e.gExplainProblem = 1;
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 3);
    EXPECT_EQ(problemDraws(), first);
    // The test does not show the form, so isVisible would be false whatever the label's state;
    // isVisibleTo asks for the label's own state.
    EXPECT_FALSE(frmQM().lblPracticeResults->isVisibleTo(frmQM().form));

    // No flag is set here, so mode 2 with a new seed also proves that the previous setup used up
    // gExplainProblem.
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 2);
    EXPECT_NE(e.gProblemSeed, seed);
}

TEST_F(LessonModesTest, ExamplesDrawNewSeedsUnlessReplayed)
{
    auto& e = engine();
    e.gSection = 2;
    LessonModeSetup();
    const int first = e.gProblemSeed;
    const auto draws = problemDraws();
    LessonModeSetup();
    EXPECT_NE(e.gProblemSeed, first);
    e.gExampleReplay = 1;
    const int second = e.gProblemSeed;
    // The expected numbers are drawn first by seeding directly. That leaves the generator further
    // on, so the match below holds only if the setup seeds it again.
    const auto secondDraws = [&] {
        UseProblemSeed(second);
        return problemDraws();
    }();
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 4);
    EXPECT_EQ(e.gProblemSeed, second);
    EXPECT_EQ(problemDraws(), secondDraws);
    EXPECT_EQ(e.gExampleReplay, 0);
    UseProblemSeed(first);
    EXPECT_EQ(problemDraws(), draws);
}

TEST_F(LessonModesTest, TestSectionsUseTheirStoredSeeds)
{
    auto& e = engine();
    MakeLessonTestSeeds();
    e.gSection = 4;
    e.gLessonTest.Problem = 3;
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 6);
    const auto problem3 = problemDraws();
    // Problem stays 3 while the review fields are set: a review number takes precedence over the
    // running test, and ReviewExplain then chooses between 8 (explanation) and 7 (review).
    e.gLessonTest.ReviewProblem = 3;
    e.gLessonTest.ReviewExplain = 1;
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 8);
    EXPECT_EQ(problemDraws(), problem3);
    e.gLessonTest.ReviewExplain = 0;
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 7);

    e.gSection = 5;
    // The row is the problem number and column 2 holds its seed as text, so problem 2 must draw
    // exactly what UseProblemSeed(1234) gives.
    e.gUnitTestTable(2, 2) = "1234";
    e.gUnitTestTable(11, 2) = "321";
    e.gUnitTest.Problem = 2;
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 10);
    const auto row2 = problemDraws();
    UseProblemSeed(1234);
    EXPECT_EQ(problemDraws(), row2);
    // Problem is still 2, so drawing from seed 321 shows that the review row is used and not the
    // current one.
    e.gUnitTest.ReviewProblem = 11;
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 11);
    const auto row11 = problemDraws();
    UseProblemSeed(321);
    EXPECT_EQ(problemDraws(), row11);
    e.gUnitTest.ReviewExplain = 1;
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 12);

    e.gSection = 6;
    e.gDiagnostic.Problem = 4;
    e.gDiagnosticTable(4, 2) = "77";
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 13);
    const auto item = problemDraws();
    UseProblemSeed(77);
    EXPECT_EQ(problemDraws(), item);
}

TEST_F(LessonModesTest, ImpossibleStatesStopTheProgram)
{
    auto& e = engine();
    e.gSection = 3;
    e.gTryAgain = 1;
    e.gExplainProblem = 1;
    EXPECT_THROW(LessonModeSetup(), FatalEndError);
    // The reset clears both flags, so the second throw comes from section 7 and not from the
    // contradictory requests above.
    resetForTest();
    engine().gSection = 7;
    EXPECT_THROW(LessonModeSetup(), FatalEndError);
}

TEST_F(LessonModesTest, LeavingPracticeSavesOnceAndZeroesTheCounters)
{
    auto& e = engine();
    e.gSection = 3;
    LessonModeSetup();
    e.gProblemsAttempted = 2;
    e.gProblemsCorrect = 1;
    // Only the section changes; the next setup has to notice that practice was left and turn the
    // counts 2 and 1 into zeros.
    e.gSection = 2;
    LessonModeSetup();
    EXPECT_EQ(e.gProblemsAttempted, 0);
    EXPECT_EQ(e.gProblemsCorrect, 0);
    EXPECT_FALSE(frmQM().lblPracticeResults->isVisibleTo(frmQM().form));
}

TEST_F(LessonModesTest, RulesReplayKeepsAFreshProblemCounted)
{
    // The Rules and Reminders button re-runs with gTryAgain = 1.
    auto& e = engine();
    e.gSection = 3;
    LessonModeSetup();
    const int seed = e.gProblemSeed;
    const auto first = problemDraws();
    e.gTryAgain = 1;  // pressed before the problem was answered
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 2);
    EXPECT_EQ(e.gProblemSeed, seed);
    EXPECT_EQ(problemDraws(), first);

    e.gExplainProblem = 1;
    LessonModeSetup();
    ASSERT_EQ(e.gLessonMode, 3);
    // gExplainProblem was used up by the last setup, so this is not the forbidden pair of flags:
    // the explanation is repeated in mode 3.
    e.gTryAgain = 1;  // pressed during the explanation
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 3);
    EXPECT_EQ(problemDraws(), first);

    // On a concept screen the request must not linger into practice.
    e.gSection = 1;
    e.gTryAgain = 1;
    LessonModeSetup();
    EXPECT_EQ(e.gTryAgain, 0);
    e.gSection = 3;
    LessonModeSetup();
    EXPECT_EQ(e.gLessonMode, 2);

    // In the examples it replays the example on screen.
    e.gSection = 2;
    LessonModeSetup();
    const int example = e.gProblemSeed;
    // In section 2 this flag acts like gExampleReplay: the seed is kept and the flag is cleared.
    e.gTryAgain = 1;
    LessonModeSetup();
    EXPECT_EQ(e.gProblemSeed, example);
    EXPECT_EQ(e.gTryAgain, 0);
}

TEST_F(LessonModesTest, LessonTestSeedsAreDistinctAndClockSeedsDiffer)
{
    // The scripted source would give the same values on every run; without it, the many rounds
    // below try varied seeds.
    Random::setEntropySource({});
    for (int round = 0; round < 500; ++round) {
        MakeLessonTestSeeds();
        // A set drops duplicates, so a size of 5 means that no two problems of the test share a
        // seed.
        std::set<int> seeds;
        for (int i = 1; i <= 5; ++i) {
            EXPECT_GE(engine().gLessonTestSeeds[i], 0);
            EXPECT_LE(engine().gLessonTestSeeds[i], 32766);
            seeds.insert(engine().gLessonTestSeeds[i]);
        }
        EXPECT_EQ(seeds.size(), 5u);
    }
    // Two clock seeds drawn at once differ.
    NewProblemSeed();
    const int a = engine().gProblemSeed;
    // One chance repeat of the first seed is tolerated: five draws with one equal to it count 4
    // and pass, with two equal they count 3 and fail.
    int differing = 0;
    for (int i = 0; i < 5; ++i) {
        NewProblemSeed();
        differing += engine().gProblemSeed != a;
    }
    EXPECT_GE(differing, 4);
}
