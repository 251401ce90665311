#include "lessons/unit8/Total_Purchase_Price.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit8 {

TotalPurchaseProblem TotalPurchaseGenerator::generateProblem() const
{
    TotalPurchaseProblem p;
    p.Rate = DrawBelow(5) + 5;
    const Text wordTemplate = "[name] bought a [item] for [price1], a [item] for [price2], and a [item] for [price3].  "
                              "The tax rate in the state where [name1] lives is " +
                              NumToStr(static_cast<double>(p.Rate)) + "%.  What was the total purchase price?";
    p.PriceClass = DrawBelow(2) + 1;
    p.Words = FillPurchaseTemplate(wordTemplate, p.PriceClass);
    return p;
}

TotalPurchaseQuestion TotalPurchaseGenerator::buildChoices(const TotalPurchaseProblem& problem) const
{
    TotalPurchaseQuestion q;
    q.problem = problem;
    const Money total = problem.Total();
    q.choices = lessons::MoneyChoices(total, total.dollars() * 0.25);
    return q;
}

}  // namespace corvanta::unit8
