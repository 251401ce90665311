#include "lessons/unit7/Savings_Account_Deposits.h"

namespace corvanta::unit7 {
namespace {

using lessons::Draw;
using lessons::DrawBelow;

// Round2(Rnd x 300 + 50): a check of 50.00 to 350.00.
Money DrawCheck() { return Money::Rounded(Draw() * 300 + 50); }

}  // namespace

DepositProblem SavingsDepositGenerator::generateProblem() const
{
    DepositProblem p;
    if (Draw() >= 0.5)
        p.CurrencyAmount = Money::FromDollars(DrawBelow(100));
    if (Draw() >= 0.5)
        p.CoinAmount = Money::Rounded(Draw() * 10);
    p.Check1Amount = DrawCheck();
    if (Draw() >= 0.5)
        p.Check2Amount = DrawCheck();
    // Drawn again while it is more than the total or leaves less than the
    // smallest net deposit; 25 always fits, the first check being 50 or more.
    lessons::RedrawGuard guard(kDepositsTitle);
    do {
        guard.nextTry();
        p.CashReceived = Money::FromDollars(25 + 5 * DrawBelow(11));
    } while (p.CashReceived > p.CashPlusChecks() || p.NetDeposit() < kSmallestNetDeposit);
    return p;
}

DepositQuestion SavingsDepositGenerator::generate() const
{
    DepositQuestion q;
    q.problem = generateProblem();
    q.choices = DepositChoices(Random::program(), q.problem);
    return q;
}

}  // namespace corvanta::unit7
