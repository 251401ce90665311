#pragma once
#include <QImage>

#include "lesson_window/engine_state.h"

namespace corvanta {
class Surface;

// The least of the explanation panels that the lesson window's new-screen
// step and heading printer need; the panels' own routines come later.

// Print settings per print context: row -1 the wiper box, 0 the lesson
// panel, 1-5 the comment boxes; column 1 font size, 8 text colour.
using PrintInfoTable = Table2<double, -1, 5, 1, 12>;
PrintInfoTable& gpicCommentBoxPrintInfo();

// Don't-erase flags of the second wiper box and the utility picture.
int& wb2DontEraseBackground();
int& guDontEraseBackground();

void wbHide();
void wb2Hide();
void picCommentBoxHide(int index);
void lblNotesHide(int index);
void picGalleryImageHide(int index);
void picPrintCellBoxHide();
void lstDrawingSubsHide();

void wbRestoreLorixFont();
void wb2RestoreLorixFont();
void guRestoreLorixFont();
void wb2ResetDontEraseBackground();
void guResetDontEraseBackground();

// The utility picture of the reasons window: created hidden on first use.
Surface& picUtility();

// The held Rules and Hints pictures (1-3).
QImage& picRulesGallery(int index);
// Copies held picture `index` into the Rules and Hints window's picture box,
// with border 0 (none) or 1 (single); a larger border ends the program.
void picRulesAndHintsShow(int index, int border);

}  // namespace corvanta
