/*
 * Draws text on a surface one cell per byte and manages the lesson panel's font and colours.
 * GridTextOut first erases the band behind the text, then alternates between runs of ordinary
 * characters, drawn by DrawRun, and special characters, drawn by DrawSpecialChar. voTextOut feeds
 * it the position and style held in the engine state and leaves the position for the caller to
 * advance. The colour setters keep gForeColor in step with the panel, which is what RestoreColor
 * relies on.
 */
#include "lesson_window/text_output.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/surface_font.h"
#include "platform/surface.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>

namespace corvanta {

void DrawCellText(Surface& surface, int x, int y, const Text& text, Colour fore, int colWidth)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A blank draws nothing but still takes its cell, because x comes from the index: in "A B"
        // with 16-pixel cells, B stands 32 pixels after A.
        if (byte == ' ')
            continue;
        surface.drawText(x + static_cast<int>(i) * colWidth, y, QString(QChar(LessonFontChar(byte))), fore);
    }
}

namespace {
// The lesson font is drawn one character to a cell, so that its advance
// (16.19 px in the stand-in face) does not drift off the grid; a face of
// other widths draws the run at once, spaced as the face spaces it.
bool FontFillsCells(const QFont& font, int colWidth)
{
    // QFontInfo describes the face actually matched, which may differ from the one requested. An
    // advance of 16.19 rounds to 16 and so fills a 16-pixel cell.
    return QFontInfo(font).fixedPitch() &&
           std::lround(QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'))) == colWidth;
}

void DrawRun(Surface& surface, int x, int y, const Text& run, int colWidth)
{
    if (FontFillsCells(surface.font(), colWidth)) {
        DrawCellText(surface, x, y, run, surface.foreColor(), colWidth);
        return;
    }
    QString text;
    for (const char c : run)
        text += QChar(LessonFontChar(static_cast<unsigned char>(c)));
    if (!text.trimmed().isEmpty())
        surface.drawText(x, y, text, surface.foreColor());
}
}  // namespace

void GridTextOut(Surface& surface, int x0, int y, const Text& text, const TextOutStyle& style)
{
    if (style.band && !text.empty()) {
        // The whole height of the glyphs, or a glyph printed over leaves its top behind.
        const int width = static_cast<int>(text.size()) * style.colWidth;
        const PixelRows band = textBand(surface.font(), style.bandTop, style.rowHeight);
        // Filled once before any glyph is drawn, so erasing cannot cut into a neighbouring run.
        // The right end is inclusive: three 16-pixel cells cover x0 to x0 + 47.
        surface.fillRect(x0, y + band.top, x0 + width - 1, y + band.bottom, style.bandColour);
    }
    const auto special = [&style](unsigned char c) { return style.isSpecial ? style.isSpecial(c) : IsSpecialChar(c); };
    int x = x0;
    std::size_t i = 0;
    // The body runs once even for an empty text, which then only refreshes the surface. For "ab*c"
    // with "*" special and 16-pixel cells, the passes draw "ab" at x0, the special character at x0
    // + 32 and "c" at x0 + 48. Each pass over a non-empty text consumes at least one byte, so the
    // loop ends.
    do {
        std::size_t j = i;
        while (j < text.size() && !special(static_cast<unsigned char>(text[j])))
            ++j;
        if (j > i || text.empty()) {
            DrawRun(surface, x, y, text.substr(i, j - i), style.colWidth);
            x += static_cast<int>(j - i) * style.colWidth;
        } else {
            DrawSpecialChar(surface, static_cast<unsigned char>(text[j]), x, y, style.glyphs);
            x += style.colWidth;
            ++j;
        }
        surface.refresh();
        i = j;
    } while (i < text.size());
}

TextOutStyle lessonTextOutStyle()
{
    const EngineState& e = engine();
    TextOutStyle style;
    style.band = e.gDontEraseBackground != 1;
    style.bandColour = 0xFF0000;
    style.colWidth = e.gColWidth;
    style.rowHeight = e.gRowHeight;
    style.glyphs.sheetSurface = 1;
    // These callbacks act on the lesson panel itself, so this style suits only text drawn there.
    style.glyphs.afterSymbolLetter = RestoreLorixFont;
    style.glyphs.setFontSize = [](int size) { SetFontSize(size); };
    style.glyphs.restoreFontSize = RestoreFontSize;
    return style;
}

void voTextOut(const Text& text)
{
    const EngineState& e = engine();
    GridTextOut(*frmQM().pnlLesson, e.gCurX, e.gCurY, text, lessonTextOutStyle());
}

void SetLessonFont(const QString& name, bool bold, double size)
{
    Surface& panel = *frmQM().pnlLesson;
    // Starts from the current spec so that italic, underline and strike-out carry over.
    FontSpec spec = fontSpecOf(panel);
    spec.name = name;
    spec.bold = bold;
    spec.size = size;
    applyFontSpec(panel, spec);
}

void SetColor(Colour colour)
{
    frmQM().pnlLesson->setForeColor(colour);
    engine().gForeColor = colour;
}

void RestoreColor() { frmQM().pnlLesson->setForeColor(engine().gForeColor); }

void SetFontSize(double size) { setSurfaceFontSize(*frmQM().pnlLesson, size); }

// Goes back to the fixed 20 points, not to whatever size was set before.
void RestoreFontSize() { SetFontSize(20); }

void RestoreLorixFont()
{
    Surface& panel = *frmQM().pnlLesson;
    // A default FontSpec is bold Courier New at 20 points with no other style. The colour kept by
    // SetColor is replaced as well, so a later RestoreColor gives 0xFFFFFF.
    applyFontSpec(panel, FontSpec{});
    panel.setForeColor(0xFFFFFF);
    engine().gForeColor = 0xFFFFFF;
}

void RestoreLessonBackColor() { engine().gLessonBackColor = 0xFF0000; }
void SetDontEraseBackground() { engine().gDontEraseBackground = 1; }
void ResetDontEraseBackground() { engine().gDontEraseBackground = 0; }
void wbResetDontEraseBackground() { engine().gWbDontEraseBackground = 0; }

void InitLessonMetrics()
{
    SetLessonFont(QStringLiteral("Courier New"), true, 20);
    engine().initLessonMetrics();
}

}  // namespace corvanta

namespace corvanta {
QString TextToQString(const Text& text) { return FromCp1252(text); }
}  // namespace corvanta
