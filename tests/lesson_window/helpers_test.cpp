/*
 * Checks the small helpers the lessons share, namely random numbers, delays and swaps, and the
 * engine's steps for starting and clearing activities. The random tests seed the program-wide
 * generator themselves, so their results repeat from run to run.
 */
#include "lesson_window/engine_state.h"
#include "lesson_window/helpers.h"
#include "platform/draws.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "../support/test_support.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <map>

using namespace corvanta;

class HelpersTest : public ::testing::Test {
protected:
    void SetUp() override { resetForTest(); }
};

TEST_F(HelpersTest, RandCoversItsRangeInEitherOrder)
{
    std::map<int, int> forward, backward;
    Random::program().seed(7);
    for (int i = 0; i < 20000; ++i)
        ++forward[static_cast<int>(Rand(4, 8))];
    // The same seed for both runs means that swapped bounds must give identical counts, not just
    // similar ones.
    Random::program().seed(7);
    for (int i = 0; i < 20000; ++i)
        ++backward[static_cast<int>(Rand(8, 4))];
    EXPECT_EQ(forward, backward);
    ASSERT_EQ(forward.size(), 5u);
    for (auto [value, count] : forward) {
        EXPECT_GE(value, 4);
        EXPECT_LE(value, 8);
        // 20000 draws over the five values 4 to 8 average 4000 each; a tenth either way is
        // allowed.
        EXPECT_NEAR(count, 4000, 400);
    }
}

TEST_F(HelpersTest, RandOfEqualBoundsStillDraws)
{
    Random::program().seed(3);
    // Even when the result is certain the generator must advance, or the numbers that follow in a
    // seeded sequence would shift.
    const std::uint32_t before = Random::program().state();
    EXPECT_EQ(Rand(3, 3), 3);
    EXPECT_NE(Random::program().state(), before);
    EXPECT_EQ(Rand(-5, -5), -5);
}

TEST_F(HelpersTest, RandRefusesBoundsThatAreNotWhole)
{
    try {
        Rand(1, 2.5);
        FAIL() << "no fatal end";
    } catch (const FatalEndError& e) {
        EXPECT_EQ(e.message, "Parameters for Rand() are not integers");
    }
}

TEST_F(HelpersTest, DelayWaitsAtLeastTheShortestPauseAndFlagsItself)
{
    // Zero and negative requests are raised to the shortest pause of 0.002 seconds.
    for (double asked : {0.0, -1.0, 0.002}) {
        int seenDelaying = -1;
        // Fires while Delay() processes events and records the flag from inside the wait. If no
        // events were handled, the value would stay -1 and the check would fail.
        QTimer::singleShot(0, [&] { seenDelaying = engine().gDelaying; });
        const double start = monotonicSeconds();
        Delay(asked);
        const double took = monotonicSeconds() - start;
        EXPECT_GE(took, 0.002) << asked;
        // Only a wait taken in whole seconds (at least 0.99 s late) or in the
        // wrong unit ends this late; a busy machine's lateness stays far below.
        EXPECT_LT(took, 0.002 + 0.9) << asked;
        EXPECT_EQ(seenDelaying, 1);
        EXPECT_EQ(engine().gDelaying, 0);
    }
}

TEST_F(HelpersTest, SwapExchangesValues)
{
    double a = 1, b = 2;
    Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    std::string s = "x", t = "y";
    SwapStrings(s, t);
    EXPECT_EQ(s, "y");
}

TEST_F(HelpersTest, LifecycleStepsSetTheirValues)
{
    auto& e = engine();
    e.gContinue = 1;
    e.gRerunLesson = 1;
    e.gLeaveLesson = 1;
    e.gAnswerChoice = 3;
    e.initLessonMetrics();
    EXPECT_EQ(e.gContinue, 0);
    EXPECT_EQ(e.gRerunLesson, 0);
    EXPECT_EQ(e.gLeaveLesson, 0);
    EXPECT_EQ(e.gAnswerChoice, 0);
    EXPECT_EQ(e.gColWidth, 16);
    EXPECT_EQ(e.gRowHeight, 25);

    e.gLessonTest.Active = 1;
    e.gLessonTest.Problem = 3;
    e.gUnitTest.ReviewExplain = 1;
    e.gNavBarHidden = -1;
    e.gDiagnostic.Active = 1;
    e.clearTestState();
    EXPECT_EQ(e.gLessonTest.Active, 0);
    EXPECT_EQ(e.gLessonTest.Problem, 0);
    EXPECT_EQ(e.gUnitTest.ReviewExplain, 0);
    // Clearing the test state leaves the navigation bar setting and a running diagnostic test as
    // they were.
    EXPECT_EQ(e.gNavBarHidden, -1);
    EXPECT_EQ(e.gDiagnostic.Active, 1);

    e.startActivity(3, 2, 100, true, false);
    EXPECT_EQ(e.gUnitTest.Active, 1);
    EXPECT_EQ(e.gSection, 0);
    EXPECT_EQ(e.gDiagnosticCount, 30);
    // A row past the end of the table raises an exception instead of reaching other memory.
    EXPECT_THROW(e.gUnitTestTable(31, 1), std::out_of_range);
}
