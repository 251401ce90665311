#pragma once
#include <QImage>

namespace corvanta {

// The program's held pictures, drawn by our own code the first time they are
// asked for, at the sizes of the pictures they stand for. A picture the
// course never shows is an empty (null) image.

// frmHoldPictures.picGallery, elements 0 to 35 (19 is the lesson font's
// character sheet). Any other index ends the program.
const QImage& picGallery(int index);

// The steps chart of the Order of Operations (pictures 8 and 9) leaves a
// strip left of its steps for a marker: the marker's row for step 1 and the
// span it takes, in pixels of the picture.
inline constexpr int kStepsChartMarkerY = 75;
inline constexpr int kStepsChartMarkerX1 = 10;
inline constexpr int kStepsChartMarkerX2 = 95;
// frmHoldRulesAndHintsPics.picRulesGallery, elements 1 to 3.
QImage& picRulesGallery(int index);
// The program tour's pictures: screens 1-10, arrows 1-4, texts 0-4.
enum class TourPicture { Screen, Arrow, Text };
const QImage& picTour(TourPicture kind, int index);

}  // namespace corvanta
