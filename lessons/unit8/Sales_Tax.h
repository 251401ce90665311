#pragma once
#include "lessons/unit8/purchase_problem.h"

namespace corvanta::unit8 {

inline constexpr const char* kSalesTaxTitle = "Sales Tax";

// One problem: a buyer, one item of goods group 2 or 3 and the tax rate.
struct SalesTaxProblem {
    int Rate = 0;       // percent, 5 to 9
    int ItemGroup = 0;  // 2 or 3
    PurchaseWords Words;

    Money Price() const { return Words.Prices[0]; }
    // price x rate, exact, in ten-thousandths of a dollar: the worked product.
    std::int64_t Product() const { return PercentProduct(Price(), Rate); }
    // The tax: that one product rounded to cents, for the question and the
    // explanation alike.
    Money Tax() const { return PercentOf(Price(), Rate); }

    bool operator==(const SalesTaxProblem&) const = default;
};

struct SalesTaxQuestion {
    SalesTaxProblem problem;
    ChoiceSet choices;
    bool operator==(const SalesTaxQuestion&) const = default;
};

class SalesTaxGenerator {
public:
    static constexpr const char* kTitle = kSalesTaxTitle;
    // GenerateProblem: the rate, the goods group, then the template's draws.
    SalesTaxProblem generateProblem(Random& rng) const;
    // BuildChoices: the tax among four amounts within a quarter of it.
    SalesTaxQuestion buildChoices(const SalesTaxProblem& problem, Random& rng) const;
    SalesTaxQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

}  // namespace corvanta::unit8
