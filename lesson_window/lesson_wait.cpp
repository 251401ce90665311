#include "lesson_window/lesson_wait.h"

#include "lesson_window/engine_state.h"
#include "platform/clock.h"
#include "platform/event_wait.h"

namespace corvanta {

void ThrowIfLessonEnding()
{
    const auto& e = engine();
    if (e.gLeaveLesson == 1 || e.gRerunLesson == 1)
        throw LessonUnwind{};
}

void LessonPause()
{
    auto& e = engine();
    e.gContinue = 0;
    e.gWaitStartTime = monotonicSeconds();
    waitUntil([&e] { return e.gContinue == 1 || e.gLeaveLesson == 1 || e.gRerunLesson == 1; });
    ThrowIfLessonEnding();
}

void WaitForLessonWindowReady()
{
    waitUntil([] { return engine().gLessonWindowReady == 1; });
}

}  // namespace corvanta
