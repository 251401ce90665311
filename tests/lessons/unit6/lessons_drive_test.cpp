// The unit 6 lessons from the menu through their concept screens, an
// example, three practice problems and a lesson test to its results, then
// back to the menu; pictures of the concept screens, the example's pauses
// (the deposit ticket, the check, the register, the statement, the
// reconciliation statement) and a practice problem. Then the unit test over
// all five lessons to its results and a review with its explanation.
#include "../../support/lesson_drives.h"

#include "lessons/unit6/Writing_Checks.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

class WholeLessonTest : public WholeLessonDrive, public ::testing::WithParamInterface<WholeLessonCase> {
protected:
    // The checks of the pictures are written in one known year.
    void SetUp() override
    {
        WholeLessonDrive::SetUp();
        unit6::SetCheckCalendarYear(2026);
    }
    void TearDown() override
    {
        unit6::SetCheckCalendarYear(0);
        WholeLessonDrive::TearDown();
    }
};

TEST_P(WholeLessonTest, RunsFromTheMenuToTheTestResultsAndSavesItsRecords) { DriveWholeLesson(6, GetParam(), 1); }

INSTANTIATE_TEST_SUITE_P(Unit6, WholeLessonTest,
                         ::testing::Values(WholeLessonCase{"Checking Account Deposits", "deposits", 4},
                                           WholeLessonCase{"Writing Checks", "checks", 3},
                                           WholeLessonCase{"Check Registers", "register", 3},
                                           WholeLessonCase{"Bank Statements", "statement", 3},
                                           WholeLessonCase{"Reconciling Bank Statements", "reconciling", 5}),
                         [](const auto& info) { return std::string(info.param.picture); });

using UnitTestDriveTest = UnitTestDrive;

TEST_F(UnitTestDriveTest, TenProblemsToTheResultsAndAReviewWithExplanation)
{
    unit6::SetCheckCalendarYear(2026);
    DriveUnitTest({.unit = 6, .lessons = 5, .reviewProblem = 5, .minExplanationPauses = 5,
                   .picture = "unit6_test_review_explanation"});
    unit6::SetCheckCalendarYear(0);
}

}  // namespace
