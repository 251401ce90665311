/*
 * Makes the problem that compares two brands of one good, its fixed answer choices and its
 * question text. Only the units and unit prices are drawn; the total prices in the question are
 * their products, so the worked division leads back to the drawn unit price.
 */
#include "lessons/unit8/Finding_The_Better_Buy.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit8 {

namespace {
constexpr int kBread = 2;
}

BetterBuyProblem BetterBuyGenerator::generateProblem(Random& rng) const
{
    BetterBuyProblem p;
    RedrawGuard goodGuard(kBetterBuyTitle);
    do {
        goodGuard.nextTry();
        p.GoodNo = DrawBelow(rng, kGoodCount) + 1;
    } while (p.GoodNo == kBread);
    // Both numbers are drawn again when they match. The unit prices below have no such rule: equal
    // ones are allowed and make choice 3 right.
    RedrawGuard unitsGuard(kBetterBuyTitle);
    do {
        unitsGuard.nextTry();
        p.UnitsA = DrawUnits(rng, p.Goods());
        p.UnitsB = DrawUnits(rng, p.Goods());
    } while (p.UnitsA == p.UnitsB);
    p.UnitPriceA = DrawUnitPrice(rng, p.Goods());
    p.UnitPriceB = DrawUnitPrice(rng, p.Goods());
    return p;
}

BetterBuyQuestion BetterBuyGenerator::buildChoices(const BetterBuyProblem& problem, Random& /*draws nothing*/) const
{
    BetterBuyQuestion q;
    q.problem = problem;
    // The lesson shows the boxes itself, in this order: no shuffle, no
    // "None of the above".
    q.choices.ChoiceKind = -1;
    // Choice slots count from 1 and the box array from 0, so slot i takes box i - 1, in step with
    // the 1, 2 or 3 from BetterBuy().
    for (int i = 1; i <= 3; ++i)
        q.choices.ChoiceText[i] = kBetterBuyBoxes[static_cast<std::size_t>(i - 1)];
    q.choices.CorrectChoice = problem.BetterBuy();
    return q;
}

Text BetterBuyQuestionText(const BetterBuyProblem& p)
{
    const Good& g = p.Goods();
    const Text good = g.Name, units = Text(" ") + g.Unit + "s.";
    return "The price of Brand A " + good + " is " + FormatDollars(p.PriceA()) + " for " +
           NumToStr(static_cast<double>(p.UnitsA)) + units + "  The price of Brand B " + good + " is " +
           FormatDollars(p.PriceB()) + " for " + NumToStr(static_cast<double>(p.UnitsB)) + units +
           "  Which is the better buy?";
}

}  // namespace corvanta::unit8
