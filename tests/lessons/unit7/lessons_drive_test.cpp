// Each unit 7 lesson from the menu through its concept screens, an example,
// three practice problems and a lesson test to its results, then back to the
// menu. Screenshots of the concept screens, the example's pauses and a
// practice problem. The unit 7 test to its results with a reviewed problem.
#include "../../support/lesson_drives.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

class WholeLessonTest : public WholeLessonDrive, public ::testing::WithParamInterface<WholeLessonCase> {};

TEST_P(WholeLessonTest, RunsFromTheMenuToTheTestResultsAndSavesItsRecords)
{
    // The withdrawal explanation is two or three comments.
    const bool withdrawals = std::string(GetParam().title) == "Savings Account Withdrawals";
    DriveWholeLesson(7, GetParam(), withdrawals ? 1 : 12);
}

INSTANTIATE_TEST_SUITE_P(Unit7, WholeLessonTest,
                         ::testing::Values(WholeLessonCase{"Savings Account Deposits", "savings_deposits", 4},
                                           WholeLessonCase{"Savings Account Withdrawals", "savings_withdrawals", 2},
                                           WholeLessonCase{"Passbooks", "passbooks", 2},
                                           WholeLessonCase{"Account Statements", "account_statements", 2},
                                           WholeLessonCase{"Simple Interest", "simple_interest", 3},
                                           WholeLessonCase{"Compound Interest", "compound_interest", 3}),
                         [](const auto& info) { return std::string(info.param.picture); });

using UnitTestDriveTest = UnitTestDrive;

// Problem 5 is the first of Passbooks: its explanation shows the passbook.
TEST_F(UnitTestDriveTest, TwelveProblemsToTheResultsAndAReviewWithExplanation)
{
    DriveUnitTest({.unit = 7, .lessons = 6, .reviewProblem = 5, .minExplanationPauses = 12,
                   .picture = "unit7_test_explanation"});
}

}  // namespace
