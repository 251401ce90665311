/*
 * Straight arrows are three-pixel bars with filled triangles for heads, and bent arrows are chains
 * of straight ones. straightArrow first turns the line so that it runs left to right or bottom to
 * top, swapping the markers along with the ends. Head corners travel through the shared
 * gArrowheadPoints: setHead must fill it before DrawArrowhead reads it. The short one-row arrows
 * go another way, printing a text character and adding a line as the tail.
 */
#include "drawing/arrows.h"

#include "drawing/grid.h"
#include "drawing/lines_boxes.h"
#include "drawing/rays_arcs.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/helpers.h"
#include "lesson_window/text_grid.h"
#include "platform/fatal.h"
#include "platform/gdi.h"

#include <QPoint>
#include <algorithm>
#include <cctype>
#include <functional>

namespace corvanta {
namespace {

// Length of a horizontal head from tip to base; a vertical head is one pixel less than a row
// instead.
constexpr int kHorizHeadLength = 23;

std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Any marker other than "A" or "NA", an empty one included, ends in fatalEnd.
bool headWanted(const std::string& marker)
{
    const std::string m = upper(marker);
    if (m == "A")
        return true;
    if (m != "NA")
        fatalEnd();
    return false;
}

// Fills slots 0 to 5 only; slots 6 and 7 receive the ends of the bar from straightArrow.
void setHead(QPoint tip, QPoint base1, QPoint base2)
{
    auto& p = engine().gArrowheadPoints;
    p[0] = tip.x(), p[1] = tip.y();
    p[2] = base1.x(), p[3] = base1.y();
    p[4] = base2.x(), p[5] = base2.y();
}

// The straight arrow in pixels. (v, h) are the caller's vertical and
// horizontal values, compared as given; toPixelX/Y turn them into pixels.
void straightArrow(Surface& target, bool onPanel, double v1, double h1, double v2, double h2, Colour colr,
                   std::string startMarker, std::string endMarker, const std::function<int(double)>& toPixelX,
                   const std::function<int(double)>& toPixelY)
{
    auto& e = engine();
    const int s = e.gSmallArrowheads == -1 ? 6 : 8;
    const int vertHead = e.gRowHeight - 1;
    // The values are compared exactly and before conversion to pixels. Two identical points match
    // none of the cases and reach fatalEnd, as does a slanted line.
    bool horizontal;
    if (v1 == v2 && h2 > h1) {
        horizontal = true;
    } else if (v1 == v2 && h2 < h1) {
        horizontal = true;
        // Example: from column 10 to column 4 with markers "A" and "NA" becomes 4 to 10 with "NA"
        // and "A", so the head stays at column 10.
        Swap(h1, h2);
        Swap(startMarker, endMarker);
    } else if (h1 == h2 && v2 < v1) {
        horizontal = false;
    } else if (h1 == h2 && v2 > v1) {
        // Rows grow downwards, so after this swap the start is the lower end. The start head
        // therefore points down and the end head up.
        horizontal = false;
        Swap(v1, v2);
        Swap(startMarker, endMarker);
    } else {
        fatalEnd();
    }
    // Each marker is read once, so a bad end marker ends before anything is drawn.
    const bool startHead = headWanted(startMarker);
    const bool endHead = headWanted(endMarker);
    const int x1 = toPixelX(h1), y1 = toPixelY(v1), x2 = toPixelX(h2), y2 = toPixelY(v2);
    // A null target makes DrawArrowhead use the lesson panel.
    Surface* headTarget = onPanel ? nullptr : &target;

    auto drawStartHead = [&] {
        if (horizontal)
            setHead({x1, y1}, {x1 + kHorizHeadLength, y1 - s}, {x1 + kHorizHeadLength, y1 + s});
        else
            setHead({x1, y1}, {x1 - s, y1 - vertHead}, {x1 + s, y1 - vertHead});
        DrawArrowhead(colr, headTarget);
    };
    auto drawEndHead = [&] {
        if (horizontal)
            setHead({x2, y2}, {x2 - kHorizHeadLength, y2 - s}, {x2 - kHorizHeadLength, y2 + s});
        else
            setHead({x2, y2}, {x2 - s, y2 + vertHead}, {x2 + s, y2 + vertHead});
        DrawArrowhead(colr, headTarget);
    };
    // With two heads the order decides what stays in slots 0 to 5 afterwards: the right head of a
    // horizontal arrow, the bottom head of a vertical one.
    if (horizontal) {
        if (startHead)
            drawStartHead();
        if (endHead)
            drawEndHead();
        // The bar stops at the base of a head so that its square end does not blunt the tip. With
        // x1 100, x2 200 and only an end head, it runs from 100 to 177 and the triangle from there
        // to 200.
        const int from = startHead ? x1 + kHorizHeadLength : x1, to = endHead ? x2 - kHorizHeadLength : x2;
        e.gArrowheadPoints[6] = from, e.gArrowheadPoints[7] = to;
        target.fillRect(from, y1 - 1, to, y1 + 1, colr);
    } else {
        if (endHead)
            drawEndHead();
        if (startHead)
            drawStartHead();
        // from is the lower end here and so the larger y; fillRect receives the bottom edge first.
        const int from = startHead ? y1 - vertHead : y1, to = endHead ? y2 + vertHead : y2;
        e.gArrowheadPoints[6] = from, e.gArrowheadPoints[7] = to;
        target.fillRect(x1 - 1, from, x1 + 1, to, colr);
    }
    target.refresh();
}

void pointingArrow(double rp, double col, Colour colr, std::optional<double> length, bool right)
{
    Surface& s = *frmQM().pnlLesson;
    // Length 2 is the plain tail, from 0.7 to 0.35 columns behind col; length 4 stretches its far
    // end to 2.7 columns.
    const double L = length.value_or(2);
    s.setForeColor(colr);
    Locate(rp - 0.09, right ? col - 0.05 : col + 0.05);
    voPrints(right ? Text(">") : Text("<"));
    if (right)
        voDrawHorizLineWithColor(rp, col - 0.7 - (L - 2), col - 0.35, 3, colr);
    else
        voDrawHorizLineWithColor(rp, col + 0.35, col + 0.7 + (L - 2), 3, colr);
    // The panel's drawing colour is white afterwards, whatever it was before the call.
    s.setForeColor(kWhite);
}

}  // namespace

void voDrawArrow1Segment(double rp1, double cp1, double rp2, double cp2, Colour colr, const std::string& startPointArrow,
                         const std::string& endPointArrow)
{
    straightArrow(*frmQM().pnlLesson, true, rp1, cp1, rp2, cp2, colr, startPointArrow, endPointArrow,
                  [](double c) { return ColCenterToPixelX(c); }, [](double r) { return RowCenterToPixelY(r); });
}

void voDrawArrow2Segment(double rp1, double cp1, double rp2, double cp2, Colour colr, const std::string& startPointArrow,
                         const std::string& endPointArrow, const std::string& direction)
{
    // From row 2, column 3 to row 6, column 9 the corner is row 6, column 3 for "V" and row 2,
    // column 9 otherwise. Both rows and both columns must differ, or one segment has no length and
    // ends in fatalEnd.
    const bool verticalFirst = upper(direction) == "V";
    const double cornerRow = verticalFirst ? rp2 : rp1, cornerCol = verticalFirst ? cp1 : cp2;
    voDrawArrow1Segment(rp1, cp1, cornerRow, cornerCol, colr, upper(startPointArrow), "NA");
    voDrawArrow1Segment(cornerRow, cornerCol, rp2, cp2, colr, "NA", upper(endPointArrow));
}

// Neighbouring points must share a row or a column and differ in the other. Segments are checked
// one at a time, so earlier ones are already drawn when a later one fails.
void voDrawArrow3Segment(double rp1, double cp1, double rp2, double cp2, double rp3, double cp3, double rp4, double cp4,
                         Colour colr, const std::string& startPointArrow, const std::string& endPointArrow)
{
    voDrawArrow1Segment(rp1, cp1, rp2, cp2, colr, upper(startPointArrow), "NA");
    voDrawArrow1Segment(rp2, cp2, rp3, cp3, colr, "NA", "NA");
    voDrawArrow1Segment(rp3, cp3, rp4, cp4, colr, "NA", upper(endPointArrow));
}

void voDrawArrowOnPicture(Surface& target, double y1, double x1, double y2, double x2, Colour colr,
                          const std::string& startPointArrow, const std::string& endPointArrow)
{
    // Pixel scale must be set before drawing. The values are still compared unrounded: 10.2 and
    // 10.4 land on the same pixel but do not count as one line.
    target.resetScale();
    straightArrow(target, &target == frmQM().pnlLesson, y1, x1, y2, x2, colr, startPointArrow, endPointArrow,
                  [](double v) { return roundEven(v); }, [](double v) { return roundEven(v); });
}

void DrawArrowhead(Colour colr, Surface* target)
{
    Surface& s = target ? *target : *frmQM().pnlLesson;
    const auto& p = engine().gArrowheadPoints;
    // The inner block ends the brush, the pen and then the device context before the surface is
    // refreshed.
    const std::vector<QPoint> triangle{{p[0], p[1]}, {p[2], p[3]}, {p[4], p[5]}};
    {
        DeviceContext dc(s);
        SelectedPen pen(dc, CreatePen(1, colr));
        SelectedBrush brush(dc, CreateSolidBrush(colr));
        Polygon(dc, triangle);
    }
    s.refresh();
}

void voDrawArrowPointingRightWithColor(double rp, double col, Colour colr, std::optional<double> length)
{
    pointingArrow(rp, col, colr, length, true);
}

void voDrawArrowPointingLeftWithColor(double rp, double col, Colour colr, std::optional<double> length)
{
    pointingArrow(rp, col, colr, length, false);
}

}  // namespace corvanta
