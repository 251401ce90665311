#include "lessons/unit8/Sale_Price.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit8 {

SalePriceProblem SalePriceGenerator::generateProblem(Random& rng) const
{
    SalePriceProblem p;
    RedrawGuard guard(kSalePriceTitle);
    do {
        guard.nextTry();
        if (Draw(rng) < 0.2)
            p.Percent = DrawBelow(rng, 45) + 5;
        else
            p.Percent = (DrawBelow(rng, 10) + 1) * 5;
        const Text wordTemplate = "The regular selling price of a [item] is [price1].  It is advertised as " +
                                  NumToStr(static_cast<double>(p.Percent)) + "% off.  What is the sale price?";
        p.ItemGroup = DrawBelow(rng, 2) + 2;
        p.Words = FillPurchaseTemplate(rng, wordTemplate, p.ItemGroup);
    } while (p.RegularPrice() > Money::FromDollars(999) && p.Percent % 10 != 0);
    return p;
}

SalePriceQuestion SalePriceGenerator::buildChoices(const SalePriceProblem& problem, Random& rng) const
{
    SalePriceQuestion q;
    q.problem = problem;
    q.choices = DiscountMoneyChoices(rng, problem.SalePrice(), {problem.RegularPrice() + problem.Markdown()});
    return q;
}

}  // namespace corvanta::unit8
