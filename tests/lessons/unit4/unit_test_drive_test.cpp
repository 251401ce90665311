// The unit 4 test from the menu: two problems of each of the four lessons,
// the results, the review of problem 1 (a Salary problem, four boxes) with its
// explanation, and the record.
#include "../../support/lesson_drives.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

using UnitTestDriveTest = UnitTestDrive;

TEST_F(UnitTestDriveTest, EightProblemsToTheResultsAndAReviewWithExplanation)
{
    DriveUnitTest({.unit = 4, .lessons = 4, .reviewProblem = 1, .minExplanationPauses = 10,
                   .picture = "unit4_test_explanation"});
}

}  // namespace
