/*
 * Draws points, lines, boxes, arcs and curves on the lesson panel, turning graph coordinates into
 * pixels first. Yellow bands and curves are drawn with a pen that combines with the pixels
 * beneath, so the same shape drawn again disappears; plain copying is switched back on afterwards.
 * One curve can be remembered in shared state, and the next polyline call erases it before it
 * draws and then replaces or empties that state.
 */
#include "drawing/graph.h"

#include "drawing/grid.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/helpers.h"
#include "platform/fatal.h"

#include <algorithm>
#include <cmath>

namespace corvanta {
namespace {

Surface& panel() { return *frmQM().pnlLesson; }

// The surface has a not-XOR pen; XOR with c is not-XOR with the complement of c.
void setXor(Surface& s) { s.setDrawMode(DrawMode::NotXorPen); }
// The mask keeps the 24 colour bits: 0x00FFFF gives the pen 0xFF0000.
Colour xorPen(Colour c) { return ~c & 0xFFFFFF; }

void segments(Surface& s, const std::vector<double>& xs, const std::vector<double>& ys, int n, Colour c)
{
    // n points give n - 1 lines, so fewer than two points draw nothing.
    for (int i = 0; i + 1 < n; ++i)
        s.line(GraphXToPixel(xs[i]), GraphYToPixel(ys[i]), GraphXToPixel(xs[i + 1]), GraphYToPixel(ys[i + 1]), c);
}

int sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

int GraphXToPixel(double gx)
{
    const auto& e = engine();
    // gx = 14 lies two column widths right of the margin. Positions left of the panel are held at
    // 0 and land on pixel 1.
    return floorInt(std::max(0.0, gx * e.gColWidth / 7.0 + e.gLeftMargin)) + 1;
}

int GraphYToPixel(double gy)
{
    const auto& e = engine();
    // One row height is taken off because row 1 lies above the top margin: gy = 8, the top of row
    // 2, gives the margin plus 1.
    return floorInt(std::max(0.0, gy * e.gRowHeight / 8.0 - e.gRowHeight + e.gTopMargin)) + 1;
}

void GraphPoint(double gx, double gy)
{
    Surface& s = panel();
    s.setPixel(GraphXToPixel(gx), GraphYToPixel(gy), s.foreColor());
}

void GraphLine(double gx1, double gy1, double gx2, double gy2)
{
    Surface& s = panel();
    s.line(GraphXToPixel(gx1), GraphYToPixel(gy1), GraphXToPixel(gx2), GraphYToPixel(gy2), s.foreColor());
}

void GraphBox(double gx1, double gy1, double gx2, double gy2)
{
    Surface& s = panel();
    s.outlineRect(GraphXToPixel(gx1), GraphYToPixel(gy1), GraphXToPixel(gx2), GraphYToPixel(gy2), s.foreColor());
}

void GraphBoxFilled(double gx1, double gy1, double gx2, double gy2, double mode)
{
    Surface& s = panel();
    const int x1 = GraphXToPixel(gx1), y1 = GraphYToPixel(gy1), x2 = GraphXToPixel(gx2), y2 = GraphYToPixel(gy2);
    if (mode == 1) {
        setXor(s);
        s.fillRect(x1, y1 + 4, x2, y2 + 4, xorPen(kYellow));
        // Without this, later drawing on the panel would also mix with the pixels beneath it.
        s.setDrawMode(DrawMode::Copy);
    } else {
        s.fillRect(x1, y1, x2, y2, kWhite);
    }
}

void GraphArc(double gx, double gy, double radius, double& startDeg, double& endDeg)
{
    // Both angles are lowered together, which keeps their difference: 370 and 400 become 10 and
    // 40. An angle of exactly 360 stays.
    while (startDeg > 360 || endDeg > 360) {
        startDeg -= 360;
        endDeg -= 360;
    }
    double s = startDeg, e = endDeg;
    bool f = false;
    // Angles of the same sign in falling order are swapped, so 90 and 30 draw from 30 to 90.
    if (s > e && sign(s) == sign(e))
        Swap(s, e);
    if (s < 0) {
        s += 360;
        f = true;
    }
    // A negative end with a start that was not negative is the smaller angle, so it becomes the
    // start. For 30 and -60, e becomes 300, the swap gives s = 300 and e = 30, and the span of
    // -270 is raised to 90: the arc passes through 0.
    if (e < 0) {
        e += 360;
        if (!f)
            Swap(s, e);
    }
    double span = e - s;
    if (span < 0)
        span += 360;
    // The factors come to 1.8, so radius 10 gives 18 pixels. It is used across and down alike,
    // which keeps the arc circular although graph units differ in the two directions.
    const double r = radius * 480.0 / 280.0 * 1.05;
    const double cx = GraphXToPixel(gx), cy = GraphYToPixel(gy);
    Surface& p = panel();
    p.arc(roundEven(cx - r), roundEven(cy - r), roundEven(cx + r), roundEven(cy + r), s, span, kWhite);
}

GraphPolyState& graphPolyState()
{
    static GraphPolyState state;
    return state;
}

void GraphPolyline(int n, const std::vector<double>& xs, const std::vector<double>& ys, double remember, double mode)
{
    // Limits n to the shorter list and to 0 or more, so the loops and the copies below stay in
    // range.
    n = std::clamp(n, 0, static_cast<int>(std::min(xs.size(), ys.size())));
    Surface& s = panel();
    GraphPolyState& st = graphPolyState();
    // A white curve is painted over in blue; a yellow one is drawn again with the same pen, which
    // brings back the pixels beneath.
    if (st.gGraphPolyCount != 0) {
        if (st.gGraphPolyMode == 0) {
            segments(s, st.gGraphPolyX, st.gGraphPolyY, st.gGraphPolyCount, kBlue);
        } else {
            setXor(s);
            segments(s, st.gGraphPolyX, st.gGraphPolyY, st.gGraphPolyCount, xorPen(kYellow));
            s.setDrawMode(DrawMode::Copy);
        }
    }
    if (mode == 0) {
        segments(s, xs, ys, n, kWhite);
    } else if (mode == 1) {
        setXor(s);
        segments(s, xs, ys, n, xorPen(kYellow));
        s.setDrawMode(DrawMode::Copy);
    }
    s.setDrawMode(DrawMode::Copy);
    // Emptied even when nothing new is remembered, so a curve is not erased twice.
    st.gGraphPolyCount = 0;
    if (remember == 1) {
        st.gGraphPolyX.assign(xs.begin(), xs.begin() + n);
        st.gGraphPolyY.assign(ys.begin(), ys.begin() + n);
        st.gGraphPolyCount = n;
        st.gGraphPolyMode = mode;
    }
    s.refresh();
}

void GraphScalePoints(int n, std::vector<double>& ys, double flagA, double flagB, double& v)
{
    if (flagA == 0 && flagB == 0)
        fatalEnd();
    n = std::clamp(n, 0, static_cast<int>(ys.size()));
    // With flagA 100 becomes 96, and with flagB 96 becomes 100; flagA wins when both are set.
    for (int i = 0; i < n; ++i)
        ys[i] = flagA != 0 ? ys[i] / 200 * 192 : ys[i] * 200 / 192;
    v = flagA != 0 ? v / 200 * 192 : v * 200 / 192;
}

void ReleaseCtrl() { gCtrl = nullptr; }

}  // namespace corvanta
