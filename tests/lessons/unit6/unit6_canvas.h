#pragma once
// A form canvas kept as it stood at a pause: its picture and its scale, so
// that its pixels can be counted by form coordinates after the lesson moved on.
#include "drawing/form_canvas.h"

#include <QImage>

namespace corvanta::unit6::forms {

struct CanvasView {
    QImage image;
    // pixel = origin + unit * form coordinate
    double originX = 0, unitX = 0, originY = 0, unitY = 0;

    // A kept picture of a form whose scale runs from 0 to 40 across and
    // from `top` to `bottom` down.
    static CanvasView FromImage(const QImage& image, double top, double bottom)
    {
        const double unitY = image.height() / (bottom - top);
        return {image, 0, image.width() / 40.0, -top * unitY, unitY};
    }

    static CanvasView Of(int canvas)
    {
        const Surface& c = FormSurface(canvas);
        return {c.image().copy(), c.toPixelX(0), c.toPixelX(1) - c.toPixelX(0), c.toPixelY(0),
                c.toPixelY(1) - c.toPixelY(0)};
    }

    // Pixels of a colour in the box between two corners, a pixel in from
    // each edge (so that the rules around a cell are left out).
    int Count(double x1, double y1, double x2, double y2, Colour colour) const
    {
        const auto px = [this](double x) { return static_cast<int>(originX + unitX * x); };
        const auto py = [this](double y) { return static_cast<int>(originY + unitY * y); };
        int n = 0;
        for (int y = py(y1) + 1; y < py(y2) - 1; ++y)
            for (int x = px(x1) + 1; x < px(x2) - 1; ++x)
                n += fromRgb(image.pixel(x, y)) == colour;
        return n;
    }
};

}  // namespace corvanta::unit6::forms
