#pragma once
#include "lessons/unit8/purchase_problem.h"

namespace corvanta::unit8 {

inline constexpr const char* kUnitPricingTitle = "Unit Pricing";

// The goods of the unit-price lessons: the unit of measure (an "s" makes it
// plural), the number of units as Int(r x UnitSpan) + FewestUnits, and the
// bounds of the unit price in cents.
struct Good {
    const char* Name;
    const char* Unit;
    int FewestUnits;
    int UnitSpan;
    int LowestCents;
    int HighestCents;
};

// The goods a problem is drawn from.
inline constexpr int kGoodCount = 5;
inline constexpr std::array<Good, kGoodCount> kGoods{{
    {"baking powder", "ounce", 8, 9, 12, 20},
    {"bread", "slice", 8, 15, 8, 15},
    {"potatoes", "pound", 8, 9, 79, 125},
    {"apples", "pound", 2, 5, 99, 145},
    {"detergent", "ounce", 10, 15, 25, 65},
}};

// Good 1 to 5 of the table.
inline const Good& GoodNumber(int good) { return kGoods.at(static_cast<std::size_t>(good - 1)); }
// A number of units of the good, from one draw.
int DrawUnits(Random& rng, const Good& good);
// A unit price of the good, from one draw, rounded to cents.
Money DrawUnitPrice(Random& rng, const Good& good);

// One problem: a package of Brand A of one good.
struct UnitPriceProblem {
    int GoodNo = 0;  // 1 to 5
    int Units = 0;
    Money UnitPrice;

    const Good& Goods() const { return GoodNumber(GoodNo); }
    // A whole number of units at whole cents: the division is exact.
    Money TotalPrice() const { return UnitPrice * Units; }

    bool operator==(const UnitPriceProblem&) const = default;
};

struct UnitPriceQuestion {
    UnitPriceProblem problem;
    ChoiceSet choices;
    bool operator==(const UnitPriceQuestion&) const = default;
};

class UnitPriceGenerator {
public:
    static constexpr const char* kTitle = kUnitPricingTitle;
    // GenerateProblem: the good, the number of units, the unit price.
    UnitPriceProblem generateProblem(Random& rng) const;
    // BuildChoices: the unit price and four of its own wrong amounts, each
    // the unit price plus one draw minus another, drawn again while it is
    // not above zero or repeats an earlier one.
    UnitPriceQuestion buildChoices(const UnitPriceProblem& problem, Random& rng) const;
    UnitPriceQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

// "$.15 per ounce".
Text PerUnitText(Money unitPrice, const Good& good);
Text UnitPriceQuestionText(const UnitPriceProblem& p);

}  // namespace corvanta::unit8
