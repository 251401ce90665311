#pragma once
// The small drawing steps that worked solutions and concept screens of every
// unit take: the wiper box and its comments, text at a place (in a colour),
// a blanked row, and the lesson font's own signs.
#include "lesson_window/markup.h"
#include "lessons/frame/font_signs.h"

#include <initializer_list>

namespace corvanta::lessons {

// The wiper box of the worked steps: `cols` columns and `rows` rows from
// `row`, black on white, shown empty.
void ShowWiperBox(double row, int cols = 38, double rows = 5);
// A comment of a worked solution: the wiper box swept clear, then the text
// word-wrapped in it.
void Comment(const Text& text, int wipeSpeed = 50);

// Text at a place: PrintAt moves on to the next row, PrintsAt stays after it.
void PrintAt(double row, double col, const Text& text);
void PrintsAt(double row, double col, const Text& text);
// The same in a colour; the current colour holds again afterwards.
void ColorPrintAt(double row, double col, const Text& text, Colour colour);
void ColorPrintsAt(double row, double col, const Text& text, Colour colour);
// A whole row of the panel blanked (40 blanks from column 1).
void BlankRow(double row);

// A formula in cyan, each piece at its place (the two-word terms stacked
// over and under its line); the colour is white again afterwards.
struct FormulaPiece {
    double row = 0;
    double col = 0;
    Text text;
};
void PrintFormulaPieces(std::initializer_list<FormulaPiece> pieces);

}  // namespace corvanta::lessons
