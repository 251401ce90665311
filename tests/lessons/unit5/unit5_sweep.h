#pragma once
// What the all-seeds sweeps of the unit 5 lessons add to the shared sweep:
// money texts read back exactly, the money boxes' checks, and width checks of
// printed lines and wrapped comments.
#include "../../support/lesson_sweep.h"

#include "lessons/unit5/tax_tables.h"

namespace corvanta::unit5::sweep {

using Cents = long long;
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

// Beyond the shared checks of every sweep: money texts, positive, distinct
// by value as well as by text.
inline void CheckMoneyBoxes(const ShownBoxes& b, int seed, Findings& f)
{
    for (int i = 1; i <= b.count; ++i) {
        const Text& t = b.text[static_cast<std::size_t>(i)];
        if (t == kNoneOfTheAbove && i == 5)
            continue;
        Cents v = 0;
        if (!ParseMoney(t, v) || v <= 0)
            f.add(seed, "box ", i, " shows '", t, "'");
        for (int j = 1; j < i; ++j) {
            Cents u = 0;
            if (ParseMoney(b.text[static_cast<std::size_t>(j)], u) && u == v)
                f.add(seed, "boxes ", j, " and ", i, " both show ", t);
        }
    }
}

// A comment of the wiper box (38 columns, 5 rows) fits.
inline void CheckComment(const Text& text, int seed, Findings& f)
{
    lessons::sweep::CheckCommentFits(text, 5, seed, f);
}

// A line printed from `column` stays inside the 40 columns.
inline void CheckLine(const Text& text, double column, int seed, Findings& f)
{
    if (column - 1 + static_cast<double>(text.size()) > lessons::sweep::kGridColumns)
        f.add(seed, "line past the grid: ", text);
    if (HasNoiseDigits(text))
        f.add(seed, "line shows noise: ", text);
}

// The right box of a money problem with "None of the above" (kind 2): the
// answer's amount in the right box, or in no box when E is right.
inline void CheckMoneyAnswer(const ChoiceSet& c, const ShownBoxes& b, Cents answer, int seed, Findings& f, int& none)
{
    CheckMoneyBoxes(b, seed, f);
    if (c.CorrectChoice == 5) {
        ++none;
        if (b.correctBox != 5)
            f.add(seed, "None of the above is right but box ", b.correctBox, " is judged right");
        for (int i = 1; i <= 4; ++i) {
            Cents v = 0;
            if (ParseMoney(b.text[static_cast<std::size_t>(i)], v) && v == answer)
                f.add(seed, "box ", i, " shows the answer in a None of the above problem");
        }
    } else if (b.text[static_cast<std::size_t>(b.correctBox)] != MoneyText(answer)) {
        f.add(seed, "right box ", b.text[static_cast<std::size_t>(b.correctBox)], " expected ", MoneyText(answer));
    }
    // The wrong amounts lie within a quarter of the answer on either side.
    for (int i = 1; i <= 4; ++i) {
        Cents v = 0;
        if (ParseMoney(b.text[static_cast<std::size_t>(i)], v) && 4 * std::llabs(v - answer) > answer + 4)
            f.add(seed, "box ", i, " ", b.text[static_cast<std::size_t>(i)], " is far from ", MoneyText(answer));
    }
}

}  // namespace corvanta::unit5::sweep
