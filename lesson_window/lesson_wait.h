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

// A lesson pause: gContinue = 0, gWaitStartTime = now (monotonic), then serve
// events until gContinue = 1 or a leave or re-run request is pending (one that
// is already pending ends the wait at once); then ThrowIfLessonEnding().
void LessonPause();

// Serves events until the lesson window reports that it is ready (unwinds
// when the window goes away first).
void WaitForLessonWindowReady();

}  // namespace corvanta
