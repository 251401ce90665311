#pragma once

namespace corvanta::unit1 {

// The Order of Operations draws its own held pictures (gallery numbers 4 and
// 7 to 14: the rules charts, "do this first", the steps charts and the four
// rules); they register themselves with the gallery.

// The steps chart (pictures 8 and 9) leaves a strip left of its steps for a
// marker: the marker's row for step 1 and the span it takes, in pixels of
// the picture.
inline constexpr int kStepsChartMarkerY = 75;
inline constexpr int kStepsChartMarkerX1 = 10;
inline constexpr int kStepsChartMarkerX2 = 95;

}  // namespace corvanta::unit1
