#pragma once
// Money checks that the sweeps of several units share: the amounts read back
// from a text, the half-up rounding of an exact value, and the check of a
// money question's boxes.
#include "lesson_sweep.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

namespace corvanta::lessons::sweep {

// The cents of every "$" amount in a text, in order (commas skipped; a
// trailing sentence point is not a decimal point).
inline std::vector<std::int64_t> AmountsIn(const Text& text)
{
    std::vector<std::int64_t> out;
    for (std::size_t i = text.find('$'); i != Text::npos; i = text.find('$', i + 1)) {
        std::int64_t whole = 0, cents = 0;
        std::size_t k = i + 1;
        while (k < text.size() && (std::isdigit(static_cast<unsigned char>(text[k])) || text[k] == ','))
            if (text[k++] != ',')
                whole = whole * 10 + (text[k - 1] - '0');
        if (k + 2 < text.size() + 1 && text[k] == '.' && k + 2 < text.size() + 1 &&
            std::isdigit(static_cast<unsigned char>(text[k + 1])) &&
            std::isdigit(static_cast<unsigned char>(text[k + 2])))
            cents = (text[k + 1] - '0') * 10 + (text[k + 2] - '0');
        out.push_back(whole * 100 + cents);
    }
    return out;
}

// Half up to whole units of `per`: the rounding rule on an exact value.
inline std::int64_t RoundHalfUp(std::int64_t value, std::int64_t per) { return (value + per / 2) / per; }

// A money question's boxes: the right amount stands in the box judged right
// (or, behind "None of the above", in no box); the others are distinct
// positive amounts within `spread` cents of it, or one of the lesson's
// formula amounts.
inline void CheckMoneyBoxes(const ShownBoxes& b, int correctChoice, std::int64_t rightCents,
                            const std::vector<std::int64_t>& formulas, int seed, Findings& f, int& noneOfTheAbove)
{
    const Text right = MoneyText(rightCents);
    if (correctChoice == 5) {
        ++noneOfTheAbove;
        if (b.correctBox != 5)
            f.add(seed, "None of the above is right but box ", b.correctBox, " is judged right");
    } else if (b.text[static_cast<std::size_t>(b.correctBox)] != right) {
        f.add(seed, "right box shows ", b.text[static_cast<std::size_t>(b.correctBox)], ", expected ", right);
    }
    // Within a quarter either way, a cent of rounding; a few-cent answer
    // lets the range widen.
    const std::int64_t spread = std::max<std::int64_t>(rightCents / 4 + 1, 8);
    for (int i = 1; i <= 4; ++i) {
        const Text& t = b.text[static_cast<std::size_t>(i)];
        const auto amounts = AmountsIn(t);
        if (amounts.size() != 1 || MoneyText(amounts[0]) != t) {
            f.add(seed, "box ", i, " shows '", t, "'");
            continue;
        }
        const std::int64_t v = amounts[0];
        if (t == right) {
            if (correctChoice == 5)
                f.add(seed, "the right amount shows beside None of the above");
            continue;
        }
        bool formula = false;
        for (std::int64_t x : formulas)
            formula = formula || x == v;
        if (v <= 0 || (!formula && (v < rightCents - spread || v > rightCents + spread)))
            f.add(seed, "wrong amount ", t, " for ", right);
    }
}

}  // namespace corvanta::lessons::sweep
