/*
 * Draws through a context that resolves its pen and brush at each call: a selected tool wins,
 * otherwise the surface's current colours and styles apply. SelectedPen and SelectedBrush swap a
 * tool in for their lifetime, and Polygon, RoundRect and FloodFill read the result before passing
 * the work to Surface. BitBlt and FillRect bypass the context and take what they need as
 * arguments.
 */
#include "platform/gdi.h"

namespace corvanta {
namespace {
// Runs a drawing call with the surface's pen width set to the pen's, then
// puts the surface's own width back.
template <typename F>
void withPenWidth(Surface& s, int width, F draw)
{
    const int saved = s.drawWidth();
    s.setDrawWidth(width);
    draw();
    s.setDrawWidth(saved);
}
}  // namespace

Pen DeviceContext::pen() const
{
    if (pen_)
        return *pen_;
    return Pen{surface_.foreColor(), surface_.drawWidth()};
}

std::optional<Brush> DeviceContext::brush() const
{
    // Two levels of optional: an empty outer one means nothing is selected and the surface
    // decides, while an empty inner one would be a selected hollow brush.
    if (brush_)
        return *brush_;
    if (surface_.fillStyle() == FillStyle::Solid)
        return Brush{surface_.fillColor()};
    return std::nullopt;
}

SelectedBrush::SelectedBrush(DeviceContext& dc, Brush brush) : dc_(dc), previous_(dc.brush_)
{
    dc_.brush_ = std::optional<Brush>(brush);
}

// Selections of one kind must be undone in reverse order, since each puts back just the state it
// found, including none selected.
SelectedBrush::~SelectedBrush() { dc_.brush_ = previous_; }

SelectedPen::SelectedPen(DeviceContext& dc, Pen pen) : dc_(dc), previous_(dc.pen_) { dc_.pen_ = pen; }

SelectedPen::~SelectedPen() { dc_.pen_ = previous_; }

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, RasterOp op)
{
    BitBlt(dst, x, y, w, h, src.image(), sx, sy, op);
}

void BitBlt(Surface& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, RasterOp op)
{
    if (w <= 0 || h <= 0)
        return;
    dst.blit(x, y, w, h, src, sx, sy, op);
}

bool FloodFill(DeviceContext& dc, int x, int y, Colour border)
{
    Surface& s = dc.surface();
    const auto brush = dc.brush();
    const Colour seed = s.pixel(x, y);
    // A negative seed means (x, y) is off the surface.
    if (!brush || seed < 0 || seed == border)
        return false;
    s.floodFillToBorder(x, y, border, brush->colour);
    return true;
}

bool Polygon(DeviceContext& dc, const std::vector<QPoint>& points)
{
    if (points.size() < 2)
        return false;
    Surface& s = dc.surface();
    const Pen pen = dc.pen();
    const auto brush = dc.brush();
    withPenWidth(s, pen.width, [&] {
        s.polygon(points, pen.colour, brush ? std::optional<Colour>(brush->colour) : std::nullopt);
    });
    return true;
}

bool RoundRect(DeviceContext& dc, int left, int top, int right, int bottom, int ellipseW, int ellipseH)
{
    Surface& s = dc.surface();
    const Pen pen = dc.pen();
    const auto brush = dc.brush();
    withPenWidth(s, pen.width, [&] {
        s.roundRect(left, top, right, bottom, ellipseW, ellipseH, pen.colour,
                    brush ? std::optional<Colour>(brush->colour) : std::nullopt);
    });
    return true;
}

void FillRect(Surface& surface, int left, int top, int right, int bottom, Brush brush)
{
    if (right <= left || bottom <= top)
        return;
    // Surface takes inclusive corners here, so left 10 and right 13 fill columns 10 to 12.
    surface.fillRect(left, top, right - 1, bottom - 1, brush.colour);
}

}  // namespace corvanta
