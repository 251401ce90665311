#pragma once
#include <QImage>

namespace corvanta::unit1 {

// The held pictures of the Order of Operations lesson, drawn by our own code
// at their held sizes: 4 the rules chart, 7 "do this first", 9 the steps
// chart of the worked solution, 10 the rules chart of the concept screens,
// 11 to 14 the four rules. Any other number gives a null image.
QImage OrderOfOperationsPicture(int picture);

// Where the steps chart (picture 9) leaves room for its marker: the marker's
// row on the chart for step 1 and its span.
inline constexpr int kStepsChartMarkerY = 75;
inline constexpr int kStepsChartMarkerX1 = 10;
inline constexpr int kStepsChartMarkerX2 = 95;

}  // namespace corvanta::unit1
