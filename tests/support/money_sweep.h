#pragma once
// Money checks that the sweeps of several units share: the amounts read back
// from a text, the half-up rounding of an exact value, and the check of a
// money question's boxes.
#include "lesson_sweep.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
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

// The amount of a money text in the lessons' form ("$1,234.50", "$.45");
// nothing for any other text (no "$", other decimals, misplaced commas).
inline std::optional<std::int64_t> MoneyTextCents(const Text& t)
{
    const auto amounts = AmountsIn(t);
    if (amounts.size() != 1 || MoneyText(amounts[0]) != t)
        return std::nullopt;
    return amounts[0];
}

// Every shown box but box E's own "None of the above" shows a positive
// amount in the lessons' money form, and no two show the same amount.
inline void CheckMoneyAmounts(const ShownBoxes& b, int seed, Findings& f)
{
    for (int i = 1; i <= b.count; ++i) {
        const Text& t = b.text[static_cast<std::size_t>(i)];
        if (i == 5 && t == kNoneOfTheAbove)
            continue;
        const auto v = MoneyTextCents(t);
        if (!v || *v <= 0)
            f.add(seed, "box ", i, " is not a positive amount: '", t, "'");
        for (int j = 1; j < i; ++j)
            if (v && MoneyTextCents(b.text[static_cast<std::size_t>(j)]) == v)
                f.add(seed, "boxes ", j, " and ", i, " both show ", t);
    }
}

// What a lesson's wrong amounts may be besides amounts near the answer.
struct MoneyBoxRule {
    // The amounts a slip in the formula gives (a sum for a difference, say),
    // at any distance from the answer.
    std::vector<std::int64_t> formulas{};
    // The least spread in cents: with an answer of a few cents the range of
    // the wrong amounts widens.
    std::int64_t minimumSpread = 0;
};

// A money question's boxes: the answer in the box judged right, or behind
// "None of the above" and then shown in no box; positive amounts, no two
// alike (CheckMoneyAmounts), the wrong ones within a quarter of the answer
// and a quarter cent of rounding, or a formula amount of the rule.
inline void CheckMoneyBoxes(const ChoiceSet& c, const ShownBoxes& b, std::int64_t answerCents, int seed,
                            Findings& f, const MoneyBoxRule& rule = {})
{
    CheckMoneyAmounts(b, seed, f);
    const Text expected = MoneyText(answerCents);
    if (c.CorrectChoice == 5) {
        if (b.correctBox != 5 || c.ChoiceText[5] != expected)
            f.add(seed, "None of the above is judged right but the answer is not behind it");
        for (int i = 1; i <= 4; ++i)
            if (b.text[static_cast<std::size_t>(i)] == expected)
                f.add(seed, "the answer is shown while None of the above is right");
    } else if (b.text[static_cast<std::size_t>(b.correctBox)] != expected) {
        f.add(seed, "box ", b.correctBox, " shows ", b.text[static_cast<std::size_t>(b.correctBox)],
              " but the answer is ", expected);
    }
    const std::int64_t spread = std::max((answerCents + 1) / 4, rule.minimumSpread);
    for (int i = 1; i <= 4; ++i) {
        const Text& t = b.text[static_cast<std::size_t>(i)];
        const auto v = MoneyTextCents(t);
        if (!v || t == expected || std::find(rule.formulas.begin(), rule.formulas.end(), *v) != rule.formulas.end())
            continue;
        if (*v < answerCents - spread || *v > answerCents + spread)
            f.add(seed, "box ", i, " ", t, " lies more than a quarter from ", expected);
    }
}

}  // namespace corvanta::lessons::sweep
