/*
 * Both brackets are built from filled rectangles on the lesson panel, placed from fractional cells
 * that are turned into pixels first. Bracket adds slanted strokes for the point of its brace and
 * draws in the panel's current colour; Bracket2 takes a colour of its own and falls back to the
 * panel's.
 */
#include "drawing/brackets.h"

#include "drawing/grid.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"

namespace corvanta {

void Bracket(double rp, double cp, double wd, int th, std::optional<double> dir)
{
    const auto& e = engine();
    Surface& s = *frmQM().pnlLesson;
    const Colour c = s.foreColor();
    // Rectangle corners count as part of the fill, so a thickness of th spans th - 1 pixels.
    const int t = th - 1;
    if (th == 4)
        s.setDrawWidth(3);
    const int X = roundEven(colLeft(cp));
    const int XR = roundEven(colLeft(cp + wd - 1) + e.gColWidth - 1);
    const int Y = roundEven(rowTop(rp) + 4);
    // The 4 pixels put XM right of the middle: the strokes starting at XM and XM - 8 cross at XM -
    // 4, the centre of the columns.
    const int XM = floorInt(colLeft(cp) + wd * e.gColWidth / 2.0) + 4;
    if (dir.value_or(2) == 2) {
        s.fillRect(X, Y, X + t, Y + 3, c);
        s.fillRect(XR - t, Y, XR, Y + 3, c);
        s.fillRect(XM, Y + 3, XR, Y + 3 + t, c);
        for (int v = Y + 3; v <= Y + 3 + t; ++v)
            s.line(XM, v, XM - 5, v + 5, c);
        for (int v = Y + 3; v <= Y + 3 + t; ++v)
            s.line(XM - 8, v, XM - 3, v + 5, c);
        s.fillRect(X, Y + 3, XM - 8, Y + 3 + t, c);
    } else {
        s.fillRect(X, Y - 3, X + t, Y, c);
        s.fillRect(XR - t, Y - 3, XR, Y, c);
        s.fillRect(XM, Y - 3 - t, XR, Y - 3, c);
        for (int v = Y - 3 - t; v <= Y - 3; ++v)
            s.line(XM, v, XM - 5, v - 5, c);
        for (int v = Y - 3 - t; v <= Y - 3; ++v)
            s.line(XM - 8, v, XM - 3, v - 5, c);
        s.fillRect(X, Y - 3 - t, XM - 8, Y - 3, c);
    }
    // The draw width is left at 1, not at its earlier value.
    s.setDrawWidth(1);
}

void Bracket2(double rp, double cp, double ht, double wd, const std::string& direc, std::optional<Colour> colr)
{
    const auto& e = engine();
    Surface& s = *frmQM().pnlLesson;
    const Colour c = colr.value_or(s.foreColor());
    const int W = floorInt(wd * e.gColWidth);
    // Half the extra rows go on either side of rp: ht 3 at row 5 runs from the top of row 4 to the
    // bottom of row 6.
    const int YT = roundEven(rowTop(rp - (ht - 1) / 2));
    const int YB = roundEven(rowTop(rp + (ht - 1) / 2) + e.gRowHeight);
    if (direc == "L") {
        const int x = roundEven(colLeft(cp) + e.gColWidth * 0.25);
        s.fillRect(x, YT, x + W, YT + 2, c);
        s.fillRect(x, YT, x + 2, YB, c);
        s.fillRect(x, YB, x + W, YB + 2, c);
    } else {
        const int x = roundEven(colLeft(cp) + e.gColWidth * 0.75);
        s.fillRect(x - W, YT, x, YT + 2, c);
        s.fillRect(x - 2, YT, x, YB, c);
        s.fillRect(x - W, YB, x, YB + 2, c);
    }
}

}  // namespace corvanta
