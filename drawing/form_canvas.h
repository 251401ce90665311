#pragma once
#include "lesson_window/engine_state.h"

namespace corvanta {

// The picture canvases (frmQM().picGraph2D 1-5) on which lessons draw business
// forms. Prepare places canvas indx over the lesson panel at text row rp,
// after cp columns, wd columns wide and ht rows high, hidden, white and clear.
void picGraph2DPrepare(double indx, double rp, double cp, double wd, double ht);
// Prints text with its top-left corner at (X, Y) in the canvas's own scale,
// font and colour, without mark-up; the print position moves to the next line.
void picGraph2DPrint(int indx, double X, double Y, const Text& text);

}  // namespace corvanta
