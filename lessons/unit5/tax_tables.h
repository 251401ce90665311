#pragma once
#include "lessons/frame/font_signs.h"
#include "lessons/frame/problem_support.h"

#include <array>

// The tax tables of unit 5 as data, apart from their drawing: the weekly
// withholding table that Federal Income Tax builds around the student's pay,
// and the personal exemptions table of State Income Tax. Pure code: no widget
// header, so the all-seeds sweeps run without a window.

namespace corvanta::unit5 {

using lessons::ChoiceSet;
using lessons::MoneyChoices;
using lessons::RedrawGuard;

// The times and division signs of the lesson font.
using lessons::kDivisionSign;
using lessons::kTimesSign;

// --- Pay periods ---

// Pay periods a year as one draw picks them: a quarter of the range each
// for 12, 24, 26 and 52 (a draw of exactly .25 gives 24).
int DrawPayPeriods(Random& rng);

// --- Weekly withholding table ---

inline constexpr const char* kMarriedTableTitle = "MARRIED Persons- WEEKLY Payroll Period";
inline constexpr const char* kSingleTableTitle = "SINGLE Persons- WEEKLY Payroll Period";

// Wage rows shown, and allowance columns (0 to 4 allowances).
inline constexpr int kWithholdingRowsShown = 5;
inline constexpr int kAllowanceColumns = 5;
// Every table starts from this row (0 to 4 allowances); each row below adds
// 1 or 2 dollars to the amount above it.
inline constexpr std::array<int, kAllowanceColumns> kWithholdingFirstRow{33, 26, 20, 16, 10};

// A small table that holds the student's pay. Amounts are whole dollars;
// row 5 is drawn with the others but never shown.
struct WithholdingTable {
    std::array<std::array<int, kAllowanceColumns>, kWithholdingRowsShown + 1> Amount{};
    int RowCount = kWithholdingRowsShown;
    Text TableTitle;
    int FirstWageFrom = 0;  // lower end of row 0's wage range, dollars
    int WageStep = 0;       // width of every wage range, dollars

    // The lower and upper ends of row i's range ("At least", "But less than").
    int WageFrom(int row) const { return FirstWageFrom + row * WageStep; }
    int WageTo(int row) const { return WageFrom(row) + WageStep; }
    bool operator==(const WithholdingTable&) const = default;
};

// Row 0 set to the fixed first row, the row count to 5; nothing is drawn.
void SetWithholdingStart(WithholdingTable& table);
// Draws rows 1 to 5 from the row above: 25 draws, row by row, column by column.
void GenerateWithholdingTable(Random& rng, WithholdingTable& table);
// An amount as its cell shows it: right-aligned in three characters.
Text WithholdingCellText(int amount);

// --- Personal exemptions table ---

// The three exemptions in whole dollars.
struct ExemptionsTable {
    int SingleExemption = 0;
    int MarriedExemption = 0;
    int DependentExemption = 0;
    bool operator==(const ExemptionsTable&) const = default;
};

// The sample amounts of the concept screen.
inline constexpr ExemptionsTable kSampleExemptions{1200, 2400, 600};

inline constexpr const char* kExemptionsHeading = "PERSONAL EXEMPTIONS";
// The table's three lines, amounts without thousands separators
// ("Single - $1200").
std::array<Text, 3> ExemptionsTableLines(const ExemptionsTable& table);

}  // namespace corvanta::unit5
