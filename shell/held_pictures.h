#pragma once
#include <QImage>
#include <functional>

namespace corvanta {

// The holders the picture viewer offers, by its option numbers.
enum class HeldSource { Gallery = 1, TourScreens = 2, TourArrows = 3, TourText = 4 };

// A held picture, or a null image for an element that holds none (or lies
// outside its holder). The tour's pictures are drawn by our own code; the
// gallery comes from the explanation panels through the source below.
QImage heldPicture(HeldSource source, int index);

// The explanation panels install their gallery (elements 0 to 35) here.
void setGalleryPictureSource(std::function<QImage(int)> source);

}  // namespace corvanta
