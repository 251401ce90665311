/*
 * Draws a purchase of three items with its tax rate, then builds money choices around the total.
 */
#include "lessons/unit8/Total_Purchase_Price.h"

namespace corvanta::unit8 {

TotalPurchaseProblem TotalPurchaseGenerator::generateProblem(Random& rng) const
{
    const TaxedPurchase t = DrawTaxedPurchase(rng, "[name] bought a [item] for [price1], a [item] for [price2], and a "
                                              "[item] for [price3].  The tax rate in the state where [name1] lives is ",
                                              "%.  What was the total purchase price?", 1);
    return {t.Rate, t.Group, t.Words};
}

TotalPurchaseQuestion TotalPurchaseGenerator::buildChoices(const TotalPurchaseProblem& problem, Random& rng) const
{
    TotalPurchaseQuestion q;
    q.problem = problem;
    // The tax is rounded before it is added: $31.47 at 6% gives $1.8882, taken as $1.89, so the
    // total is $33.36.
    const Money total = problem.Total();
    q.choices = lessons::MoneyChoices(rng, total);
    return q;
}

}  // namespace corvanta::unit8
