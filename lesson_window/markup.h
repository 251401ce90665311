#pragma once
#include "platform/cp1252.h"
#include <cstdint>
#include <string>
#include <vector>

namespace corvanta {

// The lesson mark-up, shared by every printer of the program (lesson panel,
// wiper box, comment boxes, answer boxes, the pixel word wrap). Pure text
// work: nothing here draws.
using Text = std::string;
using Colour = std::int32_t;

// Nearest whole number, a half going to the even neighbour (17.5 -> 18,
// 12.5 -> 12): every row/column to pixel conversion of the grid uses it.
int RoundHalfEven(double v);

// Marker characters.
constexpr unsigned char kExponentMark = '^';
constexpr unsigned char kSubscriptMark = 250;

// Shorthand codes, then "~", backtick and the numbered character codes.
Text ExpandTrigShorthand(Text text);
// "^" and character 250 come in pairs and do not overlap.
bool ExponentMarksValid(const Text& text);
Text StripExponentMarks(const Text& text);
// Every blank inside an exponent or subscript run becomes "X".
Text MaskSpacesInExponents(const Text& text);
// The lesson font's superscript characters rewritten as "^" runs.
Text SuperscriptCodesToCarets(Text text);

// Length in columns: every character but the markers takes one cell.
int ColumnLength(const Text& text);

// The colour of a colour-code letter (either case); z gives `fore`.
// Returns false for a letter that is no colour code.
bool ColourCodeColour(unsigned char letter, Colour fore, Colour& out);

struct ColourPiece {
    Text text;
    Colour colour = 0;
};
// Cuts marked-up text into colour pieces; text before the first code takes
// `fore`. A backslash before a letter that is no colour code ends the program.
std::vector<ColourPiece> SplitColourPieces(const Text& text, Colour fore);

// Answers of WordWrapFindBreak besides a break after n >= 0 characters.
constexpr int kBreakWholeFits = -1;
constexpr int kBreakNone = -2;
constexpr int kBreakFitsWithoutBlank = -3;
// Where to break `text` on a line whose next cell is column `col` and whose
// right margin column is `width`; `lookAhead` is the masked text of the colour
// pieces that follow (its first word stays with the end of `text`).
int WordWrapFindBreak(int col, int width, const Text& text, const Text& lookAhead);

// Number of characters of `text` that fill `columns` cells (markers take none).
// A cut inside a run is closed and reopened by CutAtColumns.
std::size_t CharsForColumns(const Text& text, int columns);
// Cuts a word that is longer than the line at the margin: the head fills
// `columns` cells; an exponent or subscript run that the cut falls in is
// closed at the end of the head and reopened at the start of the tail.
void CutAtColumns(const Text& text, int columns, Text& head, Text& tail);

enum class RunKind { Normal, Exponent, Subscript };
struct TextRun {
    Text text;
    RunKind kind = RunKind::Normal;
};
// The runs of one line for voPrintExponentExpression (markers well formed).
// An empty exponent or subscript run ("^^") is dropped; an empty normal run
// between a closing and an opening marker ("^2^^3^") ends the program.
std::vector<TextRun> SplitExponentRuns(const Text& text);


}  // namespace corvanta
