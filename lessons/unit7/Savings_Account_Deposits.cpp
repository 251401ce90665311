#include "lessons/unit7/Savings_Account_Deposits.h"

namespace corvanta::unit7 {
namespace {

// Round2(Rnd x 300 + 50): a check of 50.00 to 350.00.
Money DrawCheck(Random& rng) { return Money::Rounded(Draw(rng) * 300 + 50); }

}  // namespace

DepositProblem SavingsDepositGenerator::generateProblem(Random& rng) const
{
    DepositProblem p;
    if (Draw(rng) >= 0.5)
        p.CurrencyAmount = Money::FromDollars(DrawBelow(rng, 100));
    if (Draw(rng) >= 0.5)
        p.CoinAmount = Money::Rounded(Draw(rng) * 10);
    p.Check1Amount = DrawCheck(rng);
    if (Draw(rng) >= 0.5)
        p.Check2Amount = DrawCheck(rng);
    // Drawn again while it is more than the total or leaves less than the
    // smallest net deposit; 25 always fits, the first check being 50 or more.
    lessons::RedrawGuard guard(kDepositsTitle);
    do {
        guard.nextTry();
        p.CashReceived = Money::FromDollars(25 + 5 * DrawBelow(rng, 11));
    } while (p.CashReceived > p.CashPlusChecks() || p.NetDeposit() < kSmallestNetDeposit);
    return p;
}

DepositQuestion SavingsDepositGenerator::buildChoices(const DepositProblem& problem, Random& rng) const
{
    DepositQuestion q;
    q.problem = problem;
    q.choices = DepositChoices(rng, q.problem);
    return q;
}

}  // namespace corvanta::unit7
