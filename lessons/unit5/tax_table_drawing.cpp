/*
 * Paints three kinds of tax table on one shared form canvas. Each draw function prepares canvas 1,
 * gives it the common tax table style with its own scale, prints rules and text in that scale's
 * units, and shows the canvas last. Since they share the canvas, one table is up at a time and one
 * hide call serves them all. The red mark is a later addition to a withholding table already
 * drawn.
 */
#include "lessons/unit5/tax_table_drawing.h"

#include "drawing/form_canvas.h"
#include "lesson_window/number_format.h"
#include "platform/surface.h"

namespace corvanta::unit5 {
namespace {

// Pale cyan, black text, solid fill, Courier New 12 (bold kept), in the
// table's own scale.
FormCanvasStyle TaxTableStyle(double right, double bottom)
{
    // Only the right and bottom ends vary between the tables, so print positions are in table
    // units and must stay inside those ends.
    return FormCanvasStyle{.back = kTaxTableBack, .left = 0, .top = 0.5, .right = right, .bottom = bottom,
                           .solidFill = true, .fontSize = 12};
}

}  // namespace

void DrawWithholdingTable(const WithholdingTable& table, double rcRow)
{
    picGraph2DPrepare(1, rcRow - 2, 0.5, 39, 11);
    FormCanvasSetup(1, TaxTableStyle(40, 14));
    FormLine(1, 0, 2, 40, 2);
    FormLine(1, 0, 4, 40, 4);
    FormLine(1, 0, 7, 40, 7);
    FormLine(1, 6, 4, 6, 14);
    // The rule at x = 15 starts at y = 2 to part the wages from the allowances heading; the others
    // start at 4, below that heading, so they don't cut through it.
    for (int x = 15; x <= 35; x += 5)
        FormLine(1, x, x == 15 ? 2 : 4, x, 14);

    picGraph2DPrint(1, 0.5, 0.5, table.TableTitle);
    picGraph2DPrint(1, 0.5, 2.5, "    Wages");
    picGraph2DPrint(1, 17, 2.5, "Number of Allowances");
    picGraph2DPrint(1, 0.5, 4.5, " At");
    picGraph2DPrint(1, 7.5, 4.5, "But less");
    for (int j = 0; j < kAllowanceColumns; ++j)
        picGraph2DPrint(1, 17 + 5 * j, 4.5, NumToStr(j));
    picGraph2DPrint(1, 0.5, 5.5, "Least");
    picGraph2DPrint(1, 7.5, 5.5, "  than");
    // Row i stands at y = 7.5 + i, so the five rows take 7.5 to 11.5, inside the scale's 14.
    for (int i = 0; i < table.RowCount; ++i) {
        const double y = 7.5 + i;
        picGraph2DPrint(1, 2, y, NumToStr(table.WageFrom(i)));
        picGraph2DPrint(1, 10, y, NumToStr(table.WageTo(i)));
        for (int j = 0; j < kAllowanceColumns; ++j)
            picGraph2DPrint(1, 17 + 5 * j, y,
                            WithholdingCellText(table.Amount[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]));
    }
    FormCanvasShow(1);
}

void MarkWithholdingCell(double x, double y)
{
    // This draws on the canvas as it stands, without preparing it again, so the table must be up
    // first. Black is put back for whatever is printed next.
    Surface& c = FormSurface(1);
    c.setForeColor(kRed);
    picGraph2DPrint(1, x, y, "**");
    c.setForeColor(kBlack);
    c.refresh();
}

void DrawExemptionsTable(const ExemptionsTable& table, double rcRow)
{
    picGraph2DPrepare(1, rcRow - 2, 8, 25, 4);
    FormCanvasSetup(1, TaxTableStyle(25, 5));
    picGraph2DPrint(1, 3, 0.5, kExemptionsHeading);
    FormLine(1, 3, 1.5, 22, 1.5);
    const auto lines = ExemptionsTableLines(table);
    // The three lines land at y = 2, 3 and 4, which the scale's bottom of 5 just holds.
    for (std::size_t k = 0; k < lines.size(); ++k)
        picGraph2DPrint(1, 3, 2.0 + static_cast<double>(k), lines[k]);
    FormCanvasShow(1);
}

void DrawStateTaxTable(const Text& title, const Text& headings, const std::array<Text, 4>& bracketLines,
                       double rcRow)
{
    picGraph2DPrepare(1, rcRow - 2, 8, 25, 6);
    FormCanvasSetup(1, TaxTableStyle(25, 7));
    picGraph2DPrint(1, 8, 0.6, title);
    FormLine(1, 1, 1.5, 24, 1.5);
    picGraph2DPrint(1, 3, 1.7, headings);
    // Two separate rules, 1 to 12 and 13 to 24, underline the two halves of the headings.
    FormLine(1, 1, 2.5, 12, 2.5);
    FormLine(1, 13, 2.5, 24, 2.5);
    for (std::size_t k = 0; k < bracketLines.size(); ++k)
        picGraph2DPrint(1, 2, 3.0 + static_cast<double>(k), bracketLines[k]);
    FormCanvasShow(1);
}

void HideTaxTable() { FormSurface(1).hide(); }

}  // namespace corvanta::unit5
