// The unit 3 test from the menu: two problems of each of the five lessons,
// the results, the review of problem 9 (the first Weekly Time Card II
// problem) with its explanation: five days, the week, then the pay.
#include "../../support/lesson_drives.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

using UnitTestDriveTest = UnitTestDrive;

TEST_F(UnitTestDriveTest, TenProblemsToTheResultsAndAReviewWithExplanation)
{
    DriveUnitTest({.unit = 3, .lessons = 5, .reviewProblem = 9, .minExplanationPauses = 60,
                   .picture = "unit3_test_explanation"});
}

}  // namespace
