/*
 * Keeps a picture in an RGB32 image and copies it to the widget when Qt asks for a repaint. Pixel,
 * rectangle, line and masked shape drawing ends in plot, which clips and applies the draw mode,
 * while cls, text, flood fills and blit write the image directly and ignore that mode. Drawing
 * then calls touched or update to schedule the repaint. syncBuffer ties the image to the contents
 * rectangle and must run after a change of size or border. Coordinates given to the primitives are
 * buffer pixels, so callers using a user scale convert them first.
 */
#include "platform/surface.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace corvanta {

// Swaps the byte order: red is the low byte of a Colour but the third byte of a QRgb, so kBlue
// 0xFF0000 becomes qRgb(0, 0, 255). qRgb also sets the alpha byte to 255.
QRgb toRgb(Colour c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Drops the alpha byte, so the result lies between 0 and 0xFFFFFF and can be compared with Colour
// constants.
Colour fromRgb(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }

Surface::Surface(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers the widget with the image and the frame, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Gives image_ a real buffer from the start; the scale conversions divide by its size and the
    // primitives assume it exists.
    syncBuffer();
}

Surface::Surface(int width, int height, QWidget* parent) : Surface(parent) { setGeometryPx(0, 0, width, height); }

void Surface::setGeometryPx(int x, int y, int width, int height)
{
    // Qt delays the resize event of a hidden widget until it is shown, so the buffer is
    // synchronised explicitly here to let drawing start before that.
    setGeometry(x, y, std::max(0, width), std::max(0, height));
    syncBuffer();
}

void Surface::setBorderStyle(int style)
{
    border_ = style > 0 ? 1 : 0;
    // The margins shrink the contents rectangle, and with it the buffer: a 100 by 50 control with
    // a border has a 98 by 48 drawing area.
    setContentsMargins(border_, border_, border_, border_);
    syncBuffer();
    update();
}

void Surface::syncBuffer()
{
    const QSize size = contentsRect().size().expandedTo(QSize(0, 0));
    if (!image_.isNull() && image_.size() == size)
        return;
    // An empty drawing area still gets a 1 by 1 image, so that painters can open on it and
    // fromPixelX and fromPixelY never divide by zero.
    QImage next(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_RGB32);
    next.fill(toRgb(back_));
    if (!image_.isNull()) {
        // The old picture is copied unscaled to the top left. Whatever a smaller size cuts off is
        // lost and does not return when the control grows again.
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
}

void Surface::resizeEvent(QResizeEvent*) { syncBuffer(); }

void Surface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), image_);
    if (border_) {
        p.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom edges at x + width and y + height, hence the
        // minus 1 to keep them inside the widget.
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void Surface::setBackColor(Colour c)
{
    back_ = c;
    cls();
}

void Surface::setUserScale(double left, double top, double width, double height)
{
    scaled_ = true;
    scaleLeft_ = left;
    scaleTop_ = top;
    // The size is a divisor in toPixelX and toPixelY, so zero is replaced by 1.
    scaleWidth_ = width == 0 ? 1 : width;
    scaleHeight_ = height == 0 ? 1 : height;
}

void Surface::resetScale() { scaled_ = false; }

double Surface::toPixelX(double x) const
{
    return scaled_ ? (x - scaleLeft_) * image_.width() / scaleWidth_ : x;
}

double Surface::toPixelY(double y) const
{
    // With top 100, height -100 and a 50-pixel buffer, y = 100 maps to 0 and y = 25 maps to (25 -
    // 100) * 50 / -100 = 37.5, so larger values lie higher up.
    return scaled_ ? (y - scaleTop_) * image_.height() / scaleHeight_ : y;
}

double Surface::fromPixelX(double px) const
{
    return scaled_ ? px * scaleWidth_ / image_.width() + scaleLeft_ : px;
}

double Surface::fromPixelY(double py) const
{
    return scaled_ ? py * scaleHeight_ / image_.height() + scaleTop_ : py;
}

void Surface::touched(int x1, int y1, int x2, int y2)
{
    const QRect r = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    // Moves the rectangle from buffer to widget coordinates, which differ by the border, and
    // widens it by the pen width because thick strokes reach beyond their end points.
    update(r.translated(contentsRect().topLeft()).adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_));
}

