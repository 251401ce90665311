/*
 * Draws a package of one good and builds five per-unit choices that all differ and stay above
 * zero. The good is drawn first because its table row sets the ranges for the units and the price.
 * The question's total is the unit price times the units, so the division comes out even.
 */
#include "lessons/unit8/Unit_Pricing.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit8 {

int DrawUnits(Random& rng, const Good& good) { return DrawBelow(rng, good.UnitSpan) + good.FewestUnits; }

Money DrawUnitPrice(Random& rng, const Good& good)
{
    const double low = good.LowestCents / 100.0, high = good.HighestCents / 100.0;
    return Money::Rounded(low + (high - low) * Draw(rng));
}

UnitPriceProblem UnitPriceGenerator::generateProblem(Random& rng) const
{
    UnitPriceProblem p;
    p.GoodNo = DrawBelow(rng, kGoodCount) + 1;
    p.Units = DrawUnits(rng, p.Goods());
    p.UnitPrice = DrawUnitPrice(rng, p.Goods());
    return p;
}

UnitPriceQuestion UnitPriceGenerator::buildChoices(const UnitPriceProblem& problem, Random& rng) const
{
    UnitPriceQuestion q;
    q.problem = problem;
    const double right = problem.UnitPrice.dollars();
    const auto wrongAmount = [right, &rng] {
        // Drawn in its own statement because C++ does not fix which of two calls in one expression
        // runs first.
        const double up = Draw(rng);
        return Money::Rounded(right + up - Draw(rng));
    };
    std::array<Money, 6> amount{};
    amount[1] = problem.UnitPrice;
    for (std::size_t i = 2; i <= 5; ++i)
        amount[i] = wrongAmount();
    RedrawGuard guard(kUnitPricingTitle);
    // A redrawn amount is compared again from slot 1, since it may match one already passed. At
    // $.15, draws of .30 and .70 give 25 cents below zero, so that amount is redrawn. Slot 1 holds
    // the right answer and stays as it is.
    for (std::size_t i = 2; i <= 5; ++i) {
        bool redrawn = true;
        while (redrawn) {
            redrawn = false;
            for (std::size_t j = 1; j < i; ++j) {
                if (amount[i] == amount[j] || amount[i] <= Money{}) {
                    guard.nextTry();
                    amount[i] = wrongAmount();
                    redrawn = true;
                    break;
                }
            }
        }
    }
    q.choices.ChoiceKind = 2;
    q.choices.CorrectChoice = 1;
    for (int i = 1; i <= 5; ++i)
        q.choices.ChoiceText[i] = PerUnitText(amount[static_cast<std::size_t>(i)], problem.Goods());
    return q;
}

Text PerUnitText(Money unitPrice, const Good& good) { return FormatDollars(unitPrice) + " per " + good.Unit; }

Text UnitPriceQuestionText(const UnitPriceProblem& p)
{
    const Good& g = p.Goods();
    const Text good = g.Name;
    return "The price of Brand A " + good + " is " + FormatDollars(p.TotalPrice()) + " for " +
           NumToStr(static_cast<double>(p.Units)) + " " + g.Unit + "s.  What is the unit price of Brand A " + good +
           "?";
}

}  // namespace corvanta::unit8
