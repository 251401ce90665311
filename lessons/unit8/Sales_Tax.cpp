/*
 * Draws a purchase with its tax rate, then offers the rounded tax among money choices.
 */
#include "lessons/unit8/Sales_Tax.h"

namespace corvanta::unit8 {

SalesTaxProblem SalesTaxGenerator::generateProblem(Random& rng) const
{
    const TaxedPurchase t = DrawTaxedPurchase(rng, 
        "[name] purchased a [item] for [price1].  The sales tax rate in the state where [name1] lives is ",
        "%.  How much sales tax did [he] have to pay?", 2);
    // Filled by position, in field order; the rate and the group are both numbers, so a swap would
    // still compile.
    return {t.Rate, t.Group, t.Words};
}

SalesTaxQuestion SalesTaxGenerator::buildChoices(const SalesTaxProblem& problem, Random& rng) const
{
    SalesTaxQuestion q;
    q.problem = problem;
    const Money tax = problem.Tax();
    q.choices = lessons::MoneyChoices(rng, tax);
    return q;
}

}  // namespace corvanta::unit8
