#pragma once

namespace corvanta {

// The documentation's list of drawing routines, placed on the lesson window
// by a fixed map of rows and columns to window units; not shown by Prepare.
void lstDrawingSubsPrepare(double row, double col, double cols, double rows);
void lstDrawingSubsShow();
void lstDrawingSubsHide();

// Copies held hints picture `picture` (1-3) into the Rules and Hints window's
// picture box at its top-left corner, with border 0 (none) or 1 (single); any
// other border ends the program.
void picRulesAndHintsShow(int picture, int border);

}  // namespace corvanta
