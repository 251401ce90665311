#pragma once
#include <QImage>

namespace corvanta {

// The program's held pictures, drawn by our own code the first time they are
// asked for, at the sizes of the pictures they stand for. A picture the
// course never shows is an empty (null) image.

// frmHoldPictures.picGallery, elements 0 to 35 (19 is the lesson font's
// character sheet). Any other index ends the program.
const QImage& picGallery(int index);

// A lesson's own pictures are drawn by its code, beside the lesson, and
// registered here under their gallery number by a static initialiser:
//   [[maybe_unused]] static const bool held = RegisterGalleryPicture(7, DoThisFirst);
// A number outside 0 to 35, or one registered twice, ends the program.
using HeldPictureDrawing = QImage (*)();
bool RegisterGalleryPicture(int index, HeldPictureDrawing draw);
// frmHoldRulesAndHintsPics.picRulesGallery, elements 1 to 3.
QImage& picRulesGallery(int index);

}  // namespace corvanta
