/*
 * Prints text in the wiper box by filling in settings for the shared panel and grid routines. Each
 * print call builds a fresh grid, and for marked-up text a PanelText too, from the engine state,
 * so a change of margin, indent or narrow mode counts from the next call. The grid is handed
 * wbvoTextOut for painting, which reads the print position from the same state that the grid
 * points to.
 */
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_output.h"
#include "panels/panel_text.h"
#include "panels/wiper_box.h"
#include "platform/fatal.h"
#include "platform/fonts.h"
#include "platform/surface.h"

namespace corvanta {
namespace {
Surface& box() { return *frmQM().picWiperBox; }

PanelText wbText()
{
    const EngineState& e = engine();
    PanelText p;
    p.grid = wbGrid();
    p.wrapWidth = e.gNarrowOn == 1 ? RoundHalfEven(e.gNarrowWidth) : e.gWbCols;
    // gIndentOn works as a factor: with indent column 4, 12-pixel columns and margin 5, a value of
    // 1 gives 3 * 12 + 5 = 41 and 0 gives 5.
    p.lineStartX = RoundHalfEven((e.gIndentCol - 1) * e.gColWidth * e.gIndentOn + e.gWbLeftMargin);
    p.wrapLineStep = e.gRowHeight + e.gWbWrapExtraGap;
    p.fullShorthand = true;
    p.rememberedColour = [] { return static_cast<Colour>(engine().gWbForeColor); };
    // Changes the surface only, so gWbForeColor still holds the colour set for the box while a
    // colour code is in force.
    p.setColour = [](Colour c) { box().setForeColor(c); };
    p.printExponent = [](const Text& t) { wbvoPrintExponent1(t, 14); };
    return p;
}

// The extra 0.2 for 'p' goes into the fourth value only: at size 10 that is 0.25 instead of 0.05.
// At size 14 code 200 becomes 72, while 128 itself stays as it is.
ExponentPlace wbExponentPlace(int size, unsigned char ch)
{
    const double s = ch == 'p' ? 0.2 : 0;
    switch (size) {
    case 10: return {10, true, 0.05, 0.05 + s, ch};
    case 12: return {12, true, -0.3, s, ch};
    // The size-14 rule lowers a code above 128 as the character 128 below it.
    case 14: return ch > 128 ? ExponentPlace{14, true, 0.6, 0.05, static_cast<unsigned char>(ch - 128)}
                             : ExponentPlace{14, true, 0, s, ch};
    case 15: return {15, true, -0.1, s, ch};
    default: return {0, false, 0, 0, ch};  // 11 and 13 print in place
    }
}

TextOutStyle wbTextOutStyle()
{
    const EngineState& e = engine();
    TextOutStyle style;
    style.band = e.gWbDontEraseBackground != 1;
    style.bandColour = e.gWbBackColor;
    style.bandTop = 4;
    style.colWidth = e.gColWidth;
    style.rowHeight = e.gRowHeight;
    style.glyphs.sheetSurface = 2;
    style.glyphs.afterSymbolLetter = wbRestoreLorixFont;
    style.glyphs.setFontSize = wbSetFontSize;
    style.glyphs.restoreFontSize = wbRestoreFontSize;
    // The infinity sign is the Symbol font's, 16 points, in the cell's corner.
    style.glyphs.drawOwn = [](Surface& s, unsigned char code, int x, int y) {
        if (code != 218)
            return false;
        const QFont keep = s.font();
        s.setFont(mappedFont(QStringLiteral("Symbol"), 16, true));
        s.drawText(x, y, QString(QChar(0x221E)), s.foreColor());
        s.setFont(keep);
        // Comes after the drawing, which still needs the current text colour: this call turns it
        // black.
        wbRestoreLorixFont();
        return true;
    };
    return style;
}
}  // namespace

TextGrid wbGrid()
{
    EngineState& e = engine();
    // Passes the addresses of the position fields, so that moving the grid moves the position
    // wbvoTextOut paints at.
    return CellGrid(&e.gWbCurX, &e.gWbCurY, e.gWbLeftMargin, e.gWbTopMargin, 1, e.gWbCols, wbvoTextOut);
}

void wbWordWrap(const Text& text) { PanelWordWrap(wbText(), text); }

void wbWordWraps(const Text& text) { PanelWordWraps(wbText(), text); }

void wbvoPrint() { GridNewLine(wbGrid()); }

void wbvoPrint(const Text& text) { GridPrint(wbGrid(), text, engine().gNoNewLine == 1); }

void wbvoPrint(const char* text) { wbvoPrint(Text(text)); }

void wbvoPrintNumber(double number) { wbvoPrint(NumberText(number)); }

void wbvoPrints(const Text& text) { GridPrint(wbGrid(), text, true); }

void wbvoPrintExponent1(const Text& text, int size)
{
    if (size < 10 || size > 15)
        fatalEnd();
    ExponentPrinter printer;
    printer.place = [size](unsigned char ch) { return wbExponentPlace(size, ch); };
    printer.setFontSize = wbSetFontSize;
    printer.restoreFontSize = wbRestoreFontSize;
    PanelPrintExponent(wbGrid(), text, printer);
}

void wbvoTextOut(const Text& text)
{
    const EngineState& e = engine();
    GridTextOut(box(), e.gWbCurX, e.gWbCurY, text, wbTextOutStyle());
}

}  // namespace corvanta
