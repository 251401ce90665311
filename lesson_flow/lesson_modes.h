#pragma once
#include <string>

#include "lesson_window/lesson_mode.h"
#include "lesson_window/problem_seeds.h"

namespace corvanta {

// Called first by every lesson run (after the lesson seeded the generator
// from the clock): turns gSection and the pending option flags into
// gLessonMode 1-13, restarts the generator from the problem's seed, saves the
// practice record when practice was just left, and dresses the section tabs
// and the practice and test labels of the lesson window.
void LessonModeSetup();

// The practice label's caption from the two practice counters.
std::string PracticeResultsCaption();

}  // namespace corvanta
