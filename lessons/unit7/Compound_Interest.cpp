/*
 * Draws compound interest problems and works out their answers. PeriodInterests does the
 * compounding, Amount adds its results to the principal, and buildChoices builds the choices
 * around Amount.
 */
#include "lessons/unit7/Compound_Interest.h"

#include "platform/draws.h"

namespace corvanta::unit7 {
namespace {

// The period (2 quarterly, 3 half-yearly) and how many periods: 2 to 5.
constexpr int kFirstPeriod = 2, kLastPeriod = 3;
constexpr int kFewestPeriods = 2, kPeriodCountValues = 4;

}  // namespace

std::vector<Money> CompoundInterestProblem::PeriodInterests() const
{
    std::vector<Money> interests;
    Money current = Principal;
    for (int k = 1; k <= PeriodCount; ++k) {
        // Interest is taken on the grown principal: 1000.00 at 4.0% quarterly earns 10.00, then
        // 10.10 on 1010.00.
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
    // The order of these draws decides which problem a given random sequence yields, so reordering
    // them changes the problems.
    p.Period = RandInt(rng, kFirstPeriod, kLastPeriod);
    // DrawBelow gives 0 to 3 here, so the count is 2 to 5.
    p.PeriodCount = DrawBelow(rng, kPeriodCountValues) + kFewestPeriods;
    p.RateTenths = DrawRateTenths(rng);
    p.Principal = DrawPrincipal(rng);
    return p;
}

CompoundInterestQuestion CompoundInterestGenerator::buildChoices(const CompoundInterestProblem& problem, Random& rng) const
{
    CompoundInterestQuestion q;
    q.problem = problem;
    const Money amount = q.problem.Amount();
    q.choices = lessons::MoneyChoices(rng, amount);
    return q;
}

}  // namespace corvanta::unit7
