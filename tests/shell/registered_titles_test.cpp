// The lessons linked into the program against the course tables, both ways:
// every registered title is a lesson of the menu, and every lesson of a unit
// that has any lesson built is registered (a unit is built whole).
#include "../support/test_support.h"
#include "lesson_flow/lesson_registry.h"
#include "lesson_window/engine_state.h"
#include "shell/course_tables.h"

#include <gtest/gtest.h>

#include <map>

using namespace corvanta;

TEST(RegisteredTitles, MatchTheCourseTablesBothWays)
{
    resetForTest();
    LoadPackageData();
    const auto& e = engine();
    // Dispatch key -> unit, for every lesson entry of the menu.
    std::map<Text, int> menu;
    for (int u = 1; u <= e.gUnitCount; ++u)
        for (int k = 1; k < e.gEntryCount[u]; ++k)  // the last entry is the unit test
            menu[UpperCaseTitle(e.gCatalogTitle(u, k))] = u;

    for (const Text& key : RegisteredLessonKeys()) {
        // The documentation and the unit-test driver are activities, not lessons.
        if (key == UpperCaseTitle(kDocumentationTitle) || key == "UNIT TEST")
            continue;
        EXPECT_NE(menu.find(key), menu.end()) << "\"" << key << "\" is registered but is no lesson of the menu";
    }
    for (const auto& [key, unit] : menu)
        EXPECT_TRUE(FindLesson(key)) << "unit " << unit << " has no lesson registered as \"" << key << "\"";
}
