/*
 * Turns text-grid cells into pixel rectangles and draws lines, boxes and a developer's grid from
 * them. Some routines take their surface from a one-shot setting in the engine's state and clear
 * it when done, so a caller sets it directly before the call it is meant for. The rest draw on the
 * lesson panel whatever that setting is and leave it alone, so it stays pending for a later call.
 * The last row and column of a box belong to it, so its far edges come from the last cell's left
 * or top edge plus about one cell.
 */
#include "drawing/lines_boxes.h"

#include "drawing/grid.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/surface_font.h"
#include "lesson_window/frmQM.h"
#include "platform/fatal.h"

namespace corvanta {
namespace {

// The surface gDrawOnce names and the edges of its cells. Comment boxes put
// lines and boxes at different offsets, hence two origins for them.
struct DrawTarget {
    // Points to a surface of the form; nothing here deletes it.
    Surface* surface;
    int kind;  // 0 lesson panel, -1 wiper box, 1-5 comment box
    // Column 1 starts at the surface's left margin. A comment box has none: its lines start at
    // pixel 0 and its boxes 4 pixels in.
    double left(double c, bool box) const
    {
        const auto& e = engine();
        if (kind == 0)
            return colLeft(c);
        if (kind < 0)
            return (c - 1) * e.gColWidth + e.gWbLeftMargin;
        return (c - 1) * e.gColWidth + (box ? 4 : 0);
    }
    // The wiper box and the comment boxes count their first line as row 1, the lesson panel as row
    // 2. In a comment box, boxes start 2 pixels lower than lines.
    double top(double r, bool box) const
    {
        const auto& e = engine();
        if (kind == 0)
            return rowTop(r);
        if (kind < 0)
            return (r - 1) * e.gRowHeight + e.gWbTopMargin;
        return (r - 1) * e.gRowHeight + (box ? 2 : 0);
    }
};

DrawTarget drawOnceTarget()
{
    const int once = engine().gDrawOnce;
    auto& w = frmQM();
    if (once == 0)
        return {w.pnlLesson, 0};
    if (once < 0)
        return {w.picWiperBox, -1};
    // Checked before the array is read, so the index below is 1 to 5.
    if (once > 5)
        fatalEnd();
    return {w.picCommentBox[once], once};
}

void horizLine(Surface& s, double left1, double top, double left2, int thickness, Colour c)
{
    const auto& e = engine();
    // The middle of the row is the line's top pixel row, and thickness grows downward: top 100,
    // row height 20 and thickness 2 fill rows 110 and 111.
    const int y = roundEven(top + e.gRowHeight / 2.0);
    // left2 is the left edge of the last column, so a column's width less one pixel is added to
    // cover that column whole.
    s.fillRect(roundEven(left1), y, roundEven(left2 + e.gColWidth - 1), y + thickness - 1, c);
}

void vertLine(double col, double rp1, double rp2, int thickness, Colour c)
{
    const auto& e = engine();
    const int x = roundEven(colLeft(col) + e.gColWidth / 2.0);
    // Thickness grows to the right from the column's middle. The line stops short of the last
    // row's lower edge, leaving its bottom three pixel rows free.
    frmQM().pnlLesson->fillRect(x, roundEven(rowTop(rp1)), x + thickness - 1,
                                roundEven(rowTop(rp2) + e.gRowHeight - 4), c);
}

Colour drawingColour() { return frmQM().pnlLesson->foreColor(); }

}  // namespace

void voDrawHorizLine(double rp, double col1, double col2, int thickness)
{
    horizLine(*frmQM().pnlLesson, colLeft(col1), rowTop(rp), colLeft(col2), thickness, drawingColour());
}

void voDrawHorizLine2(double rp, double col1, double col2) { voDrawHorizLine(rp, col1, col2, 2); }

void voDrawHorizLineWithColor(double rp, double col1, double col2, int thickness, Colour colr)
{
    const DrawTarget t = drawOnceTarget();
    horizLine(*t.surface, t.left(col1, false), t.top(rp, false), t.left(col2, false), thickness, colr);
    engine().gDrawOnce = 0;
}

void voDrawVertLine(double col, double rp1, double rp2, int thickness)
{
    vertLine(col, rp1, rp2, thickness, drawingColour());
}

void voDrawVertLineWithColor(double col, double rp1, double rp2, int thickness, Colour colr)
{
    vertLine(col, rp1, rp2, thickness, colr);
}

void voDrawDiagonalLineWithColor(double rp1, double col1, double rp2, double col2, double thickness, Colour colr)
{
    const auto& e = engine();
    Surface& s = *frmQM().pnlLesson;
    // Both ends lie at the middle of their cells, unlike horizontal lines, which run from cell
    // edge to cell edge.
    const double x1 = colLeft(col1) + e.gColWidth / 2.0, y1 = rowTop(rp1) + e.gRowHeight / 2.0;
    const double x2 = colLeft(col2) + e.gColWidth / 2.0, y2 = rowTop(rp2) + e.gRowHeight / 2.0;
    // The draw width belongs to the panel and outlives this call, so the one found is put back for
    // later lines.
    const int found = s.drawWidth();
    s.setDrawWidth(roundEven(thickness));
    s.line(roundEven(x1), roundEven(y1), roundEven(x2), roundEven(y2), colr);
    s.setDrawWidth(found);
}

void voDrawBox(double rp1, double cp1, double rp2, double cp2, Colour colr, int thickness)
{
    const auto& e = engine();
    const DrawTarget t = drawOnceTarget();
    const int x1 = roundEven(t.left(cp1, true)), y1 = roundEven(t.top(rp1, true));
    // A comment box's right bound lies 11 pixels into the last column, not 15.
    const int x2 = roundEven(t.left(cp2, true) + (t.kind > 0 ? 11 : e.gColWidth - 1));
    const int y2 = roundEven(t.top(rp2, true) + e.gRowHeight - 1);
    // Thickness grows inward: with x1 = 10, x2 = 40 and thickness 3 the outlines run 10 to 40, 11
    // to 39 and 12 to 38. A thickness of 0 draws nothing.
    for (int i = 0; i < thickness; ++i)
        t.surface->outlineRect(x1 + i, y1 + i, x2 - i, y2 - i, colr);
    engine().gDrawOnce = 0;
}

void voDrawBoxFilled(double rp1, double cp1, double rp2, double cp2, Colour colr)
{
    const auto& e = engine();
    const DrawTarget t = drawOnceTarget();
    // A comment box is filled to its cell edges, while the panel and the wiper box are filled to
    // the band that printed text occupies.
    if (t.kind > 0) {
        t.surface->fillRect(roundEven(t.left(cp1, true)), roundEven(t.top(rp1, true)), roundEven(t.left(cp2, true) + 11),
                            roundEven(t.top(rp2, true) + e.gRowHeight - 1), colr);
    } else {
        // The band of the printed lines, glyphs whole.
        const PixelRows band = lessonTextBand();
        // The band's top and bottom are offsets from a row's top edge: the first is added to row
        // rp1, the second to row rp2.
        t.surface->fillRect(roundEven(t.left(cp1, true)), roundEven(t.top(rp1, true) + band.top),
                            roundEven(t.left(cp2, true) + e.gColWidth - 1),
                            roundEven(t.top(rp2, true) + band.bottom), colr);
    }
    engine().gDrawOnce = 0;
}

void voDrawBox3D(double rp1, double cp1, double rp2, double cp2, Colour colr)
{
    const auto& e = engine();
    Surface& s = *frmQM().pnlLesson;
    const int L = roundEven(colLeft(cp1)), T = roundEven(rowTop(rp1));
    const int R = roundEven(colLeft(cp2) + e.gColWidth - 1), B = roundEven(rowTop(rp2) + e.gRowHeight - 1);
    const Colour darkGrey = 0x848484, lightGrey = 0xC6C6C6;
    // The face is painted over the whole rectangle first, and two rings one pixel wide are laid on
    // it. Dark lines at the top and left with light ones at the bottom and right make the box look
    // sunken. The dark lines stop one pixel short, which leaves the top-right and bottom-left
    // corners of each ring light.
    s.fillRect(L, T, R, B, colr);
    s.fillRect(L, T, R - 1, T, darkGrey);
    s.fillRect(L, T, L, B - 1, darkGrey);
    s.fillRect(L, B, R, B, kWhite);
    s.fillRect(R, T, R, B, kWhite);
    s.fillRect(L + 1, T + 1, R - 2, T + 1, kBlack);
    s.fillRect(L + 1, T + 1, L + 1, B - 2, kBlack);
    s.fillRect(L + 1, B - 1, R - 1, B - 1, lightGrey);
    s.fillRect(R - 1, T + 1, R - 1, B - 1, lightGrey);
}

void voDrawBoxInverse(double rp1, double cp1, double rp2, double cp2)
{
    const auto& e = engine();
    Surface& s = *frmQM().pnlLesson;
    // The area starts 4 pixels below the first row's top and ends 3 pixels into the row after rp2,
    // so its height is still whole rows. Its right bound takes in the first pixel of the column
    // after cp2.
    const double x1 = colLeft(cp1), y1 = rowTop(rp1) + 4;
    const double x2 = cp2 * e.gColWidth + e.gLeftMargin, y2 = (rp2 - 1) * e.gRowHeight + e.gTopMargin + 3;
    s.setDrawMode(DrawMode::NotXorPen);
    s.fillRect(roundEven(x1), roundEven(y1), roundEven(x2), roundEven(y2), kBlue);
    s.setDrawMode(DrawMode::Copy);
}

void ShowGrid(std::optional<double> gridMode)
{
    const auto& e = engine();
    Surface& s = *frmQM().pnlLesson;
    const double mode = gridMode.value_or(0);
    if (mode == 2) {
        // Only odd columns are outlined; their side edges also mark the even columns between them.
        for (int r = 2; r <= 22; ++r)
            for (int c = 1; c <= 39; c += 2) {
                const int x = roundEven(colLeft(c)), y = roundEven(rowTop(r));
                s.outlineRect(x, y, x + e.gColWidth - 1, y + e.gRowHeight - 1, kYellow);
            }
    } else if (mode == 1) {
        const Colour fore = s.foreColor();
        // Loop step i stands for text row i + 2, and only the last digit is printed: i = 8 is row
        // 10 and shows 0.
        for (int i = 0; i < 22; ++i) {
            const int y = e.gTopMargin + i * e.gRowHeight;
            s.drawText(0, y, QString::number((i + 2) % 10), fore);
        }
        for (int i = 0; i < 22; ++i) {
            const int y = e.gTopMargin + i * e.gRowHeight;
            s.line(0, y, 8, y, fore);
        }
        // Column marks along the top and bottom of the panel. A tenth one is yellow and two pixels
        // long, reaching inward (1 and 2 at the top, 402 and 401 at the bottom); the others are a
        // single cyan pixel.
        for (int c = 0; c <= 40; ++c) {
            const int x = c * e.gColWidth + e.gColWidth;
            const bool tenth = c % 10 == 0;
            for (const int y : {1, 402}) {
                if (tenth) {
                    s.setPixel(x, y, kYellow);
                    s.setPixel(x, y == 1 ? 2 : 401, kYellow);
                } else {
                    s.setPixel(x, y, kCyan);
                }
            }
        }
    }
}

}  // namespace corvanta
