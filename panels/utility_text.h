#pragma once
#include <type_traits>

#include "lesson_window/markup.h"
#include "lesson_window/text_grid.h"

namespace corvanta {
class Surface;

// The utility picture's text routines: the wiper box's engine on the reasons
// window's picture, with its own print position, column limit and colours.
struct UtilityState {
    int guCurX = 0, guCurY = 0;
    int guCols = 0;
    double guCurCol = 0, guCurRow = 0;
    int guDontEraseBackground = 0;
    Colour guForeColor = 0;
    Colour guBackColor = 0;
    int guWrapExtraGap = 0;
    // The second wiper box, which nothing prints into.
    Colour wb2ForeColor = 0;
    int wb2DontEraseBackground = 0;
    int wb2WrapExtraGap = 0;
};
UtilityState& utilityState();

// The reasons window's picture; using it creates the window, hidden.
Surface& picUtility();

void guLocate(double row, double col);
void guWordWrap(const Text& text);
void guWordWraps(const Text& text);
void guvoTextOut(const Text& text);
void guvoPrint();
void guvoPrint(const Text& text);
void guvoPrints(const Text& text);
void guvoPrintExponent1(const Text& text, int size);
void guSetColor(Colour colour);
void guResetDontEraseBackground();
void guSetFontSize(int size);
void guRestoreFontSize();
void guRestoreLorixFont();
// A filled rule through the middle of `row` from the left edge of column
// `first` to the right edge of column `last`, thickness pixels high.
void guvoDrawHorizLine(double row, double first, double last, int thickness);
void guGetCursorColRow();
TextGrid guGrid();

void wb2Hide();
void wb2ResetDontEraseBackground();
void wb2RestoreLorixFont();

}  // namespace corvanta
