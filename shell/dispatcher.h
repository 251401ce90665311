#pragma once

namespace corvanta {

// Runs the activity chosen in the menu window (a lesson, a unit test, the
// diagnostic test or the developer documentation): shows the lesson window,
// hides the menu, calls the activity's procedure again for as long as it sets
// gRerunLesson to 1, then saves the practice record, redraws the unit's
// progress marks, shows the menu and unloads the lesson window. Returns when
// the student is back at the menu. A call while an activity runs does nothing.
void StartLesson();

// The passes of the running activity, as StartLesson runs them: each pass
// clears the lesson window, chooses the title (gDispatchTitle, or the unit
// test's or the diagnostic test's next problem) and calls its procedure,
// again for as long as the procedure leaves gRerunLesson at 1.
void RunActivityPasses();

// Diagnostics > Diagnostic Test: the diagnostic's start, the test through
// StartLesson when the student goes ahead, and its end.
void RunDiagnosticTest();

// Starts StartLesson from a zero-time single-shot, so that no click handler
// is on the stack while the activity runs; before runs just ahead of it and
// after once it returns.
void PostStartLesson(void (*before)() = nullptr, void (*after)() = nullptr);

// True while StartLesson runs.
bool ActivityRunning();

}  // namespace corvanta
