#pragma once
#include "lesson_window/markup.h"

namespace corvanta {

// The title of the lesson window while a unit test runs, before its problems.
Text UnitTestWindowTitle(int unit);

// The unit-test driver the dispatcher calls for the "UNIT TEST" entry: at the
// start it asks for the number of problems per lesson, after the last problem
// it shows the results (from which any problem can be reviewed).
void RunUnitTest();

// Create, show modally and unload the unit-test start and results windows.
void ShowFrmChapterTestStart();
void ShowFrmChapterTestResults();

}  // namespace corvanta
