#pragma once
#include <QString>
#include <functional>

#include "lesson_window/markup.h"
#include "lesson_window/lesson_font_chars.h"

namespace corvanta {
class Surface;

// How one surface paints a printed text: the band behind it, the cell size,
// and its special characters. The lesson panel is the first such profile.
struct TextOutStyle {
    bool band = true;
    Colour bandColour = 0xFF0000;
    int bandTop = 4;  // the band starts this far below the print position
    int colWidth = 16;
    int rowHeight = 25;
    GlyphStyle glyphs;
    // The codes this surface draws itself; empty means the lesson font's set.
    std::function<bool(unsigned char)> isSpecial;
};

// Draws ordinary characters one per cell from (x, y), the cell's top-left
// corner, in the surface's font; blanks draw nothing.
void DrawCellText(Surface& surface, int x, int y, const Text& text, Colour fore, int colWidth);

// The final text output of a grid printer: the band under the whole text,
// then runs of ordinary characters and single special characters, with a
// refresh after each piece. A run takes one cell a character in a monospace
// font of the cell's width and is drawn whole in any other; the next piece
// starts a cell a character further on. The print position is not moved.
void GridTextOut(Surface& surface, int x, int y, const Text& text, const TextOutStyle& style);

// --- The lesson panel ---
TextOutStyle lessonTextOutStyle();
void voTextOut(const Text& text);

void SetLessonFont(const QString& name, bool bold, double size);
void SetColor(Colour colour);
void RestoreColor();
void SetFontSize(double size);
void RestoreFontSize();
void RestoreLorixFont();
void RestoreLessonBackColor();
void SetDontEraseBackground();
void ResetDontEraseBackground();
void wbResetDontEraseBackground();

// The lesson font, the grid metrics and the four loop flags; the lesson
// window's load step runs it.
void InitLessonMetrics();

}  // namespace corvanta

namespace corvanta {
// Lesson text (Windows-1252 bytes) for a caption or a message.
QString TextToQString(const Text& text);
}  // namespace corvanta
