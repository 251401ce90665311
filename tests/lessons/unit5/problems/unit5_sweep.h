#pragma once
// What the all-seeds sweeps of the unit 5 lessons add to the shared sweep:
// money texts read back exactly, and width checks of printed lines and
// wrapped comments.
#include "../../../support/money_sweep.h"

#include "lessons/unit5/State_Income_Tax.h"
#include "lessons/unit5/tax_tables.h"

namespace corvanta::unit5::sweep {

using Cents = long long;
using lessons::sweep::CheckMoneyAmounts;
using lessons::sweep::CheckLine;
using lessons::sweep::CheckMoneyBoxes;
using lessons::sweep::Findings;
using lessons::sweep::HasNoiseDigits;
using lessons::sweep::kLastSeed;
using lessons::sweep::kNoneOfTheAbove;
using lessons::sweep::LongestWord;
using lessons::sweep::MoneyText;

using lessons::sweep::ShownBoxes;
using lessons::sweep::SweepAllSeeds;
using lessons::sweep::WrappedRows;

// "$1,106.15" as whole cents; false for any other text.
inline bool ParseMoney(const Text& text, Cents& out)
{
    if (text.size() < 2 || text[0] != '$')
        return false;
    Text plain;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] != ',')
            plain += text[i];
    lessons::sweep::Millionths v = 0;
    if (!lessons::sweep::ParseDecimal(plain, v) || v % 10000 != 0)
        return false;
    out = v / 10000;
    return true;
}

// A comment of the wiper box (38 columns, 5 rows) fits.
inline void CheckComment(const Text& text, int seed, Findings& f)
{
    lessons::sweep::CheckCommentFits(text, 5, seed, f);
}

// The state problem the explanation's texts and the worked example are
// pinned with: $25,123, married with 3 dependents, taxed at 5%.
inline StateProblem MarriedWithThreeDependents()
{
    StateProblem p;
    p.GrossPay = 25123;
    p.FilingStatus = 1;
    p.DependentCount = 3;
    p.TaxRatePercent = 5;
    p.Exemptions = {1200, 2400, 600};
    return p;
}

}  // namespace corvanta::unit5::sweep
