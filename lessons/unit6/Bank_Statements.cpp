#include "lessons/unit6/Bank_Statements.h"

#include "lesson_window/number_format.h"
#include "lessons/unit6/unit6_money.h"

namespace corvanta::unit6 {
namespace {

using lessons::Length;
using lessons::RedrawGuard;
using lessons::WholeNumberText;

Money RoundedSingle(float dollars) { return Money::Rounded(static_cast<double>(dollars)); }

// The dollar text without its "$".
Text Unsigned(Money amount) { return FormatDollars(amount).substr(1); }

ColumnSum SumOf(const std::vector<Money>& amounts, Money total)
{
    ColumnSum s;
    for (std::size_t i = 0; i < amounts.size(); ++i)
        s.lines.push_back((i + 1 == amounts.size() ? "+ " : "  ") + AmountCellText(amounts[i]));
    s.total = Unsigned(total);
    s.totalCol = 13 - Length(s.total);
    return s;
}

}  // namespace

Money StatementProblem::ChecksTotal() const
{
    Money total;
    for (const StatementCheck& c : Checks)
        total += c.CheckAmount;
    return total;
}

Money StatementProblem::DepositsTotal() const
{
    Money total;
    for (const StatementDeposit& d : Deposits)
        total += d.DepositAmount;
    return total;
}

StatementProblem StatementGenerator::generateProblem(Random& rng) const
{
    RedrawGuard guard(kBankStatementsTitle);
    StatementProblem p;
    do {
        guard.nextTry();
        p = StatementProblem{};
        p.BeginningBalance = RoundedSingle(DrawSingle(rng) * 200.0f + 100.0f);
        p.StatementMonth = WholeNumberText(DrawBelow(rng, 10) + 3) + "/";
        int day = DrawBelow(rng, 3) + 1;
        const int r1 = DrawBelow(rng, 40);
        int nextCheck = r1 + 100 * (DrawBelow(rng, 4) + 1) + 1;
        const int checkCount = DrawBelow(rng, 3) + 1;
        for (int i = 0; i < checkCount; ++i) {
            StatementCheck c;
            c.CheckDate = p.StatementMonth + WholeNumberText(day);
            day += DrawBelow(rng, 3) + 1;
            c.CheckNumber = WholeNumberText(nextCheck);
            nextCheck += DrawBelow(rng, 2) + 1;
            c.CheckAmount = RoundedSingle(DrawSingle(rng) * 80.0f + 40.0f);
            p.Checks.push_back(c);
        }
        day = DrawBelow(rng, 3) + 1;
        const int depositCount = DrawBelow(rng, 3) + 1;
        for (int i = 0; i < depositCount; ++i) {
            StatementDeposit d;
            d.DepositDate = p.StatementMonth + WholeNumberText(day);
            day += DrawBelow(rng, 3) + 1;
            d.DepositAmount = RoundedSingle(DrawSingle(rng) * 100.0f + 50.0f);
            p.Deposits.push_back(d);
        }
    } while (p.Checks.size() < 2 || p.Deposits.size() < 2 || p.EndingBalance() < kSmallestEndingBalance);
    return p;
}

ChoiceSet StatementChoices(Random& rng, const StatementProblem& p)
{
    const Money ending = p.EndingBalance();
    return lessons::MoneyChoices(rng, ending);
}

StatementQuestion StatementGenerator::buildChoices(const StatementProblem& problem, Random& rng) const
{
    StatementQuestion q;
    q.problem = problem;
    q.choices = StatementChoices(rng, q.problem);
    return q;
}

ColumnSum ChecksSum(const StatementProblem& p)
{
    std::vector<Money> amounts;
    for (const StatementCheck& c : p.Checks)
        amounts.push_back(c.CheckAmount);
    return SumOf(amounts, p.ChecksTotal());
}

ColumnSum DepositsSum(const StatementProblem& p)
{
    std::vector<Money> amounts;
    for (const StatementDeposit& d : p.Deposits)
        amounts.push_back(d.DepositAmount);
    return SumOf(amounts, p.DepositsTotal());
}

Text EndingBalanceNumbersLine(const StatementProblem& p)
{
    return "= " + Unsigned(p.BeginningBalance) + " + " + Unsigned(p.DepositsTotal()) + " - " +
           Unsigned(p.ChecksTotal());
}

}  // namespace corvanta::unit6
