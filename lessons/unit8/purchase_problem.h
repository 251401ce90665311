#pragma once
// What the purchase lessons' generators share: the word problem filled from a
// template with its buyer, goods and prices in whole cents, percents of an
// amount by the one rounding rule, and the texts of amounts that are not
// whole cents. Pure code: no widget header.
#include "lesson_window/money.h"
#include "lessons/frame/problem_support.h"

#include <array>
#include <cstdint>

namespace corvanta::unit8 {

using lessons::ChoiceSet;
using lessons::RedrawGuard;

// A word problem as the template filler left it: the text, the first buyer
// and the goods with their prices (entries 1 to 3 of the filler's lists).
struct PurchaseWords {
    Text Question;
    Text Name;
    int Gender = 0;  // 1 male, 2 female
    std::array<Text, 3> Items{};
    std::array<Money, 3> Prices{};

    bool operator==(const PurchaseWords&) const = default;
};

// Fills the template's tags from goods group 1 to 3 (draws the buyer, then
// each item and its price, left to right).
PurchaseWords FillPurchaseTemplate(Random& rng, const Text& wordTemplate, int group);

// The draws of a taxed purchase: the tax rate (5 to 9 percent), then the
// goods group (lowestGroup or the one above it), then the template's draws;
// the rate is written between the template's two parts.
struct TaxedPurchase {
    int Rate = 0;
    int Group = 0;
    PurchaseWords Words;
};
TaxedPurchase DrawTaxedPurchase(Random& rng, const Text& beforeRate, const Text& afterRate, int lowestGroup);

// The text with its first `placeholder` replaced (unchanged without one).
Text ReplaceFirst(Text text, const Text& placeholder, const Text& value);

// amount x percent / 100 exactly, in ten-thousandths of a dollar.
inline std::int64_t PercentProduct(Money amount, int percent) { return amount.cents() * percent; }
// That product rounded to cents by the program's rule.
inline Money PercentOf(Money amount, int percent)
{
    return Money::FromCents(RoundExact(PercentProduct(amount, percent), 2, 0));
}
// True when a product in ten-thousandths of a dollar has no digit past the cents.
inline bool IsWholeCents(std::int64_t tenThousandths) { return tenThousandths % 100 == 0; }
// A product in ten-thousandths as the money text that keeps its digits ($8.6415).
Text ProductDollars(std::int64_t tenThousandths);
// The rate as a decimal with two places and no zero before the point (.07, .20).
Text RateText(int percent);

}  // namespace corvanta::unit8
