// The unit 2 test from the menu: two problems of each of the four lessons,
// the results, the review of problem 7 (the first word problem) with its
// explanation, and the record.
#include "../../support/lesson_drives.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

using UnitTestDriveTest = UnitTestDrive;

TEST_F(UnitTestDriveTest, EightProblemsToTheResultsAndAReviewWithExplanation)
{
    DriveUnitTest({.unit = 2, .lessons = 4, .reviewProblem = 7, .minExplanationPauses = 5,
                   .picture = "unit2_test_explanation"});
}

}  // namespace
