#include "lessons/unit6/Checking_Account_Deposits.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit6 {
namespace {

using lessons::Length;
using lessons::RedrawGuard;

// Each of the currency, the coins and the second check is there half the
// time; coins up to 10.00, a check 50.00 to 350.00, worked in single
// precision.
constexpr float kPresentFrom = 0.5f;
constexpr float kMostCoins = 10.0f;
constexpr float kLowestCheck = 50.0f, kCheckSpan = 300.0f;

// A check of 50.00 to 350.00: the draw times 300 plus 50 in single
// precision, then rounded to cents.
Money DrawCheckAmount(Random& rng) { return Money::Rounded(DrawSingle(rng) * kCheckSpan + kLowestCheck); }

}  // namespace

DepositProblem DepositGenerator::generateProblem(Random& rng) const
{
    DepositProblem p;
    if (DrawSingle(rng) >= kPresentFrom)
        p.CurrencyAmount = Money::FromDollars(DrawBelow(rng, lessons::kCurrencyValues));
    if (DrawSingle(rng) >= kPresentFrom)
        p.CoinAmount = Money::Rounded(DrawSingle(rng) * kMostCoins);
    p.Check1Amount = DrawCheckAmount(rng);
    if (DrawSingle(rng) >= kPresentFrom)
        p.Check2Amount = DrawCheckAmount(rng);
    // The cash received is drawn again while it is more than the cash and
    // checks or leaves less than the smallest net deposit; 25 always fits,
    // since the first check alone is at least 50.
    RedrawGuard guard(kDepositsTitle);
    do {
        guard.nextTry();
        p.CashReceived = Money::FromDollars(lessons::kCashReceivedStep * DrawBelow(rng, lessons::kCashReceivedSteps) +
                                            lessons::kLeastCashReceived);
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
