#pragma once
#include <functional>

#include "lesson_window/markup.h"
#include "lesson_window/text_grid.h"

namespace corvanta {

// The text engine of an explanation panel (wiper box, print contexts, the
// utility picture): one layout core on the shared text grid, and a profile
// per surface holding the few rules in which the surfaces differ.
struct PanelText {
    // Print position, cell, margins, the plain printer's last column and the
    // surface's final text output.
    TextGrid grid;
    // Last column of the word wrap.
    int wrapWidth = 0;
    // Print contexts give a piece glued to the next one a line one column
    // shorter; the wiper box applies only the exact-fit rule.
    bool gluedLineShorter = false;
    // Where a word-wrap line starts (the indent applied) and how far down.
    double lineStartX = 16;
    double wrapLineStep = 25;
    // The wiper box expands the whole shorthand; the others only "~".
    bool fullShorthand = true;
    std::function<Colour()> rememberedColour;
    std::function<void(Colour)> setColour;
    // Prints one exponent piece at the surface's exponent size.
    std::function<void(const Text&)> printExponent;
};

// Marked-up text with colour codes, exponents between carets, carriage
// returns and special characters, wrapped at blanks; then a new line unless
// gNoNewLine is 1.
void PanelWordWrap(const PanelText& engine, const Text& text);
// The same, staying on the line after the text.
void PanelWordWraps(const PanelText& engine, const Text& text);

// Where one exponent character goes: the font size to set (0 keeps the
// current one), whether it moves, by how much, and the character printed.
struct ExponentPlace {
    int fontSize = 0;
    bool moves = false;
    double dRow = 0, dCol = 0;
    unsigned char printed = 0;
};
struct ExponentPrinter {
    std::function<ExponentPlace(unsigned char)> place;
    std::function<void(int)> setFontSize;
    std::function<void()> restoreFontSize;
};
// Prints every character raised, one cell apart; the position ends after the
// text on the starting line.
void PanelPrintExponent(const TextGrid& grid, const Text& text, const ExponentPrinter& printer);

// "~" to a double quote, the only shorthand of the print contexts and the
// utility picture.
Text TildeToQuote(Text text);

// The pieces of one colour segment cut at carets: ordinary stretches, and
// every exponent character a piece of its own. Carets belong to no piece, so
// an empty exponent ("^^") gives nothing.
struct CaretPiece {
    Text text;
    bool exponent = false;
};
std::vector<CaretPiece> SplitCaretPieces(const Text& text);

}  // namespace corvanta
