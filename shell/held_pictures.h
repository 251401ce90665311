#pragma once
#include <QImage>

namespace corvanta {

// The holders the picture viewer offers, by its option numbers.
enum class HeldSource { Gallery = 1, TourScreens = 2, TourArrows = 3, TourText = 4 };

// A held picture, or a null image for an element that holds none (or lies
// outside its holder). The tour's pictures are drawn by our own code; the
// gallery is the explanation panels' held gallery.
QImage heldPicture(HeldSource source, int index);

}  // namespace corvanta
