// Each unit 1 lesson from the menu through its concept screens, an example,
// three practice problems and a lesson test to its results, then back to the
// menu. A screenshot of every pause of the concept screens and the example.
#include "../../support/lesson_drives.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

class WholeLessonTest : public WholeLessonDrive, public ::testing::WithParamInterface<WholeLessonCase> {};

TEST_P(WholeLessonTest, RunsFromTheMenuToTheTestResultsAndSavesItsRecords) { DriveWholeLesson(1, GetParam(), 3); }

INSTANTIATE_TEST_SUITE_P(Unit1, WholeLessonTest,
                         ::testing::Values(WholeLessonCase{"Place Value: Naming Numbers", "place_value", 6},
                                           WholeLessonCase{"Adding Decimal Numbers", "adding", 2},
                                           WholeLessonCase{"Subtracting Decimal Numbers", "subtracting", 2},
                                           WholeLessonCase{"Multiplying Decimal Numbers", "multiplying", 2},
                                           WholeLessonCase{"Dividing Decimal Numbers", "dividing", 2},
                                           WholeLessonCase{"Order of Operations", "order_of_operations", 4}),
                         [](const auto& info) { return std::string(info.param.picture); });

}  // namespace
