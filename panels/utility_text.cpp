/*
 * Prints marked-up text, exponents and rules into the reasons window's picture. The routines bind
 * the shared panel and grid engines to one static state, which holds print position, column limit
 * and colours; grid, style and panel description are built anew at each call, so changes to that
 * state take effect with the next print. The caller sets guCols and the position before printing
 * wrapped text. A few routines at the end serve the second wiper box.
 */
#include "panels/utility_text.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/surface_font.h"
#include "lesson_window/text_output.h"
#include "panels/panel_text.h"
#include "panels/reasons_window.h"
#include "platform/fatal.h"
#include "platform/surface.h"

namespace corvanta {
namespace {
// The wiper box's set without the two arrows, which are ordinary characters here.
bool utilitySpecial(unsigned char c) { return c != 135 && c != 136 && IsSpecialChar(c); }

TextOutStyle utilityStyle()
{
    const EngineState& e = engine();
    const UtilityState& u = utilityState();
    TextOutStyle style;
    style.band = u.guDontEraseBackground != 1;
    style.bandColour = u.guBackColor;
    style.colWidth = e.gColWidth;
    style.rowHeight = e.gRowHeight;
    style.isSpecial = utilitySpecial;
    style.glyphs.sheetSurface = 2;
    style.glyphs.fromSheet = {218, 226, 230, 231, 249};
    style.glyphs.setFontSize = guSetFontSize;
    style.glyphs.restoreFontSize = guRestoreFontSize;
    // The multiplication dot is a small block, 5 pixels wide and 4 high.
    style.glyphs.drawOwn = [](Surface& s, unsigned char code, int x, int y) {
        if (code != 248)
            return false;
        // Both corners belong to the block: x + 5 to x + 9 is 5 pixels, y + 14 to y + 17 is 4.
        s.fillRect(x + 5, y + 14, x + 9, y + 17, s.foreColor());
        return true;
    };
    return style;
}

PanelText utilityText()
{
    const EngineState& e = engine();
    const UtilityState& u = utilityState();
    PanelText p;
    p.grid = guGrid();
    p.wrapWidth = e.gNarrowOn == 1 ? RoundHalfEven(e.gNarrowWidth) : u.guCols;
    // gIndentOn is a factor: at 0 lines start at the left margin, at 1 with gIndentCol 5 and
    // 16-pixel columns they start 4 * 16 = 64 pixels further in.
    p.lineStartX = RoundHalfEven((e.gIndentCol - 1) * e.gColWidth * e.gIndentOn + e.guLeftMargin);
    p.wrapLineStep = e.gRowHeight + u.guWrapExtraGap;
    p.fullShorthand = false;
    p.rememberedColour = [] { return utilityState().guForeColor; };
    // Changes the surface alone and leaves guForeColor as it was, so the remembered colour
    // outlasts a colour change within the text.
    p.setColour = [](Colour c) { picUtility().setForeColor(c); };
    p.printExponent = [](const Text& t) { guvoPrintExponent1(t, 14); };
    return p;
}

// Touches the surface only; callers set their own remembered colour to black as well, to keep the
// two equal.
void restoreLessonFontBlack(Surface& s)
{
    applyFontSpec(s, FontSpec{});
    s.setForeColor(kBlack);
}
}  // namespace

UtilityState& utilityState()
{
    static UtilityState state;
    return state;
}

Surface& picUtility() { return frmGeoUtility().picUtility(); }

TextGrid guGrid()
{
    EngineState& e = engine();
    UtilityState& u = utilityState();
    // The grid gets the addresses of the print position, so moving it through any grid moves the
    // one shared position. The state is static, so the pointers stay valid.
    return CellGrid(&u.guCurX, &u.guCurY, e.guLeftMargin, e.guTopMargin, 1, u.guCols, guvoTextOut);
}

void guLocate(double row, double col) { GridLocate(guGrid(), row, col); }

void guWordWrap(const Text& text) { PanelWordWrap(utilityText(), text); }

void guWordWraps(const Text& text) { PanelWordWraps(utilityText(), text); }

void guvoTextOut(const Text& text)
{
    const UtilityState& u = utilityState();
    GridTextOut(picUtility(), u.guCurX, u.guCurY, text, utilityStyle());
}

void guvoPrint() { GridNewLine(guGrid()); }

void guvoPrint(const Text& text) { GridPrint(guGrid(), text, engine().gNoNewLine == 1); }

// Acts as guvoPrint does while gNoNewLine is 1, whatever that flag holds.
void guvoPrints(const Text& text) { GridPrint(guGrid(), text, true); }

void guvoPrintExponent1(const Text& text, int size)
{
    if (size < 10 || size > 15)
        fatalEnd();
    ExponentPrinter printer;
    printer.place = [size](unsigned char ch) {
        // The letter p gets 0.2 more in the fourth value: 0.25 instead of 0.05 at size 10. Sizes
        // 11 and 13 pass the range check but fall to the default entry, whose flag is false.
        const double s = ch == 'p' ? 0.2 : 0;
        switch (size) {
        case 10: return ExponentPlace{10, true, 0.05, 0.05 + s, ch};
        case 12: return ExponentPlace{12, true, -0.3, s, ch};
        case 14: return ExponentPlace{14, true, 0, s, ch};
        case 15: return ExponentPlace{15, true, -0.1, s, ch};
        default: return ExponentPlace{0, false, 0, 0, ch};
        }
    };
    printer.setFontSize = guSetFontSize;
    printer.restoreFontSize = guRestoreFontSize;
    PanelPrintExponent(guGrid(), text, printer);
}

// Sets the remembered colour and the surface together; setting just one would let later text and
// rules differ in colour.
void guSetColor(Colour colour)
{
    utilityState().guForeColor = colour;
    picUtility().setForeColor(colour);
}

void guResetDontEraseBackground() { utilityState().guDontEraseBackground = 0; }

void guSetFontSize(int size) { setSurfaceFontSize(picUtility(), size); }

// Returns to a fixed 20, not to the size in use before guSetFontSize.
void guRestoreFontSize() { guSetFontSize(20); }

void guRestoreLorixFont()
{
    restoreLessonFontBlack(picUtility());
    utilityState().guForeColor = kBlack;
}

void guvoDrawHorizLine(double row, double first, double last, int thickness)
{
    const EngineState& e = engine();
    // The rule's top edge is at the middle of the row and its thickness grows downwards. Row 1.75
    // with 25-pixel rows gives 0.75 * 25 + 12.5 = 31.25, so 31 below a zero margin, and thickness
    // 2 fills 31 and 32.
    const int y1 = RoundHalfEven((row - 1) * e.gRowHeight + e.guTopMargin + e.gRowHeight / 2.0);
    const int x1 = RoundHalfEven((first - 1) * e.gColWidth + e.guLeftMargin);
    const int x2 = RoundHalfEven((last - 1) * e.gColWidth + e.guLeftMargin + (e.gColWidth - 1));
    Surface& s = picUtility();
    s.fillRect(x1, y1, x2, y1 + thickness - 1, s.foreColor());
    s.refresh();
}

// Stores a snapshot in cells of the pixel position; later printing does not update it, so call
// this again before reading guCurCol or guCurRow.
void guGetCursorColRow()
{
    const TextGrid g = guGrid();
    utilityState().guCurCol = GridColumn(g);
    utilityState().guCurRow = GridRow(g);
}

void wb2Hide() { frmQM().picWiperBox2->hide(); }

void wb2ResetDontEraseBackground() { utilityState().wb2DontEraseBackground = 0; }

void wb2RestoreLorixFont()
{
    restoreLessonFontBlack(*frmQM().picWiperBox2);
    utilityState().wb2ForeColor = kBlack;
}

}  // namespace corvanta
