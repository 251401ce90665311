// Passbooks, Account Statements, Simple Interest and Compound Interest from
// the menu through their concept screens, an example, three practice problems
// and a lesson test to its results, then back to the menu. Screenshots of the
// concept screens, the example's pauses and a practice problem.
#include "../../support/lesson_drives.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

class BalancesAndInterestTest : public WholeLessonDrive, public ::testing::WithParamInterface<WholeLessonCase> {};

TEST_P(BalancesAndInterestTest, RunsFromTheMenuToTheTestResultsAndSavesItsRecords)
{
    DriveWholeLesson(7, GetParam(), 12);
}

INSTANTIATE_TEST_SUITE_P(Unit7, BalancesAndInterestTest,
                         ::testing::Values(WholeLessonCase{"Passbooks", "passbooks", 2},
                                           WholeLessonCase{"Account Statements", "account_statements", 2},
                                           WholeLessonCase{"Simple Interest", "simple_interest", 3},
                                           WholeLessonCase{"Compound Interest", "compound_interest", 3}),
                         [](const auto& info) { return std::string(info.param.picture); });

}  // namespace
