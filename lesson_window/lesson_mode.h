#pragma once

namespace corvanta {

// What one run of a lesson shows: the values of gLessonMode.
enum class LessonMode : int {
    TryAgain = 1,               // the same practice problem again (not counted)
    Practice = 2,               // a new practice problem
    Explanation = 3,            // the explanation of the practice problem just tried
    Example = 4,
    LeaveLesson = 5,            // never a run's mode: the number of the feedback dialog's Leave Lesson
    LessonTest = 6,
    LessonTestReview = 7,
    LessonTestExplanation = 8,
    ConceptScreens = 9,
    UnitTest = 10,
    UnitTestReview = 11,
    UnitTestExplanation = 12,
    Diagnostic = 13,
};

// The feedback dialog's five options, which it leaves in gFeedbackChoice.
enum class ResultOption : int {
    TryAgain = 1,
    DifferentProblem = 2,
    Explanation = 3,
    Example = 4,
    LeaveLesson = 5,
};

// The lesson window's section tabs (gSection); 5 and 6 are the unit test and
// the diagnostic test, which have no tab.
enum class Section : int {
    ConceptScreens = 1,
    Examples = 2,
    Practice = 3,
    LessonTest = 4,
    UnitTest = 5,
    Diagnostic = 6,
};

// The run's mode, and its kinds: a question answered in the boxes, a worked
// solution with its pauses, the concept screens. None of them holds for a
// value outside 1 to 13 or for 5.
LessonMode CurrentLessonMode();
bool AsksForAnswer(LessonMode mode);
bool ShowsWorkedSolution(LessonMode mode);
bool ShowsConceptScreens(LessonMode mode);

}  // namespace corvanta
