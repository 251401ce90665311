#include "lessons/unit6/Check_Registers.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit6 {
namespace {

using lessons::Length;
using lessons::WholeNumberText;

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
    const int count = DrawBelow(rng, 5) + 3;
    const int r1 = DrawBelow(rng, 50);
    int nextCheck = r1 + 100 * (DrawBelow(rng, 5) + 1) + 1;
    const int month = DrawBelow(rng, 9) + 1;
    int day = DrawBelow(rng, 5) + 1;
    p.InitialBalance = RoundedSingle(DrawSingle(rng) * 200.0f + 50.0f);
    for (int i = 0; i < count; ++i) {
        RegisterTransaction t;
        if (DrawSingle(rng) < 0.2f) {
            t.Amount = RoundedSingle(DrawSingle(rng) * 500.0f + 50.0f);
            t.Description = kDepositSources[static_cast<std::size_t>(DrawBelow(rng, 3))];
        } else {
            t.CheckNum = WholeNumberText(nextCheck++);
            t.Amount = -RoundedSingle(DrawSingle(rng) * 200.0f + 10.0f);
            t.Description = kRegisterPayees[static_cast<std::size_t>(DrawBelow(rng, 7))];
        }
        const Text dd = "0" + WholeNumberText(day);
        t.TransDate = WholeNumberText(month) + "/" + dd.substr(dd.size() - 2);
        day += DrawBelow(rng, 3);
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
