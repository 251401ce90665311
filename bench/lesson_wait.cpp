// CPU share of one core while the demonstration lesson waits at a pause.
#include "bench_support.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "platform/clock.h"
#include "tests/lesson_window/demo_lesson.h"

#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
double measureOnce()
{
    using namespace corvanta;
    LessonWindow& w = frmQM();
    w.show();
    double cpu0 = 0, wall0 = 0, percent = 0;
    // Measure from a moment when the lesson surely waits at its first pause.
    QTimer::singleShot(300, [&] {
        cpu0 = bench::processCpuSeconds();
        wall0 = monotonicSeconds();
    });
    QTimer::singleShot(2300, [&] {
        percent = 100.0 * (bench::processCpuSeconds() - cpu0) / (monotonicSeconds() - wall0);
        frmQM().Form_KeyPress(27);
    });
    demo::RunDemoLesson();
    unloadFrmQM();
    QCoreApplication::processEvents();
    return percent;
}
}  // namespace

int main(int argc, char** argv)
{
    corvanta::bench::HeadlessApplication app(argc, argv);
    corvanta::engine().applyStartupDefaults("");
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i)
        runs.push_back(measureOnce());
    std::printf("wait_cpu_percent: %.2f %%\n", corvanta::bench::median(runs));
    return 0;
}
