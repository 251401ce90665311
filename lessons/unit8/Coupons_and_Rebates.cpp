/*
 * Makes the coupon problem and its answer choices, and supplies the choice maker that the markdown
 * and sale price generators also call. A problem is built in a fixed order: the item and its price
 * first, then a coupon sized from that price, then the question text completed with the coupon.
 * The choices are worked out from the finished problem.
 */
#include "lessons/unit8/Coupons_and_Rebates.h"

#include "lesson_flow/choice_generation.h"
#include "lesson_window/number_format.h"

namespace corvanta::unit8 {

ChoiceSet DiscountMoneyChoices(Random& rng, Money correct, std::initializer_list<Money> formulaAmounts)
{
    MoneyAmounts amounts;
    for (int i = 1; i <= 5; ++i)
        amounts[i] = correct;
    int i = 2;
    for (Money formula : formulaAmounts) {
        // The slot number moves on even when the draw fails, so a formula amount keeps its own
        // slot: price + savings can stand only in 2, the product only in 3.
        if (Draw(rng) < 0.5)
            amounts[i] = formula;
        ++i;
    }
    ChoiceSet c;
    c.ChoiceKind = 2;
    MakeMoneyChoices(rng, amounts, c.ChoiceText, c.CorrectChoice, lessons::QuarterSpread(correct));
    return c;
}

namespace {

// The item from price groups 1 and 2; the coupon up to a quarter of the
// price, 5 cents at the least.
constexpr int kLowestItemGroup = 1, kItemGroups = 2;
constexpr double kLargestSavingsShare = 0.25;
constexpr Money kSmallestSavings = Money::FromCents(5);

}  // namespace

CouponProblem CouponGenerator::generateProblem(Random& rng) const
{
    static const Text kSavingsPlaceholder = "<savings>";
    CouponProblem p;
    p.ItemGroup = DrawBelow(rng, kItemGroups) + kLowestItemGroup;
    const Text wordTemplate = "[name] wants to buy a [item] that costs [price1].  [He] has a coupon for " +
                              kSavingsPlaceholder + " off the price.  What is the price [name1] will have to pay?";
    // The price is known only after this call, so the savings stay a placeholder in the question
    // until line-up with the price is possible.
    p.Words = FillPurchaseTemplate(rng, wordTemplate, p.ItemGroup);
    // A $12.00 price and a draw of 0.5 give $1.50; a draw of 0.01 gives 3 cents, which the floor
    // below raises to 5.
    p.Savings = Money::Rounded(p.Price().dollars() * kLargestSavingsShare * Draw(rng));
    if (p.Savings < kSmallestSavings)
        p.Savings = kSmallestSavings;
    p.Words.Question = ReplaceFirst(p.Words.Question, kSavingsPlaceholder, FormatDollars(p.Savings));
    return p;
}

CouponQuestion CouponGenerator::buildChoices(const CouponProblem& problem, Random& rng) const
{
    CouponQuestion q;
    q.problem = problem;
    // price x savings: a product of two amounts of cents, in ten-thousandths.
    const Money product = Money::FromCents(RoundExact(problem.Price().cents() * problem.Savings.cents(), 2, 0));
    // For $12.00 and $1.50 the right amount is $10.50; the wrong ones are $13.50 and 1200 x 150 =
    // 180000, or $18.00.
    q.choices = DiscountMoneyChoices(rng, problem.Result(), {problem.Price() + problem.Savings, product});
    return q;
}

}  // namespace corvanta::unit8
