#pragma once
#include <string>

namespace corvanta {

// Answer boxes: the five picture boxes picAnswer 1-5 (letters A-E) of the
// lesson window, placed on the lesson panel's grid.

// Stores where the boxes of this screen go. layout 1 one column, 2 two
// columns, 3 two columns with box E centred, 4 three columns; row and columns
// are grid positions, boxWidth in columns, boxHeight and gap in pixels.
// fontName "" gives Courier New ("TNR" Times New Roman), fontSize 0 gives 20.
void picAnswerSetParameters(int layout, double row, double col1, double col2, double col3, double boxWidth,
                            double boxHeight, double gap, const std::string& fontName = {}, double fontSize = 0,
                            double offset = 0);

// A grid row ("R") or column ("C") as a position in twips of the lesson window.
double RowOrColumnInTwips(const std::string& kind, double n);

// Places all five boxes, clears and shows the first gChoiceCount of them
// with their letter at the left, and sets their font.
void picAnswerLayout();

void picAnswerSetFont(int box, const std::string& fontName, bool bold, double size);
// Print position (pixels in the box, row first); adds gAnswerBoxOffset to y.
void picAnswerLocate(int box, int y, int x);
void picAnswerSetFontSize(int box, double size);
void picAnswerRestoreFontSize(int box);
// The answer box's default font: Courier New bold 20 (Header calls it per box).
void picAnswerRestoreLorixFont(int box);

}  // namespace corvanta
