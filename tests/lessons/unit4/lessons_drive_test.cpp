// Each unit 4 lesson from the menu through its concept screens, an example,
// three practice problems and a lesson test to its results, then back to the
// menu. Screenshots of the concept screens (Salary's notes and fraction), the
// example's pauses and a practice problem.
#include "../../support/lesson_drives.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

class WholeLessonTest : public WholeLessonDrive, public ::testing::WithParamInterface<WholeLessonCase> {};

TEST_P(WholeLessonTest, RunsFromTheMenuToTheTestResultsAndSavesItsRecords) { DriveWholeLesson(4, GetParam(), 10); }

INSTANTIATE_TEST_SUITE_P(Unit4, WholeLessonTest,
                         ::testing::Values(WholeLessonCase{"Salary", "salary", 4},
                                           WholeLessonCase{"Commission", "commission", 2},
                                           WholeLessonCase{"Graduated Commission", "graduated_commission", 2},
                                           WholeLessonCase{"Piecework", "piecework", 1}),
                         [](const auto& info) { return std::string(info.param.picture); });

}  // namespace
