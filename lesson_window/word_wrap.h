#pragma once
#include "lesson_window/markup.h"

namespace corvanta {

// Raised and lowered printing on the lesson panel: one character per cell in
// a smaller size (10 to 15), shifted as the size's placement rule says; the
// print position ends after the text on the starting line.
void voPrintExponent1(const Text& text, int size, double rowOffset = 0);
void voPrintSubscript1(const Text& text, int size, double rowOffset = 0);

// One line with exponent and subscript runs, no wrapping, no colour codes.
void voPrintExponentExpression(const Text& text, int size, double rowOffset = 0);

// Marked-up text with colour codes, exponents, subscripts, line breaks and
// special characters, wrapped at the right margin column.
void WordWrap(const Text& text);
void WordWraps(const Text& text);
void WordWrapIndent(const Text& text, double indentCol);
void WordWrapNarrow(const Text& text, int width);
void WordWrapIndentNarrow(const Text& text, double indentCol, int width);
void WordWrap38(const Text& text);

// One string in one colour, no mark-up; the panel's colour returns to gForeColor.
void voColorPrint(const Text& text, Colour colour);
void voColorPrints(const Text& text, Colour colour);

}  // namespace corvanta