void Surface::plot(int x, int y, Colour c)
{
    // Clipping here lets shapes run past the edges without checks of their own.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return;
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    if (drawMode_ == DrawMode::Copy) {
        line[x] = toRgb(c);
    } else {
        // Not-XOR pen: drawing the same thing twice restores the picture.
        const Colour d = fromRgb(line[x]);
        // Black on white gives ~(0 ^ 0xFFFFFF) = 0, black; black again gives ~(0 ^ 0) masked to
        // 0xFFFFFF, white. A white pen changes nothing. The mask removes the inverted top byte
        // before conversion.
        line[x] = toRgb(~(c ^ d) & 0xFFFFFF);
    }
}

void Surface::cls()
{
    image_.fill(toRgb(back_));
    currentX = currentY = 0;
    update();
}

void Surface::setPixel(int x, int y, Colour c)
{
    plot(x, y, c);
    touched(x, y, x, y);
}

Colour Surface::pixel(int x, int y) const
{
    // Real colours are never negative, so -1 cannot be mistaken for one; the flood fills rely on
    // this to reject a start point outside the buffer.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return -1;
    return fromRgb(image_.pixel(x, y));
}

void Surface::fillRect(int x1, int y1, int x2, int y2, Colour c)
{
    // Clamping keeps the loops short for huge rectangles. One wholly outside leaves an empty
    // range: x from -5 to -2 gives l = 0 and r = -2.
    const int l = std::max(0, std::min(x1, x2)), r = std::min(image_.width() - 1, std::max(x1, x2));
    const int t = std::max(0, std::min(y1, y2)), b = std::min(image_.height() - 1, std::max(y1, y2));
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x)
            plot(x, y, c);
    touched(x1, y1, x2, y2);
}

void Surface::outlineRect(int x1, int y1, int x2, int y2, Colour c)
{
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    for (int x = l; x <= r; ++x) {
        plot(x, t, c);
        // Each pixel must be plotted once, because a second plot in NotXorPen mode would undo the
        // first. Hence the tests for a flat or one-pixel-wide rectangle, and the side loop that
        // leaves out the corners.
        if (b != t)
            plot(x, b, c);
    }
    for (int y = t + 1; y < b; ++y) {
        plot(l, y, c);
        if (r != l)
            plot(r, y, c);
    }
    touched(l, t, r, b);
}

