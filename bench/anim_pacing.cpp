// Prints how far a 200-step animation at the Slower speed (0.005 s a step)
// strays from its 1-second schedule: the median of several runs, in percent.
#include "bench_support.h"
#include "drawing/animation.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace corvanta;

int main(int argc, char** argv)
{
    bench::HeadlessApplication app(argc, argv);

    auto& e = engine();
    e.applyStartupDefaults({});
    LessonWindow& w = frmQM();
    e.gLessonBackColor = kBlue;
    e.gAnimStepDelay = 0.005;
    w.show();
    w.pnlLesson->fillRect(16, 9, 16 * 11, 33, kWhite);

    constexpr int kSteps = 200;
    const double expected = kSteps * 0.005;
    std::vector<double> errors;
    for (int run = 0; run < 7; ++run) {
        const double t0 = monotonicSeconds();
        // Eight rows down and back up alternately: 8 x 25 = 200 one-pixel steps.
        Anim(2 + (run % 2) * 8, 1, 11, 1, run % 2 ? 1 : 2, 8, 0, 1);
        errors.push_back(100.0 * std::fabs(monotonicSeconds() - t0 - expected) / expected);
    }
    std::printf("anim_pacing_error_percent: %.2f %%\n", bench::median(errors));
    return 0;
}
