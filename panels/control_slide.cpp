/*
 * Moves a widget in steps of one pixel, first along one axis and then along the other. Distances
 * in rows and columns become pixel counts through the engine's cell sizes, and a single pacer
 * times both legs.
 */
#include "panels/control_slide.h"

#include "drawing/anim_pacing.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/markup.h"
#include "platform/fatal.h"

#include <QWidget>
#include <cmath>

namespace corvanta {
namespace {
void slideAxis(QWidget* control, int steps, int dx, int dy, StepPacer& pacer, double wait)
{
    for (int i = 0; i < steps; ++i) {
        const QPoint at = control->pos();
        control->move(at.x() + dx, at.y() + dy);
        // repaint() paints at once, where update() would only queue the painting.
        frmQM().pnlLesson->repaint();
        pacer.waitStep(wait);
    }
}
}  // namespace

void SlideControl(QWidget* control, double rows, double cols, const QString& first, int sp)
{
    const EngineState& e = engine();
    if (rows == 0 && cols == 0)
        fatalEnd();
    // With a single distance the axis follows from it, and `first` is not looked at.
    bool horizontalFirst = cols != 0;
    if (rows != 0 && cols != 0) {
        const QString f = first.toUpper();
        if (f == QStringLiteral("H"))
            horizontalFirst = true;
        else if (f == QStringLiteral("V"))
            horizontalFirst = false;
        else
            fatalEnd();
    }
    // The distance gives the count and its sign the direction: cols -2 with a column width of 16
    // is 32 steps of -1.
    const int hSteps = RoundHalfEven(std::fabs(cols) * e.gColWidth);
    const int vSteps = RoundHalfEven(std::fabs(rows) * e.gRowHeight);
    const int dx = cols < 0 ? -1 : 1, dy = rows < 0 ? -1 : 1;
    StepPacer pacer;
    const double wait = animStepSeconds(e.gAnimStepDelay, sp);
    if (horizontalFirst) {
        slideAxis(control, hSteps, dx, 0, pacer, wait);
        slideAxis(control, vSteps, 0, dy, pacer, wait);
    } else {
        slideAxis(control, vSteps, 0, dy, pacer, wait);
        slideAxis(control, hSteps, dx, 0, pacer, wait);
    }
}

}  // namespace corvanta
