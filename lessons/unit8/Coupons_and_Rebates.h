#pragma once
#include "lessons/unit8/purchase_problem.h"

#include <initializer_list>

namespace corvanta::unit8 {

inline constexpr const char* kCouponsTitle = "Coupons and Rebates";

// The money choices of the three discount lessons (coupons, markdown, sale
// price): the right amount, then each of the lesson's formula amounts, in
// turn from choice 2, when a fresh draw is below one half; the rest, and any
// formula amount that is not positive or repeats, from MakeMoneyChoices
// within a quarter of the right amount.
ChoiceSet DiscountMoneyChoices(Random& rng, Money correct, std::initializer_list<Money> formulaAmounts);

// One problem: a buyer, an item of goods group 1 or 2 and a coupon.
struct CouponProblem {
    int ItemGroup = 0;
    PurchaseWords Words;  // the question with the coupon amount put in
    Money Savings;        // five cents at least

    Money Price() const { return Words.Prices[0]; }
    Money Result() const { return Price() - Savings; }

    bool operator==(const CouponProblem&) const = default;
};

struct CouponQuestion {
    CouponProblem problem;
    ChoiceSet choices;
    bool operator==(const CouponQuestion&) const = default;
};

class CouponGenerator {
public:
    static constexpr const char* kTitle = kCouponsTitle;
    // GenerateProblem: the goods group, the template's draws, the coupon.
    CouponProblem generateProblem(Random& rng) const;
    // BuildChoices: the price with the coupon; price + savings and
    // price x savings each one time in two.
    CouponQuestion buildChoices(const CouponProblem& problem, Random& rng) const;
    CouponQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

}  // namespace corvanta::unit8
