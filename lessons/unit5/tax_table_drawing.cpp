#include "lessons/unit5/tax_table_drawing.h"

#include "drawing/form_canvas.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/number_format.h"
#include "platform/fonts.h"
#include "platform/surface.h"

#include <cmath>

namespace corvanta::unit5 {
namespace {

Surface& Canvas() { return *frmQM().picGraph2D[1]; }

// Background, black text, the user scale from its corners, solid fill,
// cleared, Courier New 12 (the canvas's bold weight kept).
void SetUpCanvas(double x1, double y1, double x2, double y2)
{
    Surface& c = Canvas();
    c.setBackColor(kTaxTableBack);
    c.setForeColor(kBlack);
    c.setUserScale(x1, y1, x2 - x1, y2 - y1);
    c.setFillStyle(FillStyle::Solid);
    c.cls();
    c.setFont(mappedFont(QStringLiteral("Courier New"), 12, true));
}

// A line in the canvas's scale and text colour.
void CanvasLine(double x1, double y1, double x2, double y2)
{
    Surface& c = Canvas();
    const auto px = [&](double x) { return static_cast<int>(std::lround(c.toPixelX(x))); };
    const auto py = [&](double y) { return static_cast<int>(std::lround(c.toPixelY(y))); };
    c.line(px(x1), py(y1), px(x2), py(y2), c.foreColor());
}

void ShowCanvas()
{
    Surface& c = Canvas();
    c.refresh();
    c.show();
}

}  // namespace

void DrawWithholdingTable(const WithholdingTable& table, double rcRow)
{
    picGraph2DPrepare(1, rcRow - 2, 0.5, 39, 11);
    SetUpCanvas(0, 0.5, 40, 14);
    CanvasLine(0, 2, 40, 2);
    CanvasLine(0, 4, 40, 4);
    CanvasLine(0, 7, 40, 7);
    CanvasLine(6, 4, 6, 14);
    for (int x = 15; x <= 35; x += 5)
        CanvasLine(x, x == 15 ? 2 : 4, x, 14);

    picGraph2DPrint(1, 0.5, 0.5, table.TableTitle);
    picGraph2DPrint(1, 0.5, 2.5, "    Wages");
    picGraph2DPrint(1, 17, 2.5, "Number of Allowances");
    picGraph2DPrint(1, 0.5, 4.5, " At");
    picGraph2DPrint(1, 7.5, 4.5, "But less");
    for (int j = 0; j < kAllowanceColumns; ++j)
        picGraph2DPrint(1, 17 + 5 * j, 4.5, NumToStr(j));
    picGraph2DPrint(1, 0.5, 5.5, "Least");
    picGraph2DPrint(1, 7.5, 5.5, "  than");
    for (int i = 0; i < table.RowCount; ++i) {
        const double y = 7.5 + i;
        picGraph2DPrint(1, 2, y, NumToStr(table.WageFrom(i)));
        picGraph2DPrint(1, 10, y, NumToStr(table.WageTo(i)));
        for (int j = 0; j < kAllowanceColumns; ++j)
            picGraph2DPrint(1, 17 + 5 * j, y, WithholdingCellText(table.Amount[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]));
    }
    ShowCanvas();
}

void MarkWithholdingCell(double x, double y)
{
    Surface& c = Canvas();
    c.setForeColor(kRed);
    picGraph2DPrint(1, x, y, "**");
    c.setForeColor(kBlack);
    c.refresh();
}

void DrawExemptionsTable(const ExemptionsTable& table, double rcRow)
{
    picGraph2DPrepare(1, rcRow - 2, 8, 25, 4);
    SetUpCanvas(0, 0.5, 25, 5);
    picGraph2DPrint(1, 3, 0.5, kExemptionsHeading);
    CanvasLine(3, 1.5, 22, 1.5);
    const auto lines = ExemptionsTableLines(table);
    for (std::size_t k = 0; k < lines.size(); ++k)
        picGraph2DPrint(1, 3, 2.0 + static_cast<double>(k), lines[k]);
    ShowCanvas();
}

void HideTaxTable() { Canvas().hide(); }

}  // namespace corvanta::unit5
