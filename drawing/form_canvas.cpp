#include "drawing/form_canvas.h"

#include "drawing/grid.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/markup.h"
#include "platform/fatal.h"

namespace corvanta {
namespace {
Surface& canvas(int indx)
{
    if (indx < 1 || indx > 5)
        fatalEnd();
    return *frmQM().picGraph2D[indx];
}
}  // namespace

void picGraph2DPrepare(double indx, double rp, double cp, double wd, double ht)
{
    const auto& e = engine();
    Surface& c = canvas(roundEven(indx));
    const QRect panel = frmQM().pnlLesson->geometry();
    c.hide();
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
    for (unsigned char b : text)
        s.append(QChar(Cp1252ToUnicode(b)));
    const int px = roundEven(c.toPixelX(X)), py = roundEven(c.toPixelY(Y));
    if (!s.isEmpty())
        c.drawText(px, py, s, c.foreColor(), c.fontTransparent() ? std::nullopt : std::optional<Colour>(c.backColor()));
    // Like a picture box's print: the next line starts at the left edge, one
    // text height lower.
    c.currentX = c.fromPixelX(0);
    c.currentY = c.fromPixelY(py + c.textHeight());
}

}  // namespace corvanta
