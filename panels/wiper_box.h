#pragma once
#include <type_traits>

#include "lesson_window/markup.h"
#include "lesson_window/text_grid.h"

namespace corvanta {

// The wiper box: the white explanation box over the lesson panel. Its print
// state (gWbCurX, gWbCurY, gWbCols, gWbRows, gWbForeColor, gWbBackColor)
// lives in the engine state; rows count from 1 inside the box.

// Sizes, places, colours and clears the box without showing it: cols text
// columns (plus one empty column each side), rows high (0: down to the top
// of lesson row 25), its top at the top of lesson row `row`, centred on the
// lesson panel (wbPrepare) or at lesson column `col` (wbPrepare2).
void wbPrepare(double row, int cols, double rows, Colour back, Colour fore);
void wbPrepare2(double row, double col, int cols, double rows, Colour back, Colour fore);
void wbShow();
void wbHide();
void wbLocate(double row, double col);
void wbSetColor(Colour colour);
void wbSetBackColor(Colour colour);
void wbSetFontSize(int size);
void wbRestoreFontSize();
void wbRestoreLorixFont();
// Without n: the next line (unless gNoNewLine is 1); with n: n rows down at
// the left margin.
void wbSkipLines();
void wbSkipLines(double n);
// The sweep: a black bar slides down over the box, wiping it; then the box is
// clear and the print position at row 1, column 1.
void wbWipe(int speed = 50);
// Moves a rectangle of the box one pixel a step (the sweep's worker).
void wbAnim2(double rp, double cp, double wd, double ht, int dr, double ds, int er, int sp);

// --- Text ---
// Marked-up text (shorthand, colour codes, exponents, carriage returns,
// special characters) wrapped at the box's last column; ends at the start of
// the next line. wbWordWraps stays after the text.
void wbWordWrap(const Text& text);
void wbWordWraps(const Text& text);
// Plain text cut at the last column; without text only a new line.
void wbvoPrint();
void wbvoPrint(const Text& text);
void wbvoPrint(const char* text);
template <typename T>
    requires std::is_arithmetic_v<T>
void wbvoPrint(T number);
void wbvoPrintNumber(double number);
void wbvoPrints(const Text& text);
// Every character raised at size 10 to 15, one column each; the position
// ends after the text on the starting row.
void wbvoPrintExponent1(const Text& text, int size);
// Paints one placed piece at the print position; does not move it.
void wbvoTextOut(const Text& text);

// The box's grid (for the shared text routines).
TextGrid wbGrid();

template <typename T>
    requires std::is_arithmetic_v<T>
void wbvoPrint(T number)
{
    wbvoPrintNumber(static_cast<double>(number));
}

}  // namespace corvanta
