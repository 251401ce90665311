#pragma once
#include <QString>

#include "lesson_window/engine_state.h"
#include "lesson_window/markup.h"
#include "lesson_window/text_grid.h"

namespace corvanta {
class Surface;

// Print contexts: -1 the wiper box, 0 the lesson panel, 1-5 the comment
// boxes, each with its own font size, cell, print position and colour.
// Columns: 1 font size, 2 character width, 3 line height (gap included),
// 4 width - 1 in lesson columns, 5 characters per line, 6 and 7 the print
// position (fractions kept), 8 text colour, 9 and 10 the right-most x and
// lowest y printed, 11 exponent size, 12 left margin.
using PrintInfoTable = Table2<double, -1, 5, 1, 12>;
PrintInfoTable& gpicCommentBoxPrintInfo();

// Character width, line height and exponent size of a font size; false for
// a size without metrics.
bool CommentBoxFontMetrics(int fontSize, int& charWidth, int& lineHeight, int& exponentSize);

// The surface of a context; an index outside -1..5 ends the program.
Surface& picCommentBoxSurface(int index, const char* routine);

void picCommentBoxPrepare2(int index, double row, double col, double width, double height, Colour back, Colour fore,
                           int fontSize, int lineGap);
void picCommentBoxPrepare1(int index, double row, double col, double width, double height, Colour back, Colour fore,
                           const QString& fontName, bool bold, bool italic, double fontSize);
void picCommentBoxShow(int index);
void picCommentBoxHide(int index);
void picCommentBoxWithNiceHeadingPrepare(int index, Colour back, const Text& text, double row, double col,
                                         const QString& fontName, bool bold, bool italic, double fontSize,
                                         Colour front, Colour shadow, int thickness, int padX, int padY,
                                         int offsetY = 0);
void picCommentBoxWithNiceHeadingShow(int index);
void picCommentBoxSetColor(int index, Colour colour);
void picCommentBoxLocate(int index, double row, double col);
void picCommentBoxSetFontSize(int index, int size);
void picCommentBoxRestoreFontSize(int index);
// Slides the box pixel by pixel: rows down (negative up), columns right
// (negative left), "H" or "V" first when both are given.
void picCommentBoxMove(int index, double rows, double cols, const QString& first, int speed);

// --- Text ---
void picCommentBoxWordWrap(int index, const Text& text);
void picCommentBoxWordWraps(int index, const Text& text);
void picCommentBoxWordWrapIndent(int index, const Text& text, double indentCol);
// Prints, then shrinks the comment box to the printed text.
void picCommentBoxWordWrap0(int index, const Text& text);
void picCommentBoxvoPrint(int index);
void picCommentBoxvoPrint(int index, const Text& text);
void picCommentBoxvoPrints(int index, const Text& text);
void picCommentBoxvoPrintExponent1(int index, const Text& text, int size);
void picCommentBoxvoPrintExponentExpression(int index, const Text& text, int size);
void picCommentBoxvoTextOut(int index, const Text& text);

// A context's grid: its position, cell, margin and line width.
TextGrid commentBoxGrid(int index);

}  // namespace corvanta
