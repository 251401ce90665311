#pragma once
// Text-grid geometry shared by the drawing routines: cell edges of the lesson
// panel in pixels and the nearest-pixel conversion (a half goes to the even
// neighbour). Pure arithmetic on the engine's metrics.

namespace corvanta {

// Nearest whole number, a tie going to the even one (442.5 -> 442, 467.5 -> 468).
int roundEven(double v);
// Largest whole number not above v.
int floorInt(double v);
// True when v is a whole number.
bool isWhole(double v);

// Left edge of column c and top edge of row r on the lesson panel (row 2 is
// the first line); fractional rows and columns are allowed.
double colLeft(double c);
double rowTop(double r);

}  // namespace corvanta
