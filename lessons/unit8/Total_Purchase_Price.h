#pragma once
#include "lessons/unit8/purchase_problem.h"

namespace corvanta::unit8 {

inline constexpr const char* kTotalPurchasePriceTitle = "Total Purchase Price";

// One problem: a buyer, three different goods of one price class and the
// tax rate.
struct TotalPurchaseProblem {
    int Rate = 0;        // percent, 5 to 9
    int PriceClass = 0;  // 1 groceries, 2 clothing and goods
    PurchaseWords Words;

    Money Subtotal() const { return Words.Prices[0] + Words.Prices[1] + Words.Prices[2]; }
    // subtotal x rate, exact, in ten-thousandths of a dollar.
    std::int64_t TaxProduct() const { return PercentProduct(Subtotal(), Rate); }
    Money Tax() const { return PercentOf(Subtotal(), Rate); }
    Money Total() const { return Subtotal() + Tax(); }

    bool operator==(const TotalPurchaseProblem&) const = default;
};

struct TotalPurchaseQuestion {
    TotalPurchaseProblem problem;
    ChoiceSet choices;
    bool operator==(const TotalPurchaseQuestion&) const = default;
};

class TotalPurchaseGenerator {
public:
    static constexpr const char* kTitle = kTotalPurchasePriceTitle;
    // GenerateProblem: the rate, the price class, then the template's draws.
    TotalPurchaseProblem generateProblem(Random& rng) const;
    // BuildChoices: the total among four amounts within a quarter of it.
    TotalPurchaseQuestion buildChoices(const TotalPurchaseProblem& problem, Random& rng) const;
    TotalPurchaseQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

}  // namespace corvanta::unit8
