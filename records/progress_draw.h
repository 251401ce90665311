#pragma once

namespace corvanta {
class Surface;

// Draws the marks of the unit's lessons into `lessons` (user scale 1 x 10,
// one row per list item) and the unit marks into `units` (1 x 14), after
// clearing both: a blue check for "C", a red "T" or "W".
void DrawProgressMarks(Surface& lessons, Surface& units, int unit);

}  // namespace corvanta
