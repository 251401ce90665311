/*
 * Reads the run's mode number from the engine state and sorts modes into three groups that do not
 * overlap; Leave Lesson and unknown numbers belong to none.
 */
#include "lesson_window/lesson_mode.h"

#include "lesson_window/engine_state.h"

namespace corvanta {

// The cast checks nothing, so a number without an enumerator passes through and fails all three
// tests below.
LessonMode CurrentLessonMode() { return static_cast<LessonMode>(engine().gLessonMode); }

bool AsksForAnswer(LessonMode mode)
{
    switch (mode) {
    case LessonMode::TryAgain:
    case LessonMode::Practice:
    case LessonMode::LessonTest:
    case LessonMode::LessonTestReview:
    case LessonMode::UnitTest:
    case LessonMode::UnitTestReview:
    case LessonMode::Diagnostic: return true;
    default: return false;
    }
}

bool ShowsWorkedSolution(LessonMode mode)
{
    return mode == LessonMode::Explanation || mode == LessonMode::Example || mode == LessonMode::LessonTestExplanation ||
           mode == LessonMode::UnitTestExplanation;
}

bool ShowsConceptScreens(LessonMode mode) { return mode == LessonMode::ConceptScreens; }

}  // namespace corvanta
