#pragma once
#include <functional>

namespace corvanta {

// Paces the one-pixel steps of an animation by the time elapsed since it
// began: step k is due at start + the sum of the step waits so far, and each
// wait lasts only until that moment. A late timer tick is made up by the next
// step, so a slide of N steps takes N waits and not N waits plus N ticks of
// timer jitter. Like Delay, a step never asks for less than 0.002 s.
class StepPacer {
public:
    using Sleeper = std::function<void(double seconds)>;

    StepPacer();
    // Waits until the next step is due, serving events meanwhile.
    void waitStep(double seconds);
    double start() const { return start_; }

    // Tests put a fake in place of the real wait (empty restores it).
    static void setSleeper(Sleeper sleeper);

private:
    double start_;
    double due_;
};

// The wait after each step: gAnimStepDelay x (Int(sp / 50) + 1) seconds.
double animStepSeconds(double animStepDelay, int sp);

}  // namespace corvanta
