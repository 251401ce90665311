/*
 * Draws rays, arcs, bullets, cross-outs, integral signs and division brackets over cells of the
 * lesson panel, combining pixel strokes with printed characters. Where a shape needs a character,
 * the print position is moved and the character printed before the stroke, because printing a head
 * paints its cell and would cover a line already there; the print position therefore changes. Draw
 * width, fill and font settings belong to the panel and are set again afterwards, in some routines
 * to what was found and in others to fixed values.
 */
#include "drawing/rays_arcs.h"

#include "drawing/grid.h"
#include "drawing/ray_heads.h"
#include "drawing/lines_boxes.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/surface_font.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "platform/fatal.h"

#include <cmath>

namespace corvanta {
namespace {
// The ray and arc routines measure rows from a literal 2 where the grid has
// the top margin, 3 pixels higher than the row's top edge.
double base(double r) { return (r - 2) * engine().gRowHeight + 2; }

Surface& panel() { return *frmQM().pnlLesson; }
}  // namespace

// Rounds down and takes a fractional column as it is, whereas ColToPixel first rounds the column
// to a whole one.
int ColCenterToPixelX(double c) { return floorInt(colLeft(c) + engine().gColWidth / 2.0); }

// Lies 4 pixels below the cell's exact middle.
int RowCenterToPixelY(double r) { return floorInt(rowTop(r) + 4 + engine().gRowHeight / 2.0); }

// Kind 1 gives the row's middle, 2 its top and 3 the top of the next row; another kind ends the
// program. The row is rounded first, so 2.5 counts as row 2 and 3.5 as row 4.
int RowToPixel(int kind, double r)
{
    const double top = rowTop(roundEven(r));
    switch (kind) {
    case 1: return roundEven(top + engine().gRowHeight / 2.0);
    case 2: return roundEven(top);
    case 3: return roundEven(top + engine().gRowHeight);
    default: fatalEnd();
    }
}

// Same kinds as RowToPixel: middle, left edge, and left edge of the next column.
int ColToPixel(int kind, double c)
{
    const double left = colLeft(roundEven(c));
    switch (kind) {
    case 1: return roundEven(left + engine().gColWidth / 2.0);
    case 2: return roundEven(left);
    case 3: return roundEven(left + engine().gColWidth);
    default: fatalEnd();
    }
}

void voDrawRay(int RayDir, double rp1, double cp1, double rp2, double cp2, double /*endpt*/)
{
    // Head codes by direction: 1 right, 2 left, 3 up, 4 down, 5 down-right, 6 up-right, 7
    // down-left, 8 up-left. Entry 0 only fills the place, as directions start at 1.
    static const int kHead[9] = {0, 136, 135, 138, 137, 215, 212, 214, 213};
    if (RayDir < 1 || RayDir > 8)
        return;
    const double w = engine().gColWidth;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Straight rays take the fixed coordinate from the first end (y2 = y1 for 1 and 2, x2 = x1 for
    // 3 and 4), but the head is printed at (rp2, cp2). The rows of a horizontal ray, or the
    // columns of a vertical one, must therefore agree for head and line to meet.
    switch (RayDir) {
    case 1: x1 = colLeft(cp1); y1 = base(rp1) + 11; x2 = (cp2 - 1) * w + 26; y2 = y1; break;
    case 2: x1 = (cp1 - 1) * w + 23; y1 = base(rp1) + 11; x2 = (cp2 - 1) * w + 26; y2 = y1; break;
    case 3: x1 = colLeft(cp1) + 5; y1 = base(rp1) + 14; x2 = x1; y2 = base(rp2) + 9; break;
    case 4: x1 = colLeft(cp1) + 5; y1 = base(rp1) + 3; x2 = x1; y2 = base(rp2) + 9; break;
    case 5: x1 = colLeft(cp1) + 3; y1 = base(rp1) + 9; x2 = colLeft(cp2) + 8; y2 = base(rp2) + 14; break;
    case 6: x1 = colLeft(cp1) + 6; y1 = base(rp1) + 10; x2 = colLeft(cp2) + 6; y2 = base(rp2) + 10; break;
    case 7: x1 = colLeft(cp1) + 7; y1 = base(rp1) + 10; x2 = colLeft(cp2) + 7; y2 = base(rp2) + 10; break;
    case 8: x1 = colLeft(cp1) + 5; y1 = base(rp1) + 10; x2 = colLeft(cp2) + 5; y2 = base(rp2) + 10; break;
    }
    Locate(rp2, cp2);
    printRayHead(kHead[RayDir]);
    Surface& s = panel();
    s.line(roundEven(x1), roundEven(y1), roundEven(x2), roundEven(y2), s.foreColor());
}

void voDrawRayLabel(double rp, double cp, double wd)
{
    // The head goes in the last of the wd columns, one row above rp. With cp = 5 and wd = 3 it
    // stands in column 7, and the line is two column widths and 6 pixels long.
    Locate(rp - 1, cp + wd - 1);
    printRayHead(216);
    Surface& s = panel();
    const double y = base(rp) - 1;
    const double x1 = (cp - 1) * engine().gColWidth + 13;
    const int x2 = roundEven(x1 + (wd - 1) * engine().gColWidth + 6);
    s.line(roundEven(x1), roundEven(y), x2, roundEven(y), s.foreColor());
}

void voDrawArcLabel(double rp, double cp, double wd)
{
    const auto& e = engine();
    double cx = 0, cy = 0, radius = 0, start = 0, end = 0;
    // The centre is the middle of the labelled columns: the edge between two, or the middle of the
    // second of three. The angles are radians, symmetric about straight up (about 52.2 to 127.8
    // degrees for two columns, 59.4 to 120.6 for three). Both arcs peak 2 pixels above base(rp),
    // since 20 - 22 and 40 - 42 are equal.
    if (wd == 2) {
        cx = cp * e.gColWidth + e.gLeftMargin;
        cy = base(rp) + 20;
        radius = 22;
        start = 0.9110618695411;
        end = 2.2305307840489;
    } else if (wd == 3) {
        cx = cp * e.gColWidth + e.gLeftMargin + e.gColWidth * 0.5;
        cy = base(rp) + 40;
        radius = 42;
        start = 1.0367255756847;
        end = 2.1048670779053;
    } else {
        fatalEnd();
    }
    Surface& s = panel();
    const int found = s.drawWidth();
    s.setDrawWidth(2);
    const double toDeg = 180.0 / 3.14159265358979;
    s.arc(roundEven(cx - radius), roundEven(cy - radius), roundEven(cx + radius), roundEven(cy + radius),
          start * toDeg, (end - start) * toDeg, s.foreColor());
    s.setDrawWidth(found);
}

void voCrossOutCell(double rp, double cp, Colour colr)
{
    const auto& e = engine();
    Surface& s = panel();
    s.setDrawWidth(3);
    const double left = colLeft(cp), top = rowTop(rp);
    // One stroke from the lower left to the upper right, 4 pixels lower than the cell.
    s.line(roundEven(left), roundEven(top + 4 + e.gRowHeight - 1), roundEven(left + e.gColWidth - 1),
           roundEven(top + 4), colr);
    // Leaves the width at 1 whatever it was before, so a caller that uses another width has to set
    // it again.
    s.setDrawWidth(1);
}

void voDrawBullet(double rp, double cp, Colour colr, std::optional<double> radius)
{
    const auto& e = engine();
    double r = radius.value_or(0);
    // A missing radius, or one below 1, becomes 6.
    if (r < 1)
        r = 6;
    Surface& s = panel();
    s.setFillColor(colr);
    s.setFillStyle(FillStyle::Solid);
    const double cx = colLeft(cp) + e.gColWidth / 2.0, cy = rowTop(rp) + 2 + e.gRowHeight / 2.0;
    // The outline pen adds a pixel on the far side: 2r + 1 pixels across.
    s.ellipse(roundEven(cx - r), roundEven(cy - r), roundEven(cx + r) - 1, roundEven(cy + r) - 1, colr, colr);
    // Fixed values, not those found: with the solid style left on, shapes drawn later would be
    // filled too.
    s.setFillColor(kBlack);
    s.setFillStyle(FillStyle::Transparent);
}

void voIntegralSign(double rp, double col, double ht)
{
    const auto& e = engine();
    Surface& s = panel();
    const int found = s.drawWidth();
    s.setDrawWidth(2);
    // Added at both ends, so each extra row of height makes the sign 24 pixels longer: ht = 1 adds
    // nothing, ht = 3 adds 24 above and 24 below.
    const double h = (ht - 1) * 12;
    const int x = roundEven(colLeft(col) + e.gColWidth / 2.0);
    const int ytop = roundEven(rowTop(rp) - 2 - h), ybot = roundEven(rowTop(rp) + e.gRowHeight + 2 + h);
    const Colour c = s.foreColor();
    s.fillRect(x, ytop, x + 1, ybot, c);
    s.setDrawWidth(3);
    // Three short strokes bend the top to the right; the three after them bend the bottom to the
    // left.
    s.line(x, ytop, x + 1, ytop - 2, c);
    s.line(x + 1, ytop - 2, x + 4, ytop - 2, c);
    s.line(x + 4, ytop - 2, x + 5, ytop, c);
    s.line(x, ybot, x - 1, ybot + 2, c);
    s.line(x - 1, ybot + 2, x - 4, ybot + 2, c);
    s.line(x - 4, ybot + 2, x - 5, ybot, c);
    s.setDrawWidth(found);
}

void voDrawDivisionBracket(double rp, double cp, double wd)
{
    Surface& s = panel();
    // A large plain closing parenthesis, printed about a third of a row higher than rp, forms the
    // curve of the bracket.
    SetFontSize(28);
    setSurfaceFontBold(s, false);
    Locate(rp - 0.35, cp);
    voPrint(Text(")"));
    // Bold is switched on rather than put back to what was found, so the panel's font is expected
    // to be bold.
    setSurfaceFontBold(s, true);
    RestoreFontSize();
    // The line routine draws at the middle of its row, so rp - 0.65 puts the bar 0.15 of a row
    // above row rp. It starts 0.4 of a column into cp and is wd columns long.
    voDrawHorizLine(rp - 0.65, cp + 0.4, cp + 0.4 + wd - 1, 2);
}

}  // namespace corvanta
