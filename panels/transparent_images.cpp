/*
 * Draws pictures onto a surface with white left out, and can put the lesson panel back afterwards.
 * A picture goes first to a work surface, then pixel by pixel to the destination, and the covered
 * rectangle is recorded in the engine state. For the lesson panel, a full copy is saved before
 * drawing, and RestorepnlLesson copies just the recorded rectangle back from it.
 */
#include "panels/transparent_images.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "panels/held_pictures.h"
#include "platform/fatal.h"
#include "platform/surface.h"

#include <memory>

namespace corvanta {
namespace {
// The cell's top-left pixel on the lesson grid.
QPoint cellPixel(double row, double col)
{
    // Rows count from 2 and columns from 1, so cell (2, 1) lies exactly at the two margins.
    const EngineState& e = engine();
    return {RoundHalfEven((col - 1) * e.gColWidth + e.gLeftMargin),
            RoundHalfEven((row - 2) * e.gRowHeight + e.gTopMargin)};
}

void drawTransparent(Surface& work, const QImage& picture, Surface& destination, double row, double col)
{
    work.resetScale();
    work.setGeometryPx(work.x(), work.y(), picture.width(), picture.height());
    work.cls();
    if (!picture.isNull())
        work.blit(0, 0, picture.width(), picture.height(), picture, 0, 0);
    const QPoint at = cellPixel(row, col);
    // A null picture records an empty rectangle, so nothing is drawn and RestorepnlLesson copies
    // nothing back.
    const int w = picture.isNull() ? 0 : work.bufferWidth();
    const int h = picture.isNull() ? 0 : work.bufferHeight();
    // Both display routines write here, so the rectangle is that of the latest draw, whichever
    // surface it went to.
    auto& area = engine().gTransparentImageArea;
    area[1] = at.x();
    area[2] = at.y();
    area[3] = w;
    area[4] = h;
    if (w > 0 && h > 0)
        TransparentBitBlt(destination, work.image(), QRect(0, 0, w, h), at.x(), at.y(), kWhite);
    destination.refresh();
}
}  // namespace

void TransparentBitBlt(Surface& destination, const QImage& source, const QRect& rect, int x, int y,
                       Colour transparent)
{
    // Alpha is masked off here and in the comparison, so only red, green and blue decide; copied
    // pixels are written fully opaque.
    const QRgb clear = toRgb(transparent) & 0xFFFFFF;
    QImage& dst = destination.image();
    for (int sy = rect.top(); sy <= rect.bottom(); ++sy) {
        const int dy = y + sy - rect.top();
        // Pixels outside either image are skipped one by one, so a negative x or y is allowed: x =
        // -3 drops the rectangle's first three columns.
        if (sy < 0 || sy >= source.height() || dy < 0 || dy >= dst.height())
            continue;
        for (int sx = rect.left(); sx <= rect.right(); ++sx) {
            const int dx = x + sx - rect.left();
            if (sx < 0 || sx >= source.width() || dx < 0 || dx >= dst.width())
                continue;
            const QRgb p = source.pixel(sx, sy);
            if ((p & 0xFFFFFF) != clear)
                dst.setPixel(dx, dy, p | 0xFF000000);
        }
    }
    destination.update();
}

Surface& pnlLessonCopy()
{
    static std::unique_ptr<Surface> copy;
    if (!copy) {
        copy = std::make_unique<Surface>();
        copy->hide();
    }
    return *copy;
}

void SavepnlLesson()
{
    const Surface& panel = *frmQM().pnlLesson;
    Surface& copy = pnlLessonCopy();
    // A copy that is already large enough is kept, and the panel then fills its top-left part.
    // Coordinates are therefore the same in both, which RestorepnlLesson relies on.
    if (copy.bufferWidth() < panel.bufferWidth() || copy.bufferHeight() < panel.bufferHeight())
        copy.setGeometryPx(0, 0, panel.bufferWidth(), panel.bufferHeight());
    copy.blit(0, 0, panel.bufferWidth(), panel.bufferHeight(), panel.image(), 0, 0);
}

void RestorepnlLesson()
{
    const auto& area = engine().gTransparentImageArea;
    Surface& panel = *frmQM().pnlLesson;
    if (area[3] > 0 && area[4] > 0)
        panel.blit(area[1], area[2], area[3], area[4], pnlLessonCopy().image(), area[1], area[2]);
    panel.refresh();
}

void DisplayTransparentImage(int picture, double row, double col)
{
    // Must come before the drawing. After two calls in a row the copy already contains the first
    // picture, so a restore takes away only the second.
    SavepnlLesson();
    LessonWindow& w = frmQM();
    drawTransparent(*w.picGalleryImage[0], picGallery(picture), *w.pnlLesson, row, col);
}

void DisplayTransparentImageInControl(const QImage& source, Surface& destination, int reference, double row,
                                      double col)
{
    // One surface per reference, created on first use and kept until the program ends.
    static std::unique_ptr<Surface> work[4];
    if (reference < 0 || reference > 3)
        fatalEnd(QStringLiteral("DisplayTransparentImageInControl: there is no work surface %1").arg(reference));
    if (!work[reference]) {
        work[reference] = std::make_unique<Surface>();
        work[reference]->hide();
    }
    drawTransparent(*work[reference], source, destination, row, col);
}

}  // namespace corvanta
