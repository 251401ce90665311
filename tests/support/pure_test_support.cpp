/*
 * Keeps one replaceable hook that each reset calls when it is set.
 */
#include "pure_test_support.h"

#include "lesson_window/engine_state.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/random.h"

namespace corvanta {
namespace {
void (*extraReset)() = nullptr;
}

void setExtraTestReset(void (*reset)()) { extraReset = reset; }

void resetForTest()
{
    resetEngineState();
    setFatalEndThrows(true);
    Random::setEntropySource({});
    setMonotonicSource({});
    setTimeOfDaySource({});
    // Last, so the hook can override the defaults above, as with scripted entropy.
    if (extraReset)
        extraReset();
}

}  // namespace corvanta
