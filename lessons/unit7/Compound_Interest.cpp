#include "lessons/unit7/Compound_Interest.h"

#include "platform/draws.h"

namespace corvanta::unit7 {

std::vector<Money> CompoundInterestProblem::PeriodInterests() const
{
    std::vector<Money> interests;
    Money current = Principal;
    for (int k = 1; k <= PeriodCount; ++k) {
        interests.push_back(InterestFor(current, RateTenths, MonthsPerPeriod()));
        current += interests.back();
    }
    return interests;
}

Money CompoundInterestProblem::Amount() const
{
    Money amount = Principal;
    for (const Money interest : PeriodInterests())
        amount += interest;
    return amount;
}

CompoundInterestProblem CompoundInterestGenerator::generateProblem(Random& rng) const
{
    CompoundInterestProblem p;
    p.Period = static_cast<int>(Rand(rng, 2, 3));
    p.PeriodCount = DrawBelow(rng, 4) + 2;
    p.RateTenths = DrawRateTenths(rng);
    p.Principal = DrawPrincipal(rng);
    return p;
}

CompoundInterestQuestion CompoundInterestGenerator::buildChoices(const CompoundInterestProblem& problem, Random& rng) const
{
    CompoundInterestQuestion q;
    q.problem = problem;
    const Money amount = q.problem.Amount();
    q.choices = lessons::MoneyChoices(rng, amount, amount.dollars() * 0.25);
    return q;
}

}  // namespace corvanta::unit7
