#include "lessons/unit6/Check_Registers.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit6 {
namespace {

using lessons::Length;
using lessons::WholeNumberText;

// Three to seven transactions from a day in the first five of January to
// September, each zero to two days after the one before; the first check
// number is below 50 past one of the first five hundreds. A fifth of the
// transactions are deposits. The amounts are worked in single precision:
// the starting balance 50 to 250 dollars before it covers the checks, a
// deposit 50 to 550, a check 10 to 210.
constexpr int kFewestTransactions = 3, kTransactionCountValues = 5;
constexpr int kCheckNumberOffsets = 50, kCheckHundreds = 5;
constexpr int kLastMonth = 9, kLatestFirstDay = 5, kDayStepValues = 3;
constexpr float kDepositBelow = 0.2f;
constexpr float kLowestBalance = 50.0f, kBalanceSpan = 200.0f;
constexpr float kLowestDeposit = 50.0f, kDepositSpan = 500.0f;
constexpr float kLowestCheck = 10.0f, kCheckSpan = 200.0f;
constexpr int kDepositSourceRows = 3, kPayeeRows = 7;

// A money amount from a product and sum worked in single precision.
Money RoundedSingle(float dollars) { return Money::Rounded(static_cast<double>(dollars)); }

RegisterAmount SplitAt(Money amount, double edge, double centsX)
{
    RegisterAmount a;
    SplitDollarsAndCents(amount, a.dollars, a.cents);
    a.dollarsX = edge - 0.66 * Length(a.dollars);
    a.centsX = centsX;
    return a;
}

}  // namespace

Money RegisterProblem::BalanceAfter(std::size_t rows) const
{
    Money balance = InitialBalance;
    for (std::size_t i = 0; i < rows && i < Transactions.size(); ++i)
        balance += Transactions[i].Amount;
    return balance;
}

RegisterProblem RegisterGenerator::generateProblem(Random& rng) const
{
    RegisterProblem p;
    const int count = DrawBelow(rng, kTransactionCountValues) + kFewestTransactions;
    const int r1 = DrawBelow(rng, kCheckNumberOffsets);
    int nextCheck = r1 + 100 * (DrawBelow(rng, kCheckHundreds) + 1) + 1;
    const int month = DrawBelow(rng, kLastMonth) + 1;
    int day = DrawBelow(rng, kLatestFirstDay) + 1;
    p.InitialBalance = RoundedSingle(DrawSingle(rng) * kBalanceSpan + kLowestBalance);
    for (int i = 0; i < count; ++i) {
        RegisterTransaction t;
        if (DrawSingle(rng) < kDepositBelow) {
            t.Amount = RoundedSingle(DrawSingle(rng) * kDepositSpan + kLowestDeposit);
            t.Description = kDepositSources[static_cast<std::size_t>(DrawBelow(rng, kDepositSourceRows))];
        } else {
            t.CheckNum = WholeNumberText(nextCheck++);
            t.Amount = -RoundedSingle(DrawSingle(rng) * kCheckSpan + kLowestCheck);
            t.Description = kRegisterPayees[static_cast<std::size_t>(DrawBelow(rng, kPayeeRows))];
        }
        const Text dd = "0" + WholeNumberText(day);
        t.TransDate = WholeNumberText(month) + "/" + dd.substr(dd.size() - 2);
        day += DrawBelow(rng, kDayStepValues);
        // The starting balance covers every check.
        if (!t.IsDeposit())
            p.InitialBalance -= t.Amount;
        p.Transactions.push_back(t);
    }
    return p;
}

ChoiceSet RegisterChoices(Random& rng, const RegisterProblem& p)
{
    const Money ending = p.EndingBalance();
    return lessons::MoneyChoices(rng, ending);
}

RegisterQuestion RegisterGenerator::buildChoices(const RegisterProblem& problem, Random& rng) const
{
    RegisterQuestion q;
    q.problem = problem;
    q.choices = RegisterChoices(rng, q.problem);
    return q;
}

RegisterAmount RegisterRowAmount(const RegisterTransaction& t)
{
    if (t.IsDeposit())
        return SplitAt(t.Amount, 31.5, 32.3);
    return SplitAt(-t.Amount, 25.5, 26.3);
}

RegisterAmount RegisterBalanceAmount(Money balance) { return SplitAt(balance, 37.5, 38.3); }

Text RegisterStepLine(Money before, const RegisterTransaction& t)
{
    const Text middle = t.IsDeposit() ? " + " + FormatDollars(t.Amount) : " - " + FormatDollars(-t.Amount);
    return FormatDollars(before) + middle + " = " + FormatDollars(before + t.Amount);
}

}  // namespace corvanta::unit6
