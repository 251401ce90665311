/*
 * Flood fills, polygons and rounded boxes on the lesson panel, with cells converted to pixels
 * before anything is drawn. Fills and boxes draw through a device context held in an inner block,
 * which must close before the refresh that follows it. Polygons use the surface's own line drawing
 * and take their corners from the shared gPoly table, which the caller fills beforehand.
 */
#include "drawing/fills.h"

#include "drawing/grid.h"
#include "drawing/rays_arcs.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/text_output.h"
#include "platform/fatal.h"
#include "platform/gdi.h"

namespace corvanta {
namespace {

// The fill spreads from the point until it meets boundaryColor, so a closed outline in exactly
// that colour must already be there.
void fillFrom(int x, int y, Colour paintColor, Colour boundaryColor)
{
    Surface& s = *frmQM().pnlLesson;
    {
        DeviceContext dc(s);
        SelectedBrush brush(dc, CreateSolidBrush(paintColor));
        FloodFill(dc, x, y, boundaryColor);
    }
    s.refresh();
}

struct CellBounds {
    int left, top, right, bottom;
};

// The right and bottom edges are the last pixels inside the final cell, hence the - 1.
CellBounds outerEdges(double rp1, double cp1, double rp2, double cp2)
{
    const auto& e = engine();
    return {roundEven(colLeft(cp1)), roundEven(rowTop(rp1)), roundEven(colLeft(cp2) + e.gColWidth - 1),
            roundEven(rowTop(rp2) + e.gRowHeight - 1)};
}

void roundBox(const CellBounds& b, int drawwid, Colour outline, std::optional<Colour> inside, int corner)
{
    Surface& s = *frmQM().pnlLesson;
    // No pen is selected below, so the outline depends on the surface's colour and width, set
    // before the device context is opened.
    s.setForeColor(outline);
    s.setDrawWidth(drawwid);
    {
        DeviceContext dc(s);
        if (inside) {
            SelectedBrush brush(dc, CreateSolidBrush(*inside));
            RoundRect(dc, b.left, b.top, b.right, b.bottom, corner, corner);
        } else {
            RoundRect(dc, b.left, b.top, b.right, b.bottom, corner, corner);
        }
    }
    s.refresh();
    RestoreColor();
    // The width goes back to 1, not to the caller's earlier value.
    s.setDrawWidth(1);
}

}  // namespace

void voPaint(double pixelRow, double pixelCol, Colour paintColor, Colour boundaryColor)
{
    // The arguments change places: callers give the row first, fillFrom takes x first.
    fillFrom(roundEven(pixelCol), roundEven(pixelRow), paintColor, boundaryColor);
}

void Paint2(double rp, double cp, Colour paintColor, Colour boundaryColor)
{
    const auto& e = engine();
    // Filling starts at the middle of the cell, so that pixel must lie inside the outline.
    fillFrom(floorInt(colLeft(cp) + e.gColWidth / 2.0), floorInt(rowTop(rp) + e.gRowHeight / 2.0), paintColor,
             boundaryColor);
}

void voDrawPoly(double np, Colour colr)
{
    const int n = roundEven(np);
    if (n < 3 || n > 10)
        fatalEnd();
    const auto& e = engine();
    std::vector<QPoint> corners;
    for (int i = 1; i <= n; ++i) {
        // gPoly is read from index 1, row then column, and fractional corners are rounded to whole
        // cells.
        const int r = roundEven(e.gPoly(i, 1)), c = roundEven(e.gPoly(i, 2));
        corners.emplace_back(ColToPixel(1, c), RowToPixel(1, r));
    }
    Surface& s = *frmQM().pnlLesson;
    for (int i = 0; i < n; ++i) {
        const QPoint& a = corners[i];
        // The remainder closes the shape: with four corners the last edge runs from corner 3 back
        // to corner 0.
        const QPoint& b = corners[(i + 1) % n];
        s.line(a.x(), a.y(), b.x(), b.y(), colr);
    }
}

void voDrawRoundRect(double rp1, double cp1, double rp2, double cp2, int drawwid, Colour colr1)
{
    // Only the outline: the inside keeps what was there.
    roundBox(outerEdges(rp1, cp1, rp2, cp2), drawwid, colr1, std::nullopt, 15);
}

void voDrawRoundRectFilled(double rp1, double cp1, double rp2, double cp2, int drawwid, Colour colr1, Colour colr2,
                           std::optional<double> cornerSize)
{
    // The size serves as both width and height of the corner ellipse; without one it matches the
    // 15 of the unfilled box.
    const int corner = cornerSize ? roundEven(*cornerSize) : 15;
    roundBox(outerEdges(rp1, cp1, rp2, cp2), drawwid, colr1, colr2, corner);
}

}  // namespace corvanta
