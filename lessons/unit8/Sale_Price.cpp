/*
 * Makes the sale price problem, a regular price and a percent off, and its answer choices. The
 * percent is drawn before the item, and the whole problem is drawn again when the two do not go
 * together.
 */
#include "lessons/unit8/Sale_Price.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit8 {
namespace {

// One time in five any percent off from 5 to 49, else a multiple of 5 from
// 5 to 50; the item from price groups 2 and 3.
constexpr double kAnyPercentShare = 0.2;
constexpr int kLowestAnyPercent = 5, kAnyPercentValues = 45;
constexpr int kPercentStep = 5, kPercentSteps = 10;
constexpr int kLowestItemGroup = 2, kItemGroups = 2;

}  // namespace

SalePriceProblem SalePriceGenerator::generateProblem(Random& rng) const
{
    SalePriceProblem p;
    RedrawGuard guard(kSalePriceTitle);
    // A price above $999 is kept only with a multiple of 10: $1,200 at 35% is redrawn, at 30% it
    // stays. The percent is already in the question text, so percent, item and words must be
    // redrawn together.
    do {
        guard.nextTry();
        if (Draw(rng) < kAnyPercentShare)
            p.Percent = DrawBelow(rng, kAnyPercentValues) + kLowestAnyPercent;
        else
            p.Percent = (DrawBelow(rng, kPercentSteps) + 1) * kPercentStep;
        const Text wordTemplate = "The regular selling price of a [item] is [price1].  It is advertised as " +
                                  NumToStr(static_cast<double>(p.Percent)) + "% off.  What is the sale price?";
        p.ItemGroup = DrawBelow(rng, kItemGroups) + kLowestItemGroup;
        p.Words = FillPurchaseTemplate(rng, wordTemplate, p.ItemGroup);
    } while (p.RegularPrice() > Money::FromDollars(999) && p.Percent % 10 != 0);
    return p;
}

SalePriceQuestion SalePriceGenerator::buildChoices(const SalePriceProblem& problem, Random& rng) const
{
    SalePriceQuestion q;
    q.problem = problem;
    // The one formula amount adds the markdown to the regular price instead of taking it off.
    q.choices = DiscountMoneyChoices(rng, problem.SalePrice(), {problem.RegularPrice() + problem.Markdown()});
    return q;
}

}  // namespace corvanta::unit8
