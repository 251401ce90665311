// Each unit 8 lesson from the menu through its concept screens, an example,
// three practice problems and a lesson test to its results, then back to the
// menu; screenshots of the concept screens, the example's pauses and a
// practice problem. The unit 8 test to its results with a reviewed problem.
#include "../../support/lesson_drives.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

class WholeLessonTest : public WholeLessonDrive, public ::testing::WithParamInterface<WholeLessonCase> {};

TEST_P(WholeLessonTest, RunsFromTheMenuToTheTestResultsAndSavesItsRecords) { DriveWholeLesson(8, GetParam(), 3); }

INSTANTIATE_TEST_SUITE_P(Unit8, WholeLessonTest,
                         ::testing::Values(WholeLessonCase{"Sales Tax", "sales_tax", 4},
                                           WholeLessonCase{"Total Purchase Price", "total_purchase_price", 2},
                                           WholeLessonCase{"Unit Pricing", "unit_pricing", 3},
                                           WholeLessonCase{"Finding the Better Buy", "better_buy", 2},
                                           WholeLessonCase{"Coupons and Rebates", "coupons", 3},
                                           WholeLessonCase{"Markdown", "markdown", 3},
                                           WholeLessonCase{"Sale Price", "sale_price", 4}),
                         [](const auto& info) { return std::string(info.param.picture); });

using UnitTestDriveTest = UnitTestDrive;

// Problem 7 is the first of Finding the Better Buy, with its own three boxes.
TEST_F(UnitTestDriveTest, FourteenProblemsToTheResultsAndAReviewWithExplanation)
{
    DriveUnitTest({.unit = 8, .lessons = 7, .reviewProblem = 7, .minExplanationPauses = 5,
                   .picture = "unit8_test_explanation"});
}

}  // namespace
