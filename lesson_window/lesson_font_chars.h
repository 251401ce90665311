#pragma once
#include <QImage>
#include <functional>
#include <set>

namespace corvanta {
class Surface;

// The lesson font's characters that the program draws itself (SpecialChar).
bool IsSpecialChar(unsigned char code);

// The character that the lesson font shows for a code the printers leave to
// the font: its raised digits and letters (143-156, 179, 180, 220, 247), the
// up, down and diagonal arrows, the circle, one half, the apostrophe, the
// loops, the underline and the fraction bar. Any other code is its
// Windows-1252 character.
char16_t LessonFontChar(unsigned char code);

// How one printer draws the special characters. The shapes are the same on
// every surface; a printer names only where it differs from the lesson panel.
struct GlyphStyle {
    int sheetSurface = 1;  // BltSpecialChar surface: 1 lesson panel, 2 wiper box, 3 answer box
    int box = 0;           // answer box index for surface 3
    // Codes copied from the glyph sheet instead of being drawn.
    std::set<int> fromSheet{135, 226, 230, 231};
    int piSize = 18;  // Symbol letter 112 (pi) when it is drawn
    int piDy = -1;
    // Called after a Symbol letter (the lesson panel restores its lesson font
    // and white text), and around the degree sign.
    std::function<void()> afterSymbolLetter;
    std::function<void(int)> setFontSize;
    std::function<void()> restoreFontSize;
    // A surface's own shape for a code, drawn in place of the shared one;
    // returns false for the codes it leaves to the shared table.
    std::function<bool(Surface&, unsigned char code, int x, int y)> drawOwn;
};

// Draws the special character `code` in the cell whose top-left is (x, y), in
// the surface's current foreground colour; the line width is 1 afterwards.
void DrawSpecialChar(Surface& surface, unsigned char code, int x, int y, const GlyphStyle& style);

// The glyph sheet: three blocks of 16 x 25 cells (lesson panel, wiper box,
// answer boxes), drawn by our own code the first time it is needed.
const QImage& GlyphSheet();

// Copies a code's cell of the glyph sheet to the lesson panel (1), the wiper
// box (2) or answer box `box` (3); any other surface or code ends the program.
void BltSpecialChar(int code, int x, int y, int surface, int box);
// The same copy onto a surface the caller names (used by BltSpecialChar).
void BltSpecialCharTo(Surface& target, int code, int x, int y, int surface);

}  // namespace corvanta