void Surface::line(int x1, int y1, int x2, int y2, Colour c)
{
    if (drawWidth_ <= 1) {
        // Bresenham, stopping before the last point.
        int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
        // dy is kept negative so that one error term serves both axes. From (0, 0) to (3, 1), err
        // starts at 3 - 1 = 2 and the loop plots (0, 0), (1, 0) and (2, 1).
        int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        int x = x1, y = y1;
        // Leaving out the last point means that joined segments plot their shared point once,
        // which matters in NotXorPen mode. A line of zero length paints nothing.
        while (!(x == x2 && y == y2)) {
            plot(x, y, c);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
        touched(x1, y1, x2, y2);
    } else {
        const int w = drawWidth_;
        // The bounds grow by the pen width so that the round caps are not cut off by the mask.
        paintMasked(QRect(QPoint(std::min(x1, x2) - w, std::min(y1, y2) - w),
                          QPoint(std::max(x1, x2) + w, std::max(y1, y2) + w)),
                    c, [&](QPainter& p) {
                        p.setPen(QPen(Qt::black, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                        p.drawLine(x1, y1, x2, y2);
                    });
    }
    currentX = x2;
    currentY = y2;
}

// The callback draws in buffer coordinates and may use any opaque colour, since only the coverage
// of the mask counts. Overlapping strokes within one call merge in the mask, so each pixel is
// plotted at most once and NotXorPen stays reversible.
void Surface::paintMasked(const QRect& bounds, Colour c, const std::function<void(QPainter&)>& paint)
{
    const QRect area = bounds.intersected(image_.rect());
    if (area.isEmpty())
        return;
    QImage mask(area.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        // The inner block ends the painter before the mask is read.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Shifts buffer coordinates so that the area's top left falls on the mask's (0, 0).
        p.translate(-area.left(), -area.top());
        paint(p);
    }
    for (int y = 0; y < mask.height(); ++y) {
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            if (qAlpha(m[x]) >= 128)
                plot(area.left() + x, area.top() + y, c);
    }
    touched(area.left(), area.top(), area.right(), area.bottom());
}

int Surface::drawText(int x, int y, const QString& text, Colour fore, std::optional<Colour> back)
{
    const QFontMetrics fm(font_);
    const int w = fm.horizontalAdvance(text);
    // Smoothing is the default; a font must set NoAntialias in its style strategy to get
    // hard-edged text.
    const bool smooth = !(font_.styleStrategy() & QFont::NoAntialias);
    {
        // This painter has to be closed before drawSmoothText reads and writes the same image. The
        // background is filled first so that smoothed edges blend with it.
        QPainter p(&image_);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        if (back)
            p.fillRect(x, y, w, fm.height(), QColor(toRgb(*back)));
        if (!smooth) {
            p.setFont(font_);
            p.setPen(QColor(toRgb(fore)));
            // Qt places text by its baseline, so the ascent turns the cell's top into a baseline.
            p.drawText(x, y + fm.ascent(), text);
        }
    }
    if (smooth)
        drawSmoothText(x, y + fm.ascent(), text, fore);
    touched(x, y, x + w, y + fm.height());
    return w;
}

namespace {
// The colour most pixels near `at` show where the text's mask is clear: the
// ground a smoothed edge of the text is blended with. The search widens until
// it finds clear pixels (a stroke's inside may lie far from them).
QRgb groundNear(const QImage& image, const QImage& mask, QPoint maskOrigin, QPoint at)
{
    // Searches squares reaching 2, 4, 8 and then 16 pixels each way, stopping at the first that
    // holds a clear pixel.
    for (int reach = 2; reach <= 16; reach *= 2) {
        std::vector<std::pair<QRgb, int>> seen;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                const QPoint m = p - maskOrigin;
                // Skips pixels outside the image and pixels carrying ink of this text; a point
                // beyond the mask counts as clear.
                if (!image.rect().contains(p) || (mask.rect().contains(m) && qAlpha(mask.pixel(m)) > 0))
                    continue;
                const QRgb c = image.pixel(p);
                auto found = std::find_if(seen.begin(), seen.end(), [c](const auto& s) { return s.first == c; });
                if (found == seen.end())
                    seen.emplace_back(c, 1);
                else
                    ++found->second;
            }
        if (!seen.empty())
            return std::max_element(seen.begin(), seen.end(),
                                    [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
    }
    // With no clear pixel within 16 pixels, the pixel's own colour serves as ground. The caller
    // clips its area to the image, so the position is valid.
    return image.pixel(at);
}
}  // namespace

void Surface::drawSmoothText(int x, int baseline, const QString& text, Colour fore)
{
    const QFontMetrics fm(font_);
    // Joins the advance cell with the ink's bounding box, since slanted glyphs can overhang the
    // cell, and adds a pixel on each side for smoothed edges.
    const QRect area = QRect(x, baseline - fm.ascent(), fm.horizontalAdvance(text), fm.height())
                           .united(fm.boundingRect(text).translated(x, baseline))
                           .adjusted(-1, -1, 1, 1)
                           .intersected(image_.rect());
    if (area.isEmpty())
        return;
    // Used for both the mask and the final text, so that both passes cover the same pixels.
    auto paintText = [&](QImage& target, const QColor& colour) {
        QPainter p(&target);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(font_);
        p.setPen(colour);
        p.drawText(x - area.x(), baseline - area.y(), text);
    };
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    paintText(mask, Qt::black);
    // Each edge pixel is blended with the ground around it rather than with
    // what it shows now, so that writing a text again over itself in another
    // colour (a highlighted line put back) leaves no fringe of the old colour.
    QImage ground = image_.copy(area);
    for (int my = 0; my < area.height(); ++my)
        for (int mx = 0; mx < area.width(); ++mx)
            if (qAlpha(mask.pixel(mx, my)) > 0)
                ground.setPixel(mx, my, groundNear(image_, mask, area.topLeft(), area.topLeft() + QPoint(mx, my)));
    paintText(ground, QColor(toRgb(fore)));
    for (int my = 0; my < area.height(); ++my) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(area.y() + my));
        for (int mx = 0; mx < area.width(); ++mx)
            if (qAlpha(mask.pixel(mx, my)) > 0)
                line[area.x() + mx] = ground.pixel(mx, my);
    }
}

int Surface::textWidth(const QString& text) const { return QFontMetrics(font_).horizontalAdvance(text); }

int Surface::textHeight() const { return QFontMetrics(font_).height(); }

void Surface::ellipse(int left, int top, int right, int bottom, Colour pen, std::optional<Colour> brush)
{
    const QRect r(QPoint(std::min(left, right), std::min(top, bottom)), QPoint(std::max(left, right), std::max(top, bottom)));
    // The fill goes first so that the outline, painted separately in its own colour, lies on top.
    if (brush)
        paintMasked(r.adjusted(-1, -1, 1, 1), *brush, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(r);
        });
    const int w = drawWidth_;
    paintMasked(r.adjusted(-w, -w, w, w), pen, [&](QPainter& p) {
        p.setPen(QPen(Qt::black, w));
        p.drawEllipse(r);
    });
}

void Surface::arc(int left, int top, int right, int bottom, double startDeg, double spanDeg, Colour pen, bool pie)
{
    const QRect r(QPoint(std::min(left, right), std::min(top, bottom)), QPoint(std::max(left, right), std::max(top, bottom)));
    const int w = drawWidth_;
    paintMasked(r.adjusted(-w, -w, w, w), pen, [&](QPainter& p) {
        p.setPen(QPen(Qt::black, w));
        // Qt measures angles in sixteenths of a degree: 90 degrees becomes 1440.
        const int a = static_cast<int>(std::lround(startDeg * 16)), s = static_cast<int>(std::lround(spanDeg * 16));
        if (pie)
            p.drawPie(r, a, s);
        else
            p.drawArc(r, a, s);
    });
}

void Surface::polygon(const std::vector<QPoint>& points, std::optional<Colour> pen, std::optional<Colour> brush)
{
    if (points.empty())
        return;
    QPolygon poly;
    for (const QPoint& pt : points)
        poly << pt;
    const QRect r = poly.boundingRect().adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_);
    if (brush)
        paintMasked(r, *brush, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            // The odd-even rule leaves doubly enclosed parts empty, such as the middle of a
            // five-pointed star drawn in one stroke.
            p.drawPolygon(poly, Qt::OddEvenFill);
        });
    if (pen)
        paintMasked(r, *pen, [&](QPainter& p) {
            p.setPen(QPen(Qt::black, drawWidth_));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(poly, Qt::OddEvenFill);
        });
}

