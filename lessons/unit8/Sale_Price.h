#pragma once
#include "lessons/unit8/Coupons_and_Rebates.h"

namespace corvanta::unit8 {

inline constexpr const char* kSalePriceTitle = "Sale Price";

// One problem: an item of goods group 2 or 3 and a markdown rate.
struct SalePriceProblem {
    int Percent = 0;    // 5 to 50; a multiple of 10 for a large purchase
    int ItemGroup = 0;  // 2 or 3
    PurchaseWords Words;

    Money RegularPrice() const { return Words.Prices[0]; }
    // regular price x rate, exact, in ten-thousandths of a dollar.
    std::int64_t MarkdownProduct() const { return PercentProduct(RegularPrice(), Percent); }
    // The markdown rounded to cents, then subtracted: the worked steps' way,
    // used for the judged answer and the wrong sum alike.
    Money Markdown() const { return PercentOf(RegularPrice(), Percent); }
    Money SalePrice() const { return RegularPrice() - Markdown(); }

    bool operator==(const SalePriceProblem&) const = default;
};

struct SalePriceQuestion {
    SalePriceProblem problem;
    ChoiceSet choices;
    bool operator==(const SalePriceQuestion&) const = default;
};

class SalePriceGenerator {
public:
    static constexpr const char* kTitle = kSalePriceTitle;
    // GenerateProblem: the rate (a branch draw, then its own draw), the goods
    // group and the template's draws; all again while a large purchase has a
    // rate that is not a multiple of 10.
    SalePriceProblem generateProblem(Random& rng) const;
    // BuildChoices: the sale price; regular price + markdown one time in two.
    SalePriceQuestion buildChoices(const SalePriceProblem& problem, Random& rng) const;
    SalePriceQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

}  // namespace corvanta::unit8
