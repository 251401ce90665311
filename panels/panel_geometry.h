#pragma once
#include <QRect>

namespace corvanta {
class Surface;

// Places a control of the lesson window by pixels measured from the lesson
// panel's top-left corner; fractions go to the nearest pixel (half to even).
QRect panelRect(double x, double y, double width, double height);
// Cells of the lesson grid in pixels from the panel's corner: colLeft and
// rowTop of drawing/grid.h.

}  // namespace corvanta
