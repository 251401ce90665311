/*
 * Copies the fixed contents of the course from constant tables into the shared engine state, where
 * units, entries and topics are numbered from 1. LoadPackageData fills the unit and lesson lists,
 * LoadDiagnosticTopics the diagnostic table and its state. DiagnosticTopicTitle reads the
 * constants directly, so it needs neither to have run. The constant arrays count from 0, hence the
 * steps of one between the two numberings.
 */
#include "shell/course_tables.h"

#include "lesson_window/engine_state.h"

#include <array>

namespace corvanta {
namespace {
// The last unit fills all eight slots and has no nullptr, so a loop over the entries must also
// stop at the end of the array. A ninth entry needs a larger array.
struct UnitRow {
    const char* name;
    // Differs from the name in units 2, 5 and 8.
    const char* shortName;
    std::array<const char*, 8> entries;  // nullptr past the unit's last entry
};

// The course's table of contents; every entry's short title is its long
// title except where noted.
const std::array<UnitRow, 8> kUnits{{
    {"Review of Basic Math Skills",
     "Review of Basic Math Skills",
     {"Place Value: Naming Numbers", "Adding Decimal Numbers", "Subtracting Decimal Numbers",
      "Multiplying Decimal Numbers", "Dividing Decimal Numbers", "Order of Operations", "Unit Test", nullptr}},
    {"Percents, Decimals, and Fractions",
     "Pct, Dec., and Fractions",
     {"Percents and Decimal Numbers", "Using the Percent Equation", "Percent Problems Using Proportions",
      "Word Problems Involving Percent", "Unit Test", nullptr, nullptr, nullptr}},
    {"Income and Wages I",
     "Income and Wages I",
     {"Hourly Pay", "Overtime Pay", "Total Pay", "Weekly Time Card I", "Weekly Time Card II", "Unit Test", nullptr,
      nullptr}},
    {"Income and Wages II",
     "Income and Wages II",
     {"Salary", "Commission", "Graduated Commission", "Piecework", "Unit Test", nullptr, nullptr, nullptr}},
    {"Federal, State, and Other Taxes",
     "Federal, State, Other Taxes",
     {"Federal Income Tax", "State Income Tax", "Graduated State Income Tax", "Social Security Tax",
      "Group Insurance", "Earnings Statement", "Unit Test", nullptr}},
    {"Checking Accounts",
     "Checking Accounts",
     {"Checking Account Deposits", "Writing Checks", "Check Registers", "Bank Statements",
      "Reconciling Bank Statements", "Unit Test", nullptr, nullptr}},
    {"Savings Accounts",
     "Savings Accounts",
     {"Savings Account Deposits", "Savings Account Withdrawals", "Passbooks", "Account Statements",
      "Simple Interest", "Compound Interest", "Unit Test", nullptr}},
    {"Cash Purchases & Comparison Shopping",
     "Cash Purch./Comp. Shopping",
     {"Sales Tax", "Total Purchase Price", "Unit Pricing", "Finding the Better Buy", "Coupons and Rebates",
      "Markdown", "Sale Price", "Unit Test"}},
}};

struct Topic {
    // The dispatcher looks up the lesson by this title in upper case, so a changed spelling can
    // leave the topic without a lesson.
    const char* title;
    // Kept as text because it goes into a text column of the diagnostic table.
    const char* seed;  // nullptr keeps the default "1"
};

// The trailing blanks of the three "WORD PROBLEMS" titles keep them apart.
const std::array<Topic, 30> kTopics{{
    {"PLACE VALUE", "18757"},
    {"ROUNDING NUMBERS", nullptr},
    {"ADDING WHOLE NUMBERS", nullptr},
    {"SUBTRACTING WHOLE NUMBERS", nullptr},
    {"MULTIPLYING BY WHOLE NUMBERS", nullptr},
    {"DIVIDING BY WHOLE NUMBERS", nullptr},
    {"WORD PROBLEMS ", nullptr},
    {"FRACTIONS AND MIXED NUMBERS", nullptr},
    {"EQUIVALENT FRACTIONS", "12447"},
    {"REDUCING FRACTIONS TO LOWEST TERMS", nullptr},
    {"COMPARING FRACTIONS", "4042"},
    {"ADDING FRACTIONS", nullptr},
    {"SUBTRACTING FRACTIONS", nullptr},
    {"MULTIPLYING FRACTIONS", nullptr},
    {"DIVIDING FRACTIONS", nullptr},
    {"WORD PROBLEMS   ", nullptr},
    {"PLACE VALUE AND DECIMAL NUMBERS", "32258"},
    {"COMPARING/ROUNDING DECIMAL NUMBERS", nullptr},
    {"ADDING DECIMAL NUMBERS", nullptr},
    {"SUBTRACTING DECIMAL NUMBERS", nullptr},
    {"MULTIPLYING DECIMAL NUMBERS", nullptr},
    {"DIVIDING DECIMAL NUMBERS", nullptr},
    {"WORD PROBLEMS    ", nullptr},
    {"DIVISIBILITY RULES", nullptr},
    {"FACTORING WHOLE NUMBERS", nullptr},
    {"THE NUMBER LINE", nullptr},
    {"FINDING THE GCF AND LCM", nullptr},
    {"USING EXPONENTS", nullptr},
    {"ORDER OF OPERATIONS", "2950"},
    {"PERCENTS AND DECIMAL NUMBERS", "24029"},
}};
}  // namespace

void LoadPackageData()
{
    auto& e = engine();
    // Emptied first, so that a second load leaves no entries of the first behind.
    e.gUnitName.clear();
    e.gUnitShortName.clear();
    e.gEntryCount.clear();
    e.gCatalogTitle.clear();
    e.gCatalogShortTitle.clear();
    e.gUnitCount = static_cast<int>(kUnits.size());
    for (int u = 1; u <= e.gUnitCount; ++u) {
        const UnitRow& row = kUnits[static_cast<std::size_t>(u - 1)];
        e.gUnitName[u] = row.name;
        e.gUnitShortName[u] = row.shortName;
        int count = 0;
        for (const char* title : row.entries) {
            // The first nullptr ends the unit; a title placed after a gap would be ignored.
            if (!title)
                break;
            // Counted before the title is stored, so the first entry gets number 1.
            ++count;
            e.gCatalogTitle(u, count) = title;
            e.gCatalogShortTitle(u, count) = title;
        }
        // The count includes the "Unit Test": unit 1 has 7 entries, 6 of them lessons. The
        // dispatcher relies on this when it checks the lessons below the count.
        e.gEntryCount[u] = count;
    }
    // Must follow the loop, which writes the long title "Place Value: Naming Numbers" into this
    // cell.
    e.gCatalogShortTitle(1, 1) = "Place Value";
}

void LoadDiagnosticTopics()
{
    auto& e = engine();
    // The dispatcher accepts problems 1 to 30 and reads their titles from these rows, so the topic
    // list and its limit must change together.
    for (int r = 1; r <= static_cast<int>(kTopics.size()); ++r) {
        const Topic& t = kTopics[static_cast<std::size_t>(r - 1)];
        e.gDiagnosticTable(r, 1) = t.title;
        e.gDiagnosticTable(r, 2) = t.seed ? t.seed : "1";
        // The answer columns hold one blank, not an empty text. Loading again wipes answers
        // already there.
        e.gDiagnosticTable(r, 3) = " ";
        e.gDiagnosticTable(r, 4) = " ";
    }
    // Set last, once the rows are filled: at state 0 the dispatcher loads the topics itself, at 1
    // it goes straight to their titles.
    e.gDiagnosticState = 1;
}

Text DiagnosticTopicTitle(int item)
{
    // Checked before the cast below, where an item of 0 would wrap round to a huge index.
    if (item < 1 || item > static_cast<int>(kTopics.size()))
        return {};
    return kTopics[static_cast<std::size_t>(item - 1)].title;
}

}  // namespace corvanta
