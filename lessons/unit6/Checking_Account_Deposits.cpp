#include "lessons/unit6/Checking_Account_Deposits.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit6 {
namespace {

using lessons::Length;
using lessons::RedrawGuard;

// A check of 50.00 to 350.00: the draw times 300 plus 50 in single
// precision, then rounded to cents.
Money DrawCheckAmount(Random& rng) { return Money::Rounded(DrawSingle(rng) * 300.0f + 50.0f); }

}  // namespace

DepositProblem DepositGenerator::generateProblem(Random& rng) const
{
    DepositProblem p;
    if (DrawSingle(rng) >= 0.5f)
        p.CurrencyAmount = Money::FromDollars(DrawBelow(rng, 100));
    if (DrawSingle(rng) >= 0.5f)
        p.CoinAmount = Money::Rounded(DrawSingle(rng) * 10.0f);
    p.Check1Amount = DrawCheckAmount(rng);
    if (DrawSingle(rng) >= 0.5f)
        p.Check2Amount = DrawCheckAmount(rng);
    // The cash received is drawn again while it is more than the cash and
    // checks or leaves less than the smallest net deposit; 25 always fits,
    // since the first check alone is at least 50.
    RedrawGuard guard(kDepositsTitle);
    do {
        guard.nextTry();
        p.CashReceived = Money::FromDollars(5 * DrawBelow(rng, 11) + 25);
    } while (p.CashReceived > p.CashPlusChecks() || p.NetDeposit() < kSmallestNetDeposit);
    return p;
}

DepositQuestion DepositGenerator::buildChoices(const DepositProblem& problem, Random& rng) const
{
    DepositQuestion q;
    q.problem = problem;
    q.choices = DepositChoices(rng, q.problem);
    return q;
}

}  // namespace corvanta::unit6
