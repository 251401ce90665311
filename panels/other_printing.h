#pragma once
#include <QString>
#include <optional>

#include "lesson_window/markup.h"

namespace corvanta {
class Surface;

// A shadowed one-line heading in any font on the lesson panel (context 0),
// the wiper box (negative) or comment box n (1-5); column -1 centres it.
void PrintNiceHeading(int context, const Text& text, double row, double col, const QString& fontName, bool bold,
                      bool italic, double fontSize, Colour colour, Colour shadowColour, int depth,
                      int restoreFromTable);

// A stacked fraction around the print position; the position ends behind it.
void PrintFraction(const Text& numerator, const Text& denominator, double minWidth = 0, double barOffset = 0,
                   double shift = 0);

// The word wrap that measures a proportional font in pixels.
struct NonLorixWrapState {
    int leftX = 0;
    int rightX = 0;
    int lineHeight = 0;
    int fontSizes[3] = {0, 0, 0};
};
NonLorixWrapState& nonLorixWrapState();
void NonLorixWordWrapSetup(const QString& fontName, bool bold, double fontSize, int leftX, int rightX, int extraGap);
void NonLorixWordWrap(const Text& text);
void NonLorixWordWraps(const Text& text);

// Text at (x, y) of any picture in its own font, drawing seven special
// characters as lines scaled to the font; x ends after the text.
void picPrintWithSpecialChars(Surface& control, const Text& text, double& x, double y,
                              std::optional<Colour> colour = std::nullopt, std::optional<double> size = std::nullopt);

// One line with exponents on the lesson panel, ending at the right edge of
// the column, then the suffix.
void ctrlPrintExpression(const Text& text, double row, double col, int offset, Colour colour, const QString& fontName,
                         bool bold, double fontSize, const Text& suffix = {});

// The exponent size table of a base size: s, s x 0.66, s x 0.8.
void ExponentSizeTable(double size, int out[3]);

}  // namespace corvanta
