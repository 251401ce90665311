// Each unit 3 lesson from the menu through its concept screens, an example,
// three practice problems and a lesson test to its results, then back to the
// menu. Screenshots of the concept screens, the example's pauses and a
// practice problem.
#include "../../support/lesson_drives.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

class WholeLessonTest : public WholeLessonDrive, public ::testing::WithParamInterface<WholeLessonCase> {};

TEST_P(WholeLessonTest, RunsFromTheMenuToTheTestResultsAndSavesItsRecords) { DriveWholeLesson(3, GetParam(), 10); }

INSTANTIATE_TEST_SUITE_P(Unit3, WholeLessonTest,
                         ::testing::Values(WholeLessonCase{"Hourly Pay", "hourly_pay", 2},
                                           WholeLessonCase{"Overtime Pay", "overtime_pay", 2},
                                           WholeLessonCase{"Total Pay", "total_pay", 1},
                                           WholeLessonCase{"Weekly Time Card I", "time_card_1", 1},
                                           WholeLessonCase{"Weekly Time Card II", "time_card_2", 1}),
                         [](const auto& info) { return std::string(info.param.picture); });

}  // namespace
