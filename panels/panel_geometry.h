#pragma once
#include <QRect>

namespace corvanta {
class Surface;

// Places a control of the lesson window by pixels measured from the lesson
// panel's top-left corner; fractions go to the nearest pixel (half to even).
QRect panelRect(double x, double y, double width, double height);
// Pixel offsets of a lesson-grid cell from the panel's corner: the left edge
// of column c and the top edge of row r (row 2 is the panel's first line).
double gridLeftPx(double col);
double gridTopPx(double row);

}  // namespace corvanta
