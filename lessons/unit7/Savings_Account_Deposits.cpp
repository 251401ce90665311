#include "lessons/unit7/Savings_Account_Deposits.h"

namespace corvanta::unit7 {
namespace {

// The currency, the coins and the second check are each there half the
// time; the coins come to at most 10.00 and a check to 50.00 or more, below
// 350.00, worked in double precision.
constexpr double kPresentFrom = 0.5;
constexpr int kMostCoins = 10;
constexpr int kLowestCheck = 50, kCheckSpan = 300;

// Round2(Rnd x 300 + 50): a check of 50.00 to 350.00.
Money DrawCheck(Random& rng) { return Money::Rounded(Draw(rng) * kCheckSpan + kLowestCheck); }

}  // namespace

DepositProblem SavingsDepositGenerator::generateProblem(Random& rng) const
{
    DepositProblem p;
    if (Draw(rng) >= kPresentFrom)
        p.CurrencyAmount = Money::FromDollars(DrawBelow(rng, lessons::kCurrencyValues));
    if (Draw(rng) >= kPresentFrom)
        p.CoinAmount = Money::Rounded(Draw(rng) * kMostCoins);
    p.Check1Amount = DrawCheck(rng);
    if (Draw(rng) >= kPresentFrom)
        p.Check2Amount = DrawCheck(rng);
    // Drawn again while it is more than the total or leaves less than the
    // smallest net deposit; 25 always fits, the first check being 50 or more.
    lessons::RedrawGuard guard(kDepositsTitle);
    do {
        guard.nextTry();
        p.CashReceived = Money::FromDollars(lessons::kLeastCashReceived +
                                            lessons::kCashReceivedStep * DrawBelow(rng, lessons::kCashReceivedSteps));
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
