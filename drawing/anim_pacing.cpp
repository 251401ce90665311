#include "drawing/anim_pacing.h"

#include "lesson_window/engine_state.h"
#include "platform/clock.h"
#include "platform/event_wait.h"

#include <QCoreApplication>
#include <cmath>

namespace corvanta {
namespace {
constexpr double kMinStep = 0.002;
// Behind by more than this (the machine stalled), the slide carries on at its
// pace from now instead of rushing through the missed steps.
constexpr double kMaxLag = 0.1;

StepPacer::Sleeper& sleeper()
{
    static StepPacer::Sleeper s;
    return s;
}

void realSleep(double seconds)
{
    auto& e = engine();
    e.gDelaying = 1;
    if (seconds > 0)
        sleepServingEvents(seconds);
    else
        QCoreApplication::processEvents();  // still show the step and serve clicks
    e.gDelaying = 0;
}
}  // namespace

StepPacer::StepPacer() : start_(monotonicSeconds()), due_(start_) {}

void StepPacer::setSleeper(Sleeper s) { sleeper() = std::move(s); }

void StepPacer::waitStep(double seconds)
{
    due_ += seconds >= kMinStep ? seconds : kMinStep;
    const double now = monotonicSeconds();
    if (now - due_ > kMaxLag)
        due_ = now;
    const double left = due_ - now;
    if (sleeper())
        sleeper()(left);
    else
        realSleep(left);
}

double animStepSeconds(double animStepDelay, int sp)
{
    return animStepDelay * (std::floor(sp / 50.0) + 1);
}

}  // namespace corvanta
