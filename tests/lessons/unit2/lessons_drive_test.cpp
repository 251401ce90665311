// Each unit 2 lesson from the menu through its concept screens, an example,
// three practice problems and a lesson test to its results, then back to the
// menu. Screenshots of the concept screens, the example's pauses and a
// practice problem.
#include "../../support/lesson_drives.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

class WholeLessonTest : public WholeLessonDrive, public ::testing::WithParamInterface<WholeLessonCase> {};

TEST_P(WholeLessonTest, RunsFromTheMenuToTheTestResultsAndSavesItsRecords) { DriveWholeLesson(2, GetParam(), 5); }

INSTANTIATE_TEST_SUITE_P(Unit2, WholeLessonTest,
                         ::testing::Values(WholeLessonCase{"Percents and Decimal Numbers", "percents_decimals", 2},
                                           WholeLessonCase{"Using the Percent Equation", "percent_equation", 2},
                                           WholeLessonCase{"Percent Problems Using Proportions", "proportions", 2},
                                           WholeLessonCase{"Word Problems Involving Percent", "word_problems", 4}),
                         [](const auto& info) { return std::string(info.param.picture); });

}  // namespace
