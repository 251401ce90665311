/*
 * Generated bank statement problems are checked against sums worked out here in whole cents. A
 * sweep over the seeds walks each statement's checks and deposits, rebuilds the totals and the
 * ending balance, and compares them with the problem's own methods, its worked lines and its
 * answer boxes. Faults go into a Findings along with the seed that caused them, while counters
 * kept outside the callback show afterwards that the special cases really came up. Fixed examples
 * then pin exact texts and columns, and a few seeds are tied to their choices. The tests that draw
 * from seeds call resetForTest first.
 */
#include "lessons/unit6/Bank_Statements.h"
#include "lessons/unit6/unit6_money.h"
#include "unit6_sweep.h"

#include <gtest/gtest.h>

using namespace corvanta;
using namespace corvanta::unit6;
using namespace corvanta::unit6::sweep;

namespace {

// Skips as many characters as the month text has, so "7/12" with month "7/" gives 12. It does not
// look at what it skips; the loop over the checks tests the prefix itself.
int DayOf(const Text& date, const Text& month) { return std::stoi(date.substr(month.size())); }

}  // namespace

TEST(BankStatementsSweep, EverySeedGivesAStatementEndingAtADollarOrMore)
{
    resetForTest();
    int noneOfTheAbove = 0, threeChecks = 0, threeDeposits = 0, underTen = 0;
    SweepAllSeeds(StatementGenerator{}, [&](const StatementQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const StatementProblem& p = q.problem;
        const std::int64_t begin = p.BeginningBalance.cents();
        // std::stoi stops at the slash, so "7/" reads as 7. Building the text again from the
        // number then rejects forms such as "07/".
        const int month = std::stoi(p.StatementMonth);
        if (begin < 10000 || begin > 30000 || month < 3 || month > 12 ||
            p.StatementMonth != std::to_string(month) + "/" || p.Checks.size() < 2 || p.Checks.size() > 3 ||
            p.Deposits.size() < 2 || p.Deposits.size() > 3)
            f.add(seed, "statement ", begin, " ", p.StatementMonth, " ", p.Checks.size(), " ", p.Deposits.size());
        // The comparison adds 1 or 0, so these counters need no branch.
        threeChecks += p.Checks.size() == 3;
        threeDeposits += p.Deposits.size() == 3;
        // The totals and the ending balance computed apart, in cents.
        std::int64_t checks = 0, deposits = 0;
        // Zero means that no check has been seen yet. For the day this needs no special case,
        // since the first day must then be 1 to 3; the check number has its own rule for the first
        // one.
        int lastDay = 0, lastNumber = 0;
        for (const StatementCheck& c : p.Checks) {
            const std::int64_t a = c.CheckAmount.cents();
            const int day = DayOf(c.CheckDate, p.StatementMonth), number = std::stoi(c.CheckNumber);
            // The first number must end in 01 to 40 and be at most 440; later ones rise by 1 or 2,
            // so after 101 both 102 and 103 pass and 104 fails. Days rise by 1 to 3, so no two
            // checks share a date.
            if (a < 4000 || a > 12000 || c.CheckDate.rfind(p.StatementMonth, 0) != 0 || day - lastDay < 1 ||
                day - lastDay > 3 || c.CheckNumber.size() != 3 ||
                (lastNumber ? number - lastNumber < 1 || number - lastNumber > 2
                            : number % 100 < 1 || number % 100 > 40 || number > 440) ||
                Columns(c.CheckDate) > 8 || Columns(AmountCellText(c.CheckAmount)) != 6)
                f.add(seed, "check ", c.CheckDate, " ", c.CheckNumber, " ", a);
            checks += a;
            lastDay = day;
            lastNumber = number;
        }
        // Deposits start their own run of days, so they may fall before, between or on the days of
        // the checks.
        lastDay = 0;
        for (const StatementDeposit& d : p.Deposits) {
            const std::int64_t a = d.DepositAmount.cents();
            const int day = DayOf(d.DepositDate, p.StatementMonth);
            if (a < 5000 || a > 15000 || day - lastDay < 1 || day - lastDay > 3 ||
                Columns(AmountCellText(d.DepositAmount)) != 6)
                f.add(seed, "deposit ", d.DepositDate, " ", a);
            deposits += a;
            lastDay = day;
        }
        // Taken from the listed amounts alone, so a mistake in the problem's own totals cannot
        // hide itself here.
        const std::int64_t ending = begin + deposits - checks;
        if (ending < 100 || p.EndingBalance().cents() != ending || p.ChecksTotal().cents() != checks ||
            p.DepositsTotal().cents() != deposits)
            f.add(seed, "ending balance ", p.EndingBalance().cents(), " computed apart ", ending);
        underTen += ending < 1000;
        // Every summary cell holds six columns.
        for (const Money m : {p.BeginningBalance, p.ChecksTotal(), p.DepositsTotal(), p.EndingBalance()})
            if (Columns(AmountCellText(m)) != 6)
                f.add(seed, "cell '", AmountCellText(m), "'");
        // The worked sums end at column 12 and the formula line fits the grid.
        for (const ColumnSum& s : {ChecksSum(p), DepositsSum(p)}) {
            // totalCol is the column of the total's first character, hence the minus 1: "85.40" at
            // column 8 and "220.30" at column 7 both end at column 12. The plus sign belongs on
            // the last line of the sum.
            if (s.totalCol + Columns(s.total) - 1 != 12 || s.lines.back().substr(0, 2) != "+ ")
                f.add(seed, "sum total '", s.total, "' at ", s.totalCol);
            for (const Text& line : s.lines)
                CheckLine(line, 5, seed, f);
        }
        // The second argument is the column where the line starts, so less of the grid is left for
        // these lines than for the sums at column 5.
        CheckLine(EndingBalanceNumbersLine(p), 9, seed, f);
        CheckLine("= " + FormatDollars(p.EndingBalance()), 9, seed, f);
        noneOfTheAbove += q.choices.CorrectChoice == 5;
        // The boxes are judged against the balance computed here, not against the problem's
        // EndingBalance.
        CheckMoneyBoxes(q.choices, b, ending, seed, f);
    });
    // Without these lower limits the sweep would still pass if the generator stopped drawing one
    // of the cases, and the checks for that case would test nothing.
    EXPECT_GT(noneOfTheAbove, 2000);
    EXPECT_GT(threeChecks, 10000);
    EXPECT_GT(threeDeposits, 10000);
    EXPECT_GT(underTen, 0);  // small ending balances occur and still get their choices
}

