#pragma once
#include <QImage>
#include <QRect>

#include "lesson_window/markup.h"

namespace corvanta {
class Surface;

// Copies the source rectangle (right and bottom inclusive) to (x, y) of the
// destination, leaving the destination unchanged wherever the source has
// exactly the transparent colour; clipped to the destination.
void TransparentBitBlt(Surface& destination, const QImage& source, const QRect& rect, int x, int y,
                       Colour transparent);

// Saves the lesson panel, then draws held picture `picture` with its top-left
// corner at the cell (row, col), pure white left out; the covered rectangle is
// recorded in gTransparentImageArea.
void DisplayTransparentImage(int picture, double row, double col);
// The same into another surface through work surface `reference` (0-3),
// without saving the lesson panel.
void DisplayTransparentImageInControl(const QImage& source, Surface& destination, int reference, double row,
                                      double col);
// The whole lesson panel to its hidden copy, and the recorded rectangle back.
void SavepnlLesson();
void RestorepnlLesson();
// The hidden copy of the lesson panel.
Surface& pnlLessonCopy();

}  // namespace corvanta
