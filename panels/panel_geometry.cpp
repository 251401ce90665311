#include "panels/panel_geometry.h"

#include "lesson_window/engine_state.h"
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

double gridLeftPx(double col)
{
    const EngineState& e = engine();
    return (col - 1) * e.gColWidth + e.gLeftMargin;
}

double gridTopPx(double row)
{
    const EngineState& e = engine();
    return (row - 2) * e.gRowHeight + e.gTopMargin;
}

}  // namespace corvanta