void Surface::roundRect(int left, int top, int right, int bottom, int cornerW, int cornerH, std::optional<Colour> pen,
                        std::optional<Colour> brush)
{
    // One pixel comes off the right and bottom after the corners are ordered: corners 0 and 10
    // give a rectangle covering 0 to 9.
    const QRect r(QPoint(std::min(left, right), std::min(top, bottom)), QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
    // The corner sizes are full ellipse diameters while Qt takes radii, so 20 becomes 10.
    const qreal rx = cornerW / 2.0, ry = cornerH / 2.0;
    if (brush)
        paintMasked(r.adjusted(-1, -1, 1, 1), *brush, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawRoundedRect(r, rx, ry);
        });
    if (pen)
        paintMasked(r.adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_), *pen, [&](QPainter& p) {
            p.setPen(QPen(Qt::black, drawWidth_));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r, rx, ry);
        });
}

namespace {
// Scanline fill of the 4-connected area whose pixels satisfy inside().
template <typename Inside>
void scanFill(QImage& img, int x0, int y0, Inside inside, QRgb fill, QRect& touchedArea)
{
    const int w = img.width(), h = img.height();
    // Filled pixels need their own marks: in a fill up to a border the new colour still satisfies
    // inside(), and without the marks the loop would visit them forever.
    std::vector<bool> seen(static_cast<std::size_t>(w) * h, false);
    std::vector<QPoint> stack{{x0, y0}};
    int minX = x0, maxX = x0, minY = y0, maxY = y0;
    auto ok = [&](int x, int y) {
        return !seen[static_cast<std::size_t>(y) * w + x] && inside(reinterpret_cast<QRgb*>(img.scanLine(y))[x]);
    };
    while (!stack.empty()) {
        const QPoint pt = stack.back();
        stack.pop_back();
        int x = pt.x();
        const int y = pt.y();
        // Another run may have filled this point since it was stacked.
        if (!ok(x, y))
            continue;
        while (x > 0 && ok(x - 1, y))
            --x;
        bool up = false, down = false;
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (; x < w && ok(x, y); ++x) {
            seen[static_cast<std::size_t>(y) * w + x] = true;
            line[x] = fill;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            if (y > 0) {
                const bool u = ok(x, y - 1);
                // Stacks one point per run in the neighbouring row, not one per pixel: a row above
                // reading in, in, out, in adds two points.
                if (u && !up)
                    stack.push_back({x, y - 1});
                up = u;
            }
            if (y < h - 1) {
                const bool d = ok(x, y + 1);
                if (d && !down)
                    stack.push_back({x, y + 1});
                down = d;
            }
        }
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    touchedArea = QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}
}  // namespace

void Surface::floodFillToBorder(int x, int y, Colour border, Colour fill)
{
    if (pixel(x, y) < 0 || pixel(x, y) == border)
        return;
    // Masks off the alpha byte so that only the colour is compared.
    const QRgb b = toRgb(border) & 0xFFFFFF;
    QRect area;
    scanFill(image_, x, y, [b](QRgb p) { return (p & 0xFFFFFF) != b; }, toRgb(fill), area);
    touched(area.left(), area.top(), area.right(), area.bottom());
}

void Surface::floodFillSurface(int x, int y, Colour fill)
{
    const Colour start = pixel(x, y);
    // Nothing would change if the area already has the fill colour.
    if (start < 0 || start == fill)
        return;
    const QRgb s = toRgb(start) & 0xFFFFFF;
    QRect area;
    scanFill(image_, x, y, [s](QRgb p) { return (p & 0xFFFFFF) == s; }, toRgb(fill), area);
    touched(area.left(), area.top(), area.right(), area.bottom());
}

void Surface::blit(int dx, int dy, int w, int h, const QImage& src, int sx, int sy, RasterOp op)
{
    // Copy the source block first: source and destination may overlap.
    const QImage block = src.copy(sx, sy, w, h).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const int ty = dy + y;
        if (ty < 0 || ty >= image_.height())
            continue;
        const auto* s = reinterpret_cast<const QRgb*>(block.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(image_.scanLine(ty));
        for (int x = 0; x < w; ++x) {
            const int tx = dx + x;
            if (tx < 0 || tx >= image_.width())
                continue;
            const QRgb sv = s[x] & 0xFFFFFF, dv = d[tx] & 0xFFFFFF;
            QRgb out = sv;
            // Works bit by bit: source 0xF0 on 0x3C gives 0xFC for SrcPaint, 0x30 for SrcAnd and
            // 0xCC for SrcInvert. A white source pixel under SrcAnd, or a black one under
            // SrcPaint, leaves the destination as it was.
            switch (op) {
            case RasterOp::SrcCopy: out = sv; break;
            case RasterOp::SrcPaint: out = sv | dv; break;
            case RasterOp::SrcAnd: out = sv & dv; break;
            case RasterOp::SrcInvert: out = sv ^ dv; break;
            case RasterOp::NotSrcCopy: out = ~sv & 0xFFFFFF; break;
            case RasterOp::Blackness: out = 0; break;
            case RasterOp::Whiteness: out = 0xFFFFFF; break;
            }
            // Puts back the opaque alpha byte stripped above.
            d[tx] = 0xFF000000u | out;
        }
    }
    touched(dx, dy, dx + w, dy + h);
}

QImage Surface::copyRegion(int x, int y, int w, int h) const { return image_.copy(x, y, w, h); }

// Returns false when the file cannot be written. The border is not part of the saved picture.
bool Surface::savePng(const QString& path) const { return image_.save(path, "PNG"); }

}  // namespace corvanta
