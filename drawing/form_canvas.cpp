/*
 * Draws text, lines and boxes on the five picture canvases laid over the lesson panel. A canvas is
 * looked up through one range check, and the line and box routines share a helper that turns scale
 * coordinates into pixels, runs the drawing step and moves the current position to the second
 * point. Scale, font, colours and fill style are kept on the surface itself, so they have to be
 * set before anything that depends on them is printed or drawn. Placing a canvas hides it, and a
 * separate call brings it to the front.
 */
#include "drawing/form_canvas.h"

#include "drawing/grid.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/markup.h"
#include "platform/fatal.h"
#include "platform/fonts.h"


namespace corvanta {
namespace {
Surface& canvas(int indx)
{
    // Index 0 or 6 ends the program here, so the array is read only at 1 to 5.
    if (indx < 1 || indx > 5)
        fatalEnd(QStringLiteral("There is no form canvas %1").arg(indx));
    return *frmQM().picGraph2D[indx];
}

// A point of the canvas's scale in pixels.
QPoint pixelOf(const Surface& c, double x, double y) { return {roundEven(c.toPixelX(x)), roundEven(c.toPixelY(y))}; }

// Draws between two points of canvas indx's scale (given in pixels, and as
// the rectangle they span) and leaves the current position at the second.
template <typename Draw>
void drawBetween(int indx, double x1, double y1, double x2, double y2, Draw draw)
{
    Surface& c = canvas(indx);
    const QPoint a = pixelOf(c, x1, y1), b = pixelOf(c, x2, y2);
    // Box steps use the rectangle with its edges in order; a line uses a and b, which keep the
    // caller's direction.
    draw(c, QRect(a, b).normalized(), a, b);
    c.currentX = x2;
    c.currentY = y2;
}

}  // namespace

void picGraph2DPrepare(double indx, double rp, double cp, double wd, double ht)
{
    const auto& e = engine();
    Surface& c = canvas(roundEven(indx));
    const QRect panel = frmQM().pnlLesson->geometry();
    c.hide();
    // With cp = 0 the left edge lies one column width inside the panel, and rp = 2 puts the top at
    // the top margin. The panel's own position is added because its geometry is relative to its
    // parent.
    c.setGeometryPx(roundEven(panel.x() + (cp + 1) * e.gColWidth),
                    roundEven(panel.y() + (rp - 2) * e.gRowHeight + e.gTopMargin), roundEven(e.gColWidth * wd),
                    roundEven(e.gRowHeight * ht));
    c.setBackColor(kWhite);  // clears the picture
    c.refresh();
}

void picGraph2DPrint(int indx, double X, double Y, const Text& text)
{
    Surface& c = canvas(indx);
    c.currentX = X;
    c.currentY = Y;
    QString s;
    // Taking each byte as unsigned keeps codes 128 to 255 positive for the conversion.
    for (unsigned char b : text)
        s.append(QChar(Cp1252ToUnicode(b)));
    const int px = roundEven(c.toPixelX(X)), py = roundEven(c.toPixelY(Y));
    // Empty text draws nothing but still moves to the next line. Only an opaque font passes a back
    // colour to paint behind the glyphs.
    if (!s.isEmpty())
        c.drawText(px, py, s, c.foreColor(), c.fontTransparent() ? std::nullopt : std::optional<Colour>(c.backColor()));
    // Like a picture box's print: the next line starts at the left edge, one
    // text height lower.
    c.currentX = c.fromPixelX(0);
    c.currentY = c.fromPixelY(py + c.textHeight());
}


Surface& FormSurface(int indx) { return canvas(indx); }

void FormCanvasSetup(int indx, const FormCanvasStyle& style)
{
    Surface& c = canvas(indx);
    c.setBackColor(style.back);
    // The scale is given as an origin and extents: the default corners (0, 0) and (40, 10) give 40
    // by 10 units.
    c.setUserScale(style.left, style.top, style.right - style.left, style.bottom - style.top);
    c.setFillStyle(style.solidFill ? FillStyle::Solid : FillStyle::Transparent);
    c.cls();
    c.setFont(mappedFont(QString::fromLatin1(style.fontName), style.fontSize, style.bold));
    c.setForeColor(style.fore);
}

void FormCanvasShow(int indx)
{
    Surface& c = canvas(indx);
    c.refresh();
    c.show();
    c.raise();
}

void FormLine(int indx, double x1, double y1, double x2, double y2)
{
    FormLine(indx, x1, y1, x2, y2, canvas(indx).foreColor());
}

void FormLine(int indx, double x1, double y1, double x2, double y2, Colour colour)
{
    drawBetween(indx, x1, y1, x2, y2, [colour](Surface& c, const QRect&, QPoint a, QPoint b) {
        c.line(a.x(), a.y(), b.x(), b.y(), colour);
    });
}

void FormBox(int indx, double x1, double y1, double x2, double y2)
{
    drawBetween(indx, x1, y1, x2, y2, [](Surface& c, const QRect& r, QPoint, QPoint) {
        // The fill covers the edge pixels too, so it has to come before the outline.
        if (c.fillStyle() == FillStyle::Solid)
            c.fillRect(r.left(), r.top(), r.right(), r.bottom(), c.fillColor());
        // Each pass lies one pixel further in, so a wide outline never leaves the box: with draw
        // width 2, edges 10 and 50 are followed by 11 and 49.
        for (int k = 0; k < c.drawWidth(); ++k)
            c.outlineRect(r.left() + k, r.top() + k, r.right() - k, r.bottom() - k, c.foreColor());
    });
}

void FormBoxFilled(int indx, double x1, double y1, double x2, double y2, Colour colour)
{
    drawBetween(indx, x1, y1, x2, y2, [colour](Surface& c, const QRect& r, QPoint, QPoint) {
        c.fillRect(r.left(), r.top(), r.right(), r.bottom(), colour);
    });
}

void FormBoxHatched(int indx, double x1, double y1, double x2, double y2)
{
    // The hatch uses the fill colour, which a solid fill style has already spread over the inside,
    // so it shows only with the transparent style.
    FormBox(indx, x1, y1, x2, y2);
    drawBetween(indx, x1, y1, x2, y2, [](Surface& c, const QRect& r, QPoint, QPoint) {
        // The hatch is aligned to the canvas, so that boxes side by side join.
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left() + 1; x < r.right(); ++x)
                if ((x + y) % 8 == 0 || (x - y + 8 * 4096) % 8 == 0)
                    c.setPixel(x, y, c.fillColor());
        c.refresh();
    });
}

}  // namespace corvanta
