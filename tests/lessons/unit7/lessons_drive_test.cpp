// Each unit 7 lesson from the menu through its concept screens, an example,
// three practice problems and a lesson test to its results, then back to the
// menu. Screenshots of the concept screens, the example's pauses and a
// practice problem.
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
                                           WholeLessonCase{"Savings Account Withdrawals", "savings_withdrawals", 2}),
                         [](const auto& info) { return std::string(info.param.picture); });

}  // namespace
