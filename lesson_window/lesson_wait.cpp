#include "lesson_window/lesson_wait.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "platform/clock.h"
#include "platform/event_wait.h"

namespace corvanta {
namespace {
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

void LessonPause()
{
    auto& e = engine();
    e.gContinue = 0;
    e.gWaitStartTime = monotonicSeconds();
    WaitInLessonWindow([&e] { return e.gContinue == 1 || e.gLeaveLesson == 1 || e.gRerunLesson == 1; });
    ThrowIfLessonEnding();
}

void WaitForLessonWindowReady()
{
    WaitInLessonWindow([] { return engine().gLessonWindowReady == 1; });
}

}  // namespace corvanta
