/*
 * Supplies the numbers and cell texts of the tax tables without drawing them. A withholding table
 * is set to its start row first and then grown downwards from it.
 */
#include "lessons/unit5/tax_tables.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit5 {
namespace {

// Each withholding amount is 1 or 2 more than the one in the row above.
constexpr int kRowIncreaseValues = 2;

}  // namespace

int DrawPayPeriods(Random& rng)
{
    const double r = Draw(rng);
    return r < 0.25 ? 12 : r < 0.5 ? 24 : r < 0.75 ? 26 : 52;
}

void SetWithholdingStart(WithholdingTable& table)
{
    table.RowCount = kWithholdingRowsShown;
    table.Amount[0] = kWithholdingFirstRow;
}

void GenerateWithholdingTable(Random& rng, WithholdingTable& table)
{
    // Row i + 1 builds on row i, so SetWithholdingStart must run first. The last pass writes index
    // RowCount, which is why Amount has one spare row.
    for (int i = 0; i < table.RowCount; ++i)
        for (int j = 0; j < kAllowanceColumns; ++j)
            table.Amount[i + 1][j] = table.Amount[i][j] + DrawBelow(rng, kRowIncreaseValues) + 1;
}

Text WithholdingCellText(int amount)
{
    // Padding and then keeping the last three characters turns 33 into " 33".
    const Text t = "   " + NumToStr(amount);
    return t.substr(t.size() - 3);
}

std::array<Text, 3> ExemptionsTableLines(const ExemptionsTable& table)
{
    return {"Single - $" + NumToStr(table.SingleExemption), "Married - $" + NumToStr(table.MarriedExemption),
            "Each Dependent - $" + NumToStr(table.DependentExemption)};
}

}  // namespace corvanta::unit5
