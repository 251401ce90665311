#pragma once
#include <QString>

#include "lesson_window/markup.h"

namespace corvanta {

// The print-cell box: a 38-column by 7-row table over the lesson panel with
// a 3 x 3 grid of value cells and the six headings of a mixture problem.
// Its top lies at the top of text row `row`; it stays hidden or shown as it was.
void picPrintCellBoxPrepare1(double row);
void picPrintCellBoxShow();
void picPrintCellBoxHide();
// Prints text centred in value cell `cell` (1-12), over what it shows.
void picPrintCellPrint(int cell, const Text& text, Colour colour);
// Slides the whole box: rows down, columns right (negative up, left).
void picPrintCellBoxMove(double rows, double cols, const QString& first, int sp);

}  // namespace corvanta
