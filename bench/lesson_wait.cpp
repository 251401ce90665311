// CPU share of one core while a real lesson (the first of unit 1, run as the
// dispatcher runs it) waits at its first pause. Nothing of the bench ticks
// while it measures: one timer ends the measurement.
#include "bench_support.h"
#include "lesson_flow/lesson_registry.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_wait.h"
#include "platform/clock.h"
#include "shell/course_tables.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <vector>

namespace {
using namespace corvanta;

bool atPause()
{
    const auto& e = engine();
    return e.gContinue == 0 && e.gDelaying == 0 && e.gAnimating == 0 && frmQM().cmdNavigate[2]->isVisible();
}

// Looks every half second until the lesson waits at a pause, then measures
// for two seconds and leaves the lesson.
void measureWhenPaused(double& percent)
{
    QTimer::singleShot(500, [&percent] {
        if (!atPause()) {
            measureWhenPaused(percent);
            return;
        }
        const double cpu0 = bench::processCpuSeconds(), wall0 = monotonicSeconds();
        QTimer::singleShot(2000, [&percent, cpu0, wall0] {
            percent = 100.0 * (bench::processCpuSeconds() - cpu0) / (monotonicSeconds() - wall0);
            engine().gLeaveLesson = 1;
        });
    });
}

double measureOnce(const LessonProcedure& lesson)
{
    auto& e = engine();
    frmQM().show();
    e.startActivity(1, 1, 0, false, false);
    e.beforeLessonCall();
    double percent = -1;
    measureWhenPaused(percent);
    try {
        lesson();
    } catch (const LessonUnwind&) {
    }
    unloadFrmQM();
    QCoreApplication::processEvents();
    return percent;
}
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto& e = engine();
    e.applyStartupDefaults("");
    e.gRecordKeepingEnabled = 0;
    LoadPackageData();
    const LessonProcedure lesson = FindLesson(UpperCaseTitle(e.gCatalogTitle(1, 1)));
    if (!lesson) {
        std::fprintf(stderr, "lesson_wait: no lesson is registered as \"%s\"\n", e.gCatalogTitle(1, 1).c_str());
        return 1;
    }
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i)
        runs.push_back(measureOnce(lesson));
    std::printf("wait_cpu_percent: %.3f %%\n", corvanta::bench::median(runs));
    return 0;
}
