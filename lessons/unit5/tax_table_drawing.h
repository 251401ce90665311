#pragma once
#include "lessons/unit5/tax_tables.h"

// The unit 5 tax tables drawn on business-form canvas 1 of the lesson
// window, from the values of tax_tables.h. The canvas stays on screen until
// the next screen header or the caller hides it.

namespace corvanta::unit5 {

// Pale cyan, the background of the tax tables.
inline constexpr int kTaxTableBack = 0xFFFFC0;

// The weekly withholding table with its canvas two rows above rcRow, from
// column 0.5, 39 columns by 11 rows; x runs 0 to 40, y 0.5 to 14.
void DrawWithholdingTable(const WithholdingTable& table, double rcRow);
// The explanation's mark "**" in red just left of the amount at (row,
// allowances) of the drawn table.
void MarkWithholdingCell(double x, double y);
// The personal exemptions table with its canvas two rows above rcRow, from
// column 8, 25 columns by 4 rows; x runs 0 to 25, y 0.5 to 5.
void DrawExemptionsTable(const ExemptionsTable& table, double rcRow);
// The graduated STATE TAX table with its canvas two rows above rcRow, from
// column 8, 25 columns by 6 rows; x runs 0 to 25, y 0.5 to 7. The title
// and headings are given, then the four bracket rows.
void DrawStateTaxTable(const Text& title, const Text& headings, const std::array<Text, 4>& bracketLines,
                       double rcRow);
// Hides canvas 1.
void HideTaxTable();

}  // namespace corvanta::unit5
