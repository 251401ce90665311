/*
 * Blocks lesson code while events are served, and turns a closed window or a pending leave or
 * re-run request into a LessonUnwind exception. LessonPause clears its flags, waits through
 * WaitInLessonWindow, then checks for an ending before it reads which option was clicked.
 */
#include "lesson_window/lesson_wait.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "platform/clock.h"
#include "platform/event_wait.h"

#include <utility>

namespace corvanta {
namespace {
// The address comparison also rejects a different window loaded in the meantime.
bool isLoadedWindow(const LessonWindow* window) { return frmQMLoaded() && &frmQM() == window; }
}  // namespace

void ThrowIfLessonEnding()
{
    const auto& e = engine();
    if (e.gLeaveLesson == 1 || e.gRerunLesson == 1)
        throw LessonUnwind{};
}

void WaitInLessonWindow(const std::function<bool()>& done)
{
    const LessonWindow* window = frmQMLoaded() ? &frmQM() : nullptr;
    if (!window) {
        waitUntil(done);
        return;
    }
    // Unloading the window writes its ready flag, which wakes this wait.
    const bool held = waitUntil([&] { return done() || !isLoadedWindow(window); }, window);
    if (!held || !isLoadedWindow(window))
        throw LessonUnwind{};
}

PauseEnd LessonPause()
{
    auto& e = engine();
    // In the order in which the options are acted on when more than one was clicked.
    const std::pair<int*, PauseEnd> options[] = {
        {&e.gNavOption8, PauseEnd::BeginExample},
        {&e.gNavOption9, PauseEnd::BeginExplanation},
        {&e.gNavOption10, PauseEnd::BeginTestExplanation},
        {&e.gNavOption5, PauseEnd::EndExample},
        {&e.gNavOption6, PauseEnd::EndExplanation},
        {&e.gNavOption7, PauseEnd::EndTestExplanation},
    };
    // Clicks left over from before this pause must not decide its result.
    for (const auto& option : options)
        *option.first = 0;
    e.gContinue = 0;
    e.gWaitStartTime = monotonicSeconds();
    // The option flags are not tested here, so an option flag alone does not end the wait.
    WaitInLessonWindow([&e] { return e.gContinue == 1 || e.gLeaveLesson == 1 || e.gRerunLesson == 1; });
    ThrowIfLessonEnding();
    for (const auto& [flag, end] : options)
        if (*flag == -1)
            return end;
    return PauseEnd::Continue;
}

void WaitForLessonWindowReady()
{
    WaitInLessonWindow([] { return engine().gLessonWindowReady == 1; });
}

}  // namespace corvanta
