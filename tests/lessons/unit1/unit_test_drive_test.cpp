// The unit 1 test from the menu: two problems from each of the six lessons,
// the results, the review of problem 9 (the first Dividing problem: the long
// division, step by step) with its explanation, and the record.
#include "../../support/lesson_drives.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

using UnitTestDriveTest = UnitTestDrive;

TEST_F(UnitTestDriveTest, TwelveProblemsToTheResultsAndAReviewWithExplanation)
{
    DriveUnitTest({.unit = 1, .lessons = 6, .reviewProblem = 9, .minExplanationPauses = 10,
                   .picture = "unit_test_explanation"});
    // As stored: the unit field holds 51.
    ASSERT_GE(engine().gSessionRecordCount, 1);
    EXPECT_NE(Text(engine().gSessionRecords[1]).find("51"), Text::npos);
}

}  // namespace
