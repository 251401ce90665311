// The unit 5 test from the menu: two problems of each of the six lessons,
// the results, the review of an Earnings Statement problem with its
// explanation, and the record.
#include "../../support/lesson_drives.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

using Unit5TestDriveTest = UnitTestDrive;

TEST_F(Unit5TestDriveTest, TwelveProblemsToTheResultsAndAReviewWithExplanation)
{
    DriveUnitTest({.unit = 5, .lessons = 6, .reviewProblem = 11, .minExplanationPauses = 10,
                   .picture = "unit5_test_explanation"});
}

}  // namespace
