#include "lessons/unit7/Savings_Account_Deposits.h"

namespace corvanta::unit7 {
namespace {

// Each of the currency, the coins and the second check is there half the
// time: currency up to 99 whole dollars, coins up to 10.00, a check 50.00 to
// 350.00. The cash received is 25 to 75 dollars in fives.
constexpr double kPresentFrom = 0.5;
constexpr int kCurrencyValues = 100;
constexpr int kMostCoins = 10;
constexpr int kLowestCheck = 50, kCheckSpan = 300;
constexpr int kLeastCashReceived = 25, kCashReceivedSteps = 11, kCashReceivedStep = 5;

// Round2(Rnd x 300 + 50): a check of 50.00 to 350.00.
Money DrawCheck(Random& rng) { return Money::Rounded(Draw(rng) * kCheckSpan + kLowestCheck); }

}  // namespace

DepositProblem SavingsDepositGenerator::generateProblem(Random& rng) const
{
    DepositProblem p;
    if (Draw(rng) >= kPresentFrom)
        p.CurrencyAmount = Money::FromDollars(DrawBelow(rng, kCurrencyValues));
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
        p.CashReceived = Money::FromDollars(kLeastCashReceived + kCashReceivedStep * DrawBelow(rng, kCashReceivedSteps));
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
