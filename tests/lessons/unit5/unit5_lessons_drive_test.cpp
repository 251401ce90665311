// Each unit 5 lesson from the menu through its concept screens, an
// example, three practice problems and a lesson test to its results, then
// back to the menu. Screenshots of the concept screens, the example's pauses
// and a practice problem.
#include "../../support/lesson_drives.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

class Unit5LessonTest : public WholeLessonDrive, public ::testing::WithParamInterface<WholeLessonCase> {};

TEST_P(Unit5LessonTest, RunsFromTheMenuToTheTestResultsAndSavesItsRecords) { DriveWholeLesson(5, GetParam(), 8); }

INSTANTIATE_TEST_SUITE_P(Unit5, Unit5LessonTest,
                         ::testing::Values(WholeLessonCase{"Federal Income Tax", "federal_income_tax", 3},
                                           WholeLessonCase{"State Income Tax", "state_income_tax", 4},
                                           WholeLessonCase{"Social Security Tax", "social_security_tax", 2},
                                           WholeLessonCase{"Graduated State Income Tax",
                                                           "graduated_state_income_tax", 3},
                                           WholeLessonCase{"Group Insurance", "group_insurance", 2},
                                           WholeLessonCase{"Earnings Statement", "earnings_statement", 2}),
                         [](const auto& info) { return std::string(info.param.picture); });

}  // namespace
