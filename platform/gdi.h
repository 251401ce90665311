#pragma once
#include <QPoint>
#include <optional>
#include <vector>

#include "platform/surface.h"

namespace corvanta {

// Stand-ins for the few device-context calls the drawing routines make, as
// thin functions over Surface. A brush or pen lives in a Selected* object:
// selecting puts it into the context, the destructor selects the previous one
// back, so nothing created by a call outlives it.

struct Brush {
    Colour colour;
};
struct Pen {
    Colour colour;
    int width = 1;
};

inline Brush CreateSolidBrush(Colour c) { return Brush{c}; }
inline Pen CreatePen(int width, Colour c) { return Pen{c, width < 1 ? 1 : width}; }

// The device context of a surface. Like a picture box's own context, its pen
// follows the surface's fore colour and pen width and its brush the fill
// style, until something else is selected into it.
class DeviceContext {
public:
    explicit DeviceContext(Surface& surface) : surface_(surface) {}
    Surface& surface() const { return surface_; }

    Pen pen() const;
    // Nothing: the hollow brush (transparent fill).
    std::optional<Brush> brush() const;

private:
    friend class SelectedBrush;
    friend class SelectedPen;
    Surface& surface_;
    std::optional<Pen> pen_;
    std::optional<std::optional<Brush>> brush_;
};

class SelectedBrush {
public:
    SelectedBrush(DeviceContext& dc, Brush brush);
    ~SelectedBrush();
    SelectedBrush(const SelectedBrush&) = delete;
    SelectedBrush& operator=(const SelectedBrush&) = delete;

private:
    DeviceContext& dc_;
    std::optional<std::optional<Brush>> previous_;
};

class SelectedPen {
public:
    SelectedPen(DeviceContext& dc, Pen pen);
    ~SelectedPen();
    SelectedPen(const SelectedPen&) = delete;
    SelectedPen& operator=(const SelectedPen&) = delete;

private:
    DeviceContext& dc_;
    std::optional<Pen> previous_;
};

// Block transfer of w x h pixels from (sx, sy) of the source to (x, y) of the
// destination; source and destination may be the same surface and overlap.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op = RasterOp::SrcCopy);
void BitBlt(Surface& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy,
            RasterOp op = RasterOp::SrcCopy);

// Paints with the selected brush the area around (x, y) bounded by pixels of
// the border colour. False (and nothing painted) when the seed lies outside
// the surface or on the border colour, or no brush is selected.
bool FloodFill(DeviceContext& dc, int x, int y, Colour border);

// A closed polygon: inside with the selected brush, outline with the pen.
bool Polygon(DeviceContext& dc, const std::vector<QPoint>& points);

// A rectangle with rounded corners; right and bottom are exclusive. Outline
// with the pen, inside with the selected brush.
bool RoundRect(DeviceContext& dc, int left, int top, int right, int bottom, int ellipseW, int ellipseH);

// Fills left..right-1, top..bottom-1 with the brush (right and bottom exclusive).
void FillRect(Surface& surface, int left, int top, int right, int bottom, Brush brush);

}  // namespace corvanta
