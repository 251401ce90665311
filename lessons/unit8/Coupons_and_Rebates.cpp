#include "lessons/unit8/Coupons_and_Rebates.h"

#include "lesson_flow/choice_generation.h"
#include "lesson_window/number_format.h"

namespace corvanta::unit8 {

ChoiceSet DiscountMoneyChoices(Money correct, std::initializer_list<Money> formulaAmounts)
{
    MoneyAmounts amounts;
    for (int i = 1; i <= 5; ++i)
        amounts[i] = correct;
    int i = 2;
    for (Money formula : formulaAmounts) {
        if (Draw() < 0.5)
            amounts[i] = formula;
        ++i;
    }
    ChoiceSet c;
    c.ChoiceKind = 2;
    MakeMoneyChoices(amounts, c.ChoiceText, c.CorrectChoice, correct.dollars() * 0.25);
    return c;
}

CouponProblem CouponGenerator::generateProblem() const
{
    static const Text kSavingsPlaceholder = "<savings>";
    CouponProblem p;
    p.ItemGroup = DrawBelow(2) + 1;
    const Text wordTemplate = "[name] wants to buy a [item] that costs [price1].  [He] has a coupon for " +
                              kSavingsPlaceholder + " off the price.  What is the price [name1] will have to pay?";
    p.Words = FillPurchaseTemplate(wordTemplate, p.ItemGroup);
    p.Savings = Money::Rounded(p.Price().dollars() * 0.25 * Draw());
    if (p.Savings < Money::FromCents(5))
        p.Savings = Money::FromCents(5);
    p.Words.Question = ReplaceFirst(p.Words.Question, kSavingsPlaceholder, FormatDollars(p.Savings));
    return p;
}

CouponQuestion CouponGenerator::buildChoices(const CouponProblem& problem) const
{
    CouponQuestion q;
    q.problem = problem;
    // price x savings: a product of two amounts of cents, in ten-thousandths.
    const Money product = Money::FromCents(RoundExact(problem.Price().cents() * problem.Savings.cents(), 2, 0));
    q.choices = DiscountMoneyChoices(problem.Result(), {problem.Price() + problem.Savings, product});
    return q;
}

}  // namespace corvanta::unit8
