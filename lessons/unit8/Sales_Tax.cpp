#include "lessons/unit8/Sales_Tax.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit8 {

SalesTaxProblem SalesTaxGenerator::generateProblem() const
{
    SalesTaxProblem p;
    p.Rate = DrawBelow(5) + 5;
    const Text wordTemplate = "[name] purchased a [item] for [price1].  The sales tax rate in the state where [name1] "
                              "lives is " +
                              NumToStr(static_cast<double>(p.Rate)) + "%.  How much sales tax did [he] have to pay?";
    p.ItemGroup = DrawBelow(2) + 2;
    p.Words = FillPurchaseTemplate(wordTemplate, p.ItemGroup);
    return p;
}

SalesTaxQuestion SalesTaxGenerator::buildChoices(const SalesTaxProblem& problem) const
{
    SalesTaxQuestion q;
    q.problem = problem;
    const Money tax = problem.Tax();
    q.choices = lessons::MoneyChoices(tax, tax.dollars() * 0.25);
    return q;
}

}  // namespace corvanta::unit8
