#pragma once
#include <functional>

namespace corvanta {

// Thrown from lesson code after a wait when the student asked to leave the
// lesson or to re-run it; the dispatcher catches it and the run ends there.
// Never thrown through a Qt event handler or a nested loop's exec().
struct LessonUnwind {};

// Throws LessonUnwind when a leave or re-run request is pending.
void ThrowIfLessonEnding();

// Serves events until done() holds. When the lesson window that was loaded
// at the start goes away meanwhile, the lesson cannot go on: LessonUnwind.
void WaitInLessonWindow(const std::function<bool()>& done);

// What ended a lesson pause: a continue (a click on the panel, CONTINUE) or
// one of the option buttons cmdNavigate(5) to (10), named by their captions.
enum class PauseEnd {
    Continue = 0,
    EndExample = 5,
    EndExplanation = 6,
    EndTestExplanation = 7,
    BeginExample = 8,
    BeginExplanation = 9,
    BeginTestExplanation = 10,
};

// A lesson pause: gContinue = 0 and the option flags gNavOption5-10 = 0,
// gWaitStartTime = now (monotonic), then serve events until gContinue = 1 or
// a leave or re-run request is pending (one that is already pending ends the
// wait at once); then ThrowIfLessonEnding(). Returns what ended the pause: an
// option button when one was clicked (8, 9, 10 before 5, 6, 7), or Continue.
PauseEnd LessonPause();

// Serves events until the lesson window reports that it is ready (unwinds
// when the window goes away first).
void WaitForLessonWindowReady();

}  // namespace corvanta