TEST(BankStatements, WorkedSumsAndFormulaLine)
{
    // The checks come to 45.40 + 40.00 = 85.40 and the deposits to 120.30 + 100.00 = 220.30, so
    // the ending balance is 150.00 + 220.30 - 85.40 = 284.90.
    StatementProblem p;
    p.BeginningBalance = Money::FromDollars(150);
    p.StatementMonth = "7/";
    p.Checks = {{"7/3", "101", Money::FromCents(4540)}, {"7/5", "103", Money::FromCents(4000)}};
    p.Deposits = {{"7/2", Money::FromCents(12030)}, {"7/4", Money::FromCents(10000)}};
    const ColumnSum checks = ChecksSum(p);
    ASSERT_EQ(checks.lines.size(), 2u);
    // Both lines are eight characters wide, with the plus sign taking the place of a space, so the
    // decimal points stand under each other.
    EXPECT_EQ(checks.lines[0], "   45.40");
    EXPECT_EQ(checks.lines[1], "+  40.00");
    // A total under 100 starts one column further right.
    EXPECT_EQ(checks.total, "85.40");
    EXPECT_EQ(checks.totalCol, 8);
    EXPECT_EQ(DepositsSum(p).total, "220.30");
    EXPECT_EQ(DepositsSum(p).totalCol, 7);
    EXPECT_EQ(EndingBalanceNumbersLine(p), "= 150.00 + 220.30 - 85.40");
    EXPECT_EQ(p.EndingBalance(), Money::FromCents(28490));
    // A cell is padded on the left to six columns, which is just the width of "112.35".
    EXPECT_EQ(AmountCellText(Money::FromCents(8540)), " 85.40");
    EXPECT_EQ(AmountCellText(Money::FromCents(11235)), "112.35");
}

TEST(BankStatements, PinnedSeedsKeepTheirChoices)
{
    resetForTest();
    // Each pin lists the five choice texts in order and, after the bar, the number of the right
    // one. A change in the order or number of random draws shows up here even when every problem
    // is still valid.
    ExpectPinnedQuestions(StatementGenerator{}, {
                                                    {0, "$178.39;$189.27;$205.62;$146.89;$161.83|1"},
                                                    {1, "$197.48;$229.58;$206.37;$229.44;$202.56|1"},
                                                    {4242, "$185.71;$156.53;$146.69;$221.43;$178.75|5"},
                                                    {32766, "$237.72;$282.52;$230.24;$280.60;$234.25|1"},
                                                });
}
