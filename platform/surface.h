#pragma once
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace corvanta {

// Colours as the lessons write them: 0xBBGGRR (blue in the high byte).
using Colour = std::int32_t;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kGreen = 0x00FF00;
constexpr Colour kYellow = 0x00FFFF;
constexpr Colour kCyan = 0xFFFF00;
constexpr Colour kMagenta = 0xFF00FF;

QRgb toRgb(Colour c);
Colour fromRgb(QRgb rgb);

enum class DrawMode { Copy, NotXorPen };
enum class FillStyle { Solid, Transparent };
// Raster operations of a block transfer.
enum class RasterOp { SrcCopy, SrcPaint, SrcAnd, SrcInvert, NotSrcCopy, Blackness, Whiteness };

// A picture box in the old style: a persistent back buffer that paintEvent
// shows, with a current position, colours, font, pen width, draw mode and fill
// style. All primitives work in pixels of the back buffer; a user scale only
// converts coordinates for the routines that work in it. Tests read image().
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent = nullptr);
    Surface(int width, int height, QWidget* parent = nullptr);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    int bufferWidth() const { return image_.width(); }
    int bufferHeight() const { return image_.height(); }

    // Places and sizes the control; the back buffer follows at once (the part
    // that still fits is kept, new area takes the back colour).
    void setGeometryPx(int x, int y, int width, int height);
    // 0 none, 1 a one-pixel black frame around the drawing area.
    void setBorderStyle(int style);
    int borderStyle() const { return border_; }

    // Drawing state.
    Colour foreColor() const { return fore_; }
    void setForeColor(Colour c) { fore_ = c; }
    Colour backColor() const { return back_; }
    // Like an old picture box, a new back colour clears the picture.
    void setBackColor(Colour c);
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode m) { drawMode_ = m; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle s) { fillStyle_ = s; }
    Colour fillColor() const { return fillColor_; }
    void setFillColor(Colour c) { fillColor_ = c; }
    const QFont& font() const { return font_; }
    void setFont(const QFont& f) { font_ = f; }
    bool fontTransparent() const { return fontTransparent_; }
    void setFontTransparent(bool t) { fontTransparent_ = t; }
    double currentX = 0;
    double currentY = 0;

    // Optional user scale: (left, top) is the top-left corner, width and
    // height the size of the drawing area in user units (negative flips).
    void setUserScale(double left, double top, double width, double height);
    void resetScale();
    bool hasUserScale() const { return scaled_; }
    double toPixelX(double x) const;
    double toPixelY(double y) const;
    double fromPixelX(double px) const;
    double fromPixelY(double py) const;

    // Primitives (pixels). Rectangles include both corners in any order.
    void cls();  // fill with the back colour; current position to (0, 0)
    void setPixel(int x, int y, Colour c);
    Colour pixel(int x, int y) const;  // -1 outside the buffer
    void fillRect(int x1, int y1, int x2, int y2, Colour c);
    void outlineRect(int x1, int y1, int x2, int y2, Colour c);
    // Paints its first point and not its last, with the current pen width;
    // the current position moves to the end point.
    void line(int x1, int y1, int x2, int y2, Colour c);
    // Text with its cell's top-left corner at (x, y); back fills the text
    // rectangle first. Returns the advance width. A font that asks for
    // antialiasing is drawn smoothed, else every pixel is ink or untouched.
    int drawText(int x, int y, const QString& text, Colour fore, std::optional<Colour> back = std::nullopt);
    int textWidth(const QString& text) const;
    int textHeight() const;
    // Ellipse or arc inside the bounding rectangle; angles in degrees counter-
    // clockwise from three o'clock; pie joins the ends to the centre.
    void ellipse(int left, int top, int right, int bottom, Colour pen, std::optional<Colour> brush = std::nullopt);
    void arc(int left, int top, int right, int bottom, double startDeg, double spanDeg, Colour pen, bool pie = false);
    void polygon(const std::vector<QPoint>& points, std::optional<Colour> pen, std::optional<Colour> brush);
    void roundRect(int left, int top, int right, int bottom, int cornerW, int cornerH, std::optional<Colour> pen,
                   std::optional<Colour> brush);
    // Fills outwards from (x, y) up to pixels of the border colour.
    void floodFillToBorder(int x, int y, Colour border, Colour fill);
    // Fills the connected area of the colour found at (x, y).
    void floodFillSurface(int x, int y, Colour fill);
    // Block transfer from a picture (which may be this surface's own image).
    void blit(int dx, int dy, int w, int h, const QImage& src, int sx, int sy, RasterOp op = RasterOp::SrcCopy);
    QImage copyRegion(int x, int y, int w, int h) const;

    // Paints with QPainter into a mask and applies it in the current draw mode
    // with colour c; for shapes that have no primitive here.
    void paintMasked(const QRect& bounds, Colour c, const std::function<void(QPainter&)>& paint);

    void refresh() { update(); }

    // Writes the back buffer to a PNG file (for looking at what was drawn).
    bool savePng(const QString& path) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void syncBuffer();
    void plot(int x, int y, Colour c);
    void touched(int x1, int y1, int x2, int y2);
    void drawSmoothText(int x, int baseline, const QString& text, Colour fore);

    QImage image_;
    int border_ = 0;
    Colour fore_ = kBlack;
    Colour back_ = kWhite;
    Colour fillColor_ = kBlack;
    int drawWidth_ = 1;
    DrawMode drawMode_ = DrawMode::Copy;
    FillStyle fillStyle_ = FillStyle::Transparent;
    QFont font_;
    bool fontTransparent_ = true;
    bool scaled_ = false;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
};

}  // namespace corvanta
