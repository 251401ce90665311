/*
 * Builds and fills a table box of headed cells over the lesson panel. Preparing sizes the box from
 * the lesson grid and lays out cells and headings in hundredths of its interior, so they scale
 * with it; showing, hiding and sliding then act on the box as a whole. Preparing also clears the
 * cells, so it has to come before anything is printed into them.
 */
#include "panels/print_cells.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/text_output.h"
#include "panels/control_slide.h"
#include "drawing/grid.h"
#include "panels/panel_geometry.h"
#include "platform/fatal.h"
#include "platform/fonts.h"
#include "platform/surface.h"

#include <QLabel>

namespace corvanta {
namespace {
constexpr Colour kBoxGrey = 0xE0E0E0;
constexpr Colour kCellCyan = 0xFFFFC0;

// A rectangle in the box's interior units, 0 to 100 each way.
QRect interiorRect(const Surface& box, double left, double top, double width, double height)
{
    // With a buffer 400 pixels wide and border 1, left 16 gives 64 + 1 = 65 and width 23 gives 92;
    // the border shifts the corner but not the size.
    const double sx = box.bufferWidth() / 100.0, sy = box.bufferHeight() / 100.0;
    const int border = box.borderStyle();
    return {RoundHalfEven(left * sx) + border, RoundHalfEven(top * sy) + border, RoundHalfEven(width * sx),
            RoundHalfEven(height * sy)};
}

QString labelStyle(Colour fore, const QString& back)
{
    return QStringLiteral("color: %1; background-color: %2;").arg(QColor(toRgb(fore)).name(), back);
}
}  // namespace

void picPrintCellBoxPrepare1(double row)
{
    const EngineState& e = engine();
    LessonWindow& w = frmQM();
    Surface& box = *w.picPrintCellBox;
    // interiorRect reads the box's border and buffer size, so border and geometry are set before
    // any cell or label is placed.
    box.setBorderStyle(1);
    const QRect r = panelRect(2.0 * e.gColWidth, rowTop(row), 38.0 * e.gColWidth, 7.0 * e.gRowHeight);
    box.setGeometryPx(r.x(), r.y(), r.width(), r.height());
    box.setBackColor(kBoxGrey);
    box.setForeColor(kRed);
    box.setFont(mappedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    box.cls();
    // All twelve cells are cleared and hidden first; the loop further down shows 1 to 9 again, so
    // 10 to 12 are left hidden.
    for (int i = 1; i <= 12; ++i) {
        Surface& cell = *w.picPrintCell[i];
        cell.hide();
        cell.setBorderStyle(1);
        cell.setBackColor(kCellCyan);
        cell.setFont(mappedFont(QStringLiteral("Arial"), 14.25, true));
        cell.cls();
    }
    for (int i = 1; i <= 6; ++i)
        w.lblPrintCell[i]->hide();
    for (int i = 1; i <= 9; ++i) {
        static const double lefts[3] = {16, 44, 72};
        // Cell 5 falls in column 4 % 3 = 1 and row 4 / 3 = 1, a whole-number division, which gives
        // left 44 and top 25 x 2 = 50.
        const QRect c = interiorRect(box, lefts[(i - 1) % 3], 25.0 * ((i - 1) / 3 + 1), 23, 20);
        w.picPrintCell[i]->setGeometryPx(c.x(), c.y(), c.width(), c.height());
        w.picPrintCell[i]->cls();
        w.picPrintCell[i]->show();
    }
    struct Heading {
        double left, top, width, height;
        Colour fore;
        const char* caption;
    };
    static const Heading headings[6] = {
        {16, 2, 23, 25, kRed, "Percent\nof acid"}, {44, 1, 23, 25, kRed, "\nQuantity"},
        {72, 2, 23, 25, kRed, "Amount\nof acid"},  {1, 29, 14, 22, kBlack, "Original"},
        {1, 54, 14, 22, kBlack, "Additive"},       {1, 79, 14, 22, kBlack, "Final"}};
    for (int i = 1; i <= 6; ++i) {
        const Heading& h = headings[i - 1];
        QLabel* label = w.lblPrintCell[i];
        const QRect c = interiorRect(box, h.left, h.top, h.width, h.height);
        label->setGeometry(c);
        label->setStyleSheet(labelStyle(h.fore, i == 4 ? QStringLiteral("palette(button)")
                                                       : QColor(toRgb(kBoxGrey)).name()));
        label->setText(QString::fromLatin1(h.caption));
        label->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 10, true));
        label->show();
    }
}

void picPrintCellBoxShow()
{
    Surface& box = *frmQM().picPrintCellBox;
    box.show();
    box.raise();
    box.refresh();
}

void picPrintCellBoxHide() { frmQM().picPrintCellBox->hide(); }

void picPrintCellPrint(int cell, const Text& text, Colour colour)
{
    if (cell < 1 || cell > 12)
        fatalEnd(QStringLiteral("picPrintCellPrint: there is no cell %1").arg(cell));
    LessonWindow& w = frmQM();
    Surface& c = *w.picPrintCell[cell];
    c.setForeColor(colour);
    c.resetScale();
    const QString s = TextToQString(text);
    // Half the spare room goes on each side: a 90-pixel cell and a 41-pixel text give 24.5,
    // rounded to the even 24. A text wider than the cell starts at a negative x.
    const int x = RoundHalfEven((c.bufferWidth() - c.textWidth(s)) / 2.0);
    const int y = RoundHalfEven((c.bufferHeight() - c.textHeight()) / 2.0);
    c.drawText(x, y, s, colour);
    c.refresh();
    w.picPrintCellBox->refresh();
}

void picPrintCellBoxMove(double rows, double cols, const QString& first, int sp)
{
    SlideControl(frmQM().picPrintCellBox, rows, cols, first, sp);
}

}  // namespace corvanta
