/*
 * Shifts a rectangle by the lesson panel's own position before rounding, so fractions settle on
 * window pixels, and turns negative sizes into zero.
 */
#include "panels/panel_geometry.h"

#include "lesson_window/frmQM.h"
#include "lesson_window/markup.h"

namespace corvanta {

QRect panelRect(double x, double y, double width, double height)
{
    const QWidget* panel = frmQM().pnlLesson;
    const int left = RoundHalfEven(panel->x() + x);
    const int top = RoundHalfEven(panel->y() + y);
    return {left, top, std::max(0, RoundHalfEven(width)), std::max(0, RoundHalfEven(height))};
}

}  // namespace corvanta
