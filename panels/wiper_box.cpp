/*
 * Sizes, places, shows and sweeps the box that explanations are printed in. The two prepare
 * functions work out the left edge and hand over to one shared routine, which records columns,
 * rows and colours in the engine state before it clears the box. The grid is built afresh from
 * that state whenever the print position is set, so the state must be up to date first. Preparing
 * comes before showing.
 */
#include "panels/wiper_box.h"

#include "drawing/anim_speed.h"
#include "drawing/animation.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/surface_font.h"
#include "drawing/grid.h"
#include "panels/panel_geometry.h"
#include "platform/surface.h"

namespace corvanta {
namespace {
Surface& box() { return *frmQM().picWiperBox; }

void place(double row, double leftPx, int cols, double rows, Colour back, Colour fore)
{
    EngineState& e = engine();
    e.gWbCols = cols;
    // Only the stored count is whole; the height below uses rows as given, so 4.3 rows store 4 but
    // make the box 4.3 row heights high.
    e.gWbRows = RoundHalfEven(static_cast<float>(rows));
    const double width = (cols + 2) * e.gColWidth;
    const QRect r = panelRect(leftPx, rowTop(row), width, rows * e.gRowHeight);
    box().setGeometryPx(r.x(), r.y(), r.width(), r.height());
    wbSetBackColor(back);
    wbSetColor(fore);
    box().cls();
    wbLocate(1, 1);
}

// The lesson window is busy and its speed frame disabled while the box is
// swept, also when the sweep ends early.
struct AnimatingScope {
    AnimatingScope()
    {
        engine().gAnimating = 1;
        DisableAnimSpeed();
    }
    ~AnimatingScope()
    {
        engine().gAnimating = 0;
        EnableAnimSpeed();
    }
};
}  // namespace

void wbPrepare(double row, int cols, double rows, Colour back, Colour fore)
{
    // With row 10, a rows of 0 becomes 15.
    if (rows == 0)
        rows = 25 - row;
    // Must match the width that place works out, or the box ends up off centre: 30 columns make 32
    // column widths in both.
    const double width = (cols + 2) * engine().gColWidth;
    const double panelWidth = frmQM().pnlLesson->width();
    place(row, (panelWidth - width) / 2, cols, rows, back, fore);
}

void wbPrepare2(double row, double col, int cols, double rows, Colour back, Colour fore)
{
    place(row, colLeft(col), cols, rows, back, fore);
}

void wbShow()
{
    box().cls();
    box().show();
    box().raise();
    wbLocate(1, 1);
}

void wbHide() { box().hide(); }

void wbLocate(double row, double col) { GridLocate(wbGrid(), row, col); }

void wbSetColor(Colour colour)
{
    engine().gWbForeColor = colour;
    box().setForeColor(colour);
}

void wbSetBackColor(Colour colour)
{
    engine().gWbBackColor = colour;
    box().setBackColor(colour);
}

void wbSetFontSize(int size) { setSurfaceFontSize(box(), size); }

void wbRestoreFontSize() { wbSetFontSize(20); }

void wbRestoreLorixFont()
{
    applyFontSpec(box(), FontSpec{});
    box().setForeColor(kBlack);
    engine().gWbForeColor = kBlack;
}

void wbSkipLines()
{
    if (engine().gNoNewLine != 1)
        GridNewLine(wbGrid());
}

// Counts from the current Y and ignores gNoNewLine: at Y 40 with 20-pixel rows, n = 1.5 ends at
// 70.
void wbSkipLines(double n)
{
    EngineState& e = engine();
    e.gWbCurX = e.gWbLeftMargin;
    e.gWbCurY = RoundHalfEven(e.gWbCurY + n * e.gRowHeight);
}

void wbWipe(int speed)
{
    EngineState& e = engine();
    // Lives to the end of the function, so the lesson stays busy until the final clear and locate
    // are done.
    AnimatingScope busy;
    Surface& b = box();
    b.fillRect(6, 3, b.bufferWidth() - 5, 5, kBlack);
    b.refresh();
    wbAnim2(0.7, 0, e.gWbCols + 2, 0.2, 2, e.gWbRows + 0.5, 1, speed);
    b.cls();
    wbLocate(1, 1);
}

void wbAnim2(double rp, double cp, double wd, double ht, int dr, double ds, int er, int sp)
{
    // Rows and columns are single precision, as the box's grid keeps them.
    DoAnimGenlCase(static_cast<float>(rp), static_cast<float>(cp), static_cast<float>(wd), static_cast<float>(ht), dr,
                   static_cast<float>(ds), er, sp, engine().gWbBackColor, 2, 0);
}

}  // namespace corvanta
