/*
 * Makes bank statement problems and the texts that explain them. A statement is drawn at random,
 * and drawn again until it has enough rows and a large enough ending balance; the answer choices
 * then take further draws from the same generator. Totals and the ending balance are worked out
 * from the rows on request, not stored, so they can't drift from the amounts. The column sums and
 * the numbers line put those same totals into text for the worked explanation.
 */
#include "lessons/unit6/Bank_Statements.h"

#include "lesson_window/number_format.h"
#include "lessons/unit6/unit6_money.h"

namespace corvanta::unit6 {
namespace {

using lessons::Length;
using lessons::RedrawGuard;
using lessons::WholeNumberText;

// The statement's month is March to December. The first check number is
// below 40 past one of the first four hundreds, the next ones one or two
// further on; one to three checks and one to three deposits, each on a day
// one to three after the one before. The amounts are worked in single
// precision: the beginning balance 100 to 300 dollars, a check 40 to 120, a
// deposit 50 to 150.
constexpr int kFirstMonth = 3, kMonthValues = 10;
// The first number runs from 101 to 440, and two steps of at most 2 bring a third check to 444 at
// most, so check numbers keep three digits.
constexpr int kCheckNumberOffsets = 40, kCheckHundreds = 4, kCheckNumberSteps = 2;
constexpr int kMostChecks = 3, kMostDeposits = 3, kMostDaysBetween = 3;
constexpr float kLowestBeginningBalance = 100.0f, kBeginningBalanceSpan = 200.0f;
constexpr float kLowestCheck = 40.0f, kCheckSpan = 80.0f;
constexpr float kLowestDeposit = 50.0f, kDepositSpan = 100.0f;

// The product and sum are finished in float before this widens and rounds them. Doing that
// arithmetic in double could change the amount a given draw produces.
Money RoundedSingle(float dollars) { return Money::Rounded(static_cast<double>(dollars)); }

// The dollar text without its "$".
Text Unsigned(Money amount) { return FormatDollars(amount).substr(1); }

ColumnSum SumOf(const std::vector<Money>& amounts, Money total)
{
    // Both prefixes are two characters wide, so the plus sign doesn't shift the last amount out of
    // line.
    ColumnSum s;
    for (std::size_t i = 0; i < amounts.size(); ++i)
        s.lines.push_back((i + 1 == amounts.size() ? "+ " : "  ") + AmountCellText(amounts[i]));
    s.total = Unsigned(total);
    // A total such as "190.45" has 6 characters, so it starts at column 7 and ends at column 12.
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

// The order of the draws is part of the result: moving, adding or dropping one changes the
// statement that a given generator state yields.
StatementProblem StatementGenerator::generateProblem(Random& rng) const
{
    RedrawGuard guard(kBankStatementsTitle);
    StatementProblem p;
    do {
        guard.nextTry();
        // Each try starts from an empty statement, because the rows are appended and those of a
        // rejected try would otherwise remain.
        p = StatementProblem{};
        p.BeginningBalance = RoundedSingle(DrawSingle(rng) * kBeginningBalanceSpan + kLowestBeginningBalance);
        p.StatementMonth = WholeNumberText(DrawBelow(rng, kMonthValues) + kFirstMonth) + "/";
        int day = DrawBelow(rng, kMostDaysBetween) + 1;
        const int r1 = DrawBelow(rng, kCheckNumberOffsets);
        // With r1 = 25 and a hundreds draw of 2, the first check is 25 + 300 + 1 = 326.
        int nextCheck = r1 + 100 * (DrawBelow(rng, kCheckHundreds) + 1) + 1;
        const int checkCount = DrawBelow(rng, kMostChecks) + 1;
        for (int i = 0; i < checkCount; ++i) {
            StatementCheck c;
            c.CheckDate = p.StatementMonth + WholeNumberText(day);
            // The day moves on after it is used. Starting at 3 at the latest and moving 3 at most,
            // a third check falls on day 9 or earlier, so no date can run past the month.
            day += DrawBelow(rng, kMostDaysBetween) + 1;
            c.CheckNumber = WholeNumberText(nextCheck);
            nextCheck += DrawBelow(rng, kCheckNumberSteps) + 1;
            c.CheckAmount = RoundedSingle(DrawSingle(rng) * kCheckSpan + kLowestCheck);
            p.Checks.push_back(c);
        }
        // Deposits restart their own run of days, so their dates are independent of the checks'
        // dates.
        day = DrawBelow(rng, kMostDaysBetween) + 1;
        const int depositCount = DrawBelow(rng, kMostDeposits) + 1;
        for (int i = 0; i < depositCount; ++i) {
            StatementDeposit d;
            d.DepositDate = p.StatementMonth + WholeNumberText(day);
            day += DrawBelow(rng, kMostDaysBetween) + 1;
            d.DepositAmount = RoundedSingle(DrawSingle(rng) * kDepositSpan + kLowestDeposit);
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

// Expects the generator just as generateProblem left it; the problem itself is copied in
// unchanged.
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

// Deposits come before checks here, the order of the formula pieces on the lesson screen, although
// the explanation adds up the checks first.
Text EndingBalanceNumbersLine(const StatementProblem& p)
{
    return "= " + Unsigned(p.BeginningBalance) + " + " + Unsigned(p.DepositsTotal()) + " - " +
           Unsigned(p.ChecksTotal());
}

}  // namespace corvanta::unit6
