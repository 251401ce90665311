#pragma once
#include "lessons/unit8/Unit_Pricing.h"

namespace corvanta::unit8 {

// The menu's title; the lesson's screens show kBetterBuyDisplayTitle.
inline constexpr const char* kBetterBuyTitle = "Finding the Better Buy";
inline constexpr const char* kBetterBuyDisplayTitle = "Finding The Better Buy";

// The three boxes, always in this order: the answer is box 1, 2 or 3.
inline constexpr std::array<const char*, 3> kBetterBuyBoxes{"Brand A", "Brand B",
                                                            "Brands A and B are equally good buys"};

// Two sizes of one good (never bread) with different numbers of units.
struct BetterBuyProblem {
    int GoodNo = 0;
    int UnitsA = 0, UnitsB = 0;
    Money UnitPriceA, UnitPriceB;

    const Good& Goods() const { return GoodNumber(GoodNo); }
    Money PriceA() const { return UnitPriceA * UnitsA; }
    Money PriceB() const { return UnitPriceB * UnitsB; }
    // 1 Brand A, 2 Brand B, 3 equally good: by the unit prices in whole cents.
    int BetterBuy() const { return UnitPriceA < UnitPriceB ? 1 : UnitPriceB < UnitPriceA ? 2 : 3; }

    bool operator==(const BetterBuyProblem&) const = default;
};

struct BetterBuyQuestion {
    BetterBuyProblem problem;
    ChoiceSet choices;  // the three box texts; CorrectChoice the better buy
    bool operator==(const BetterBuyQuestion&) const = default;
};

class BetterBuyGenerator {
public:
    static constexpr const char* kTitle = kBetterBuyTitle;
    // GenerateProblem: the good (again while bread), the two numbers of
    // units (again, as a pair, while equal), A's then B's unit price.
    BetterBuyProblem generateProblem(Random& rng) const;
    // BuildChoices: the three fixed texts; draws nothing.
    BetterBuyQuestion buildChoices(const BetterBuyProblem& problem, Random& rng) const;
    BetterBuyQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

Text BetterBuyQuestionText(const BetterBuyProblem& p);

}  // namespace corvanta::unit8
