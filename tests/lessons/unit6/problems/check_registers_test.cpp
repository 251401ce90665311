/*
 * Check register problems are replayed row by row with a running balance in cents, which is
 * compared with the balance the problem reports after each transaction. The same pass checks the
 * order of dates and check numbers, the worked line of each row, and the columns where amounts and
 * balances are drawn. The sign of an amount carries its kind through the whole file: positive is a
 * deposit, negative a check. Totals gathered over the seeds are asserted after the sweep, and
 * fixed rows and pinned seeds hold the exact texts and positions.
 */
#include "lessons/unit6/Check_Registers.h"
#include "unit6_sweep.h"

#include <gtest/gtest.h>

using namespace corvanta;
using namespace corvanta::unit6;
using namespace corvanta::unit6::sweep;

TEST(CheckRegistersSweep, EverySeedGivesARegisterWhoseBalancesAddUp)
{
    resetForTest();
    int noneOfTheAbove = 0, allDeposits = 0, sevenRows = 0, deposits = 0, rows = 0;
    SweepAllSeeds(RegisterGenerator{}, [&](const RegisterQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const RegisterProblem& p = q.problem;
        // The size is kept as std::size_t because it bounds the row index and is passed to
        // BalanceAfter, which takes the number of rows already entered.
        const std::size_t n = p.Transactions.size();
        if (n < 3 || n > 7)
            f.add(seed, n, " transactions");
        sevenRows += n == 7;
        // The starting balance is the first drawn one plus every check.
        std::int64_t checks = 0, balance = p.InitialBalance.cents();
        // Zero means no check so far. The first check may come after one or more deposits, so the
        // row index cannot tell which check is the first.
        int lastCheck = 0, lastDay = 0;
        Text month;
        bool onlyDeposits = true;
        for (std::size_t i = 0; i < n; ++i) {
            const RegisterTransaction& t = p.Transactions[i];
            const std::int64_t a = t.Amount.cents();
            ++rows;
            // A deposit lies between 50.00 and 550.00 and must leave the check number empty.
            if (a > 0) {
                ++deposits;
                if (a < 5000 || a > 55000 || !t.CheckNum.empty() || t.Description.size() > 12)
                    f.add(seed, "deposit ", a, " '", t.CheckNum, "' ", t.Description);
            } else {
                onlyDeposits = false;
                // Check amounts are negative, so the sign is turned to add up what was spent as a
                // positive total.
                checks += -a;
                const int number = std::stoi(t.CheckNum);
                // Checks run from 10.00 to 210.00. Numbers follow each other without a gap even
                // when deposits stand between them, because lastCheck changes only in this branch.
                // The first number ends in 01 to 50 and is at most 550.
                if (a > -1000 || a < -21000 || t.CheckNum.size() != 3 || (lastCheck && number != lastCheck + 1) ||
                    (!lastCheck && (number % 100 < 1 || number % 100 > 50 || number > 550)) ||
                    t.Description.size() > 12)
                    f.add(seed, "check ", a, " number ", t.CheckNum, " after ", lastCheck);
                lastCheck = number;
            }
            // Dates: one month, days two digits, never decreasing, 1 to 17.
            const auto slash = t.TransDate.find('/');
            // Without a slash, npos + 1 wraps to 0, so substr stays valid and the test below can
            // report the date.
            const int day = std::stoi(t.TransDate.substr(slash + 1));
            // The slash and two digits make three characters, so "3/07" passes and "3/7" does not.
            // Equal days are allowed. The month is compared only from the second row on, since it
            // is still empty on the first.
            if (slash == Text::npos || t.TransDate.size() - slash != 3 || day < lastDay || day < 1 || day > 17 ||
                (i > 0 && t.TransDate.substr(0, slash) != month))
                f.add(seed, "date ", t.TransDate);
            month = t.TransDate.substr(0, slash);
            lastDay = day;
            // Running balances computed apart stay at or above the first drawn balance.
            balance += a;
            // BalanceAfter counts rows, so the balance after row index i is BalanceAfter(i + 1),
            // and BalanceAfter(i) below is the balance that row starts from.
            if (p.BalanceAfter(i + 1).cents() != balance)
                f.add(seed, "balance after row ", i + 1, " is ", p.BalanceAfter(i + 1).cents(), " not ", balance);
            if (balance < p.InitialBalance.cents() - checks)
                f.add(seed, "the balance falls below the first drawn balance");
            CheckLine(RegisterStepLine(p.BalanceAfter(i), t), 1, seed, f);
            // Amounts stay within their columns: checks 21 to 26, deposits 28 to 32, balances 34 to 38.
            const RegisterAmount amount = RegisterRowAmount(t);
            const RegisterAmount shown = RegisterBalanceAmount(Money::FromCents(balance));
            // Only the left edge is tested here; it depends on the kind of row, 28 for a deposit
            // and 21 for a check. Balances must start at 34 or later whatever the row holds.
            if (amount.dollarsX < (a > 0 ? 28 : 21) || shown.dollarsX < 34 || shown.cents.size() != 2 ||
                amount.cents.size() != 2)
                f.add(seed, "row ", i + 1, " amount at ", amount.dollarsX, " balance at ", shown.dollarsX);
        }
        allDeposits += onlyDeposits;
        // By now checks holds the sum of all checks, so taking it from the initial balance gives
        // back the amount drawn first: an initial 300.00 with checks of 210.00 gives 90.00, inside
        // the range of 50.00 to 250.00.
        const std::int64_t first = p.InitialBalance.cents() - checks;
        if (first < 5000 || first > 25000)
            f.add(seed, "first drawn balance ", first);
        // The last worked line ends with the judged answer.
        const Text last = RegisterStepLine(p.BalanceAfter(n - 1), p.Transactions[n - 1]);
        // rfind takes the last equals sign, and the 3 skips " = " itself, which leaves just the
        // result text to compare.
        if (last.substr(last.rfind(" = ") + 3) != MoneyText(balance) || p.EndingBalance().cents() != balance)
            f.add(seed, "the worked balance ", last, " is not the answer ", MoneyText(balance));
        noneOfTheAbove += q.choices.CorrectChoice == 5;
        CheckMoneyBoxes(q.choices, b, balance, seed, f);
    });
    EXPECT_GT(noneOfTheAbove, 2000);
    EXPECT_GT(allDeposits, 0);
    EXPECT_GT(sevenRows, 5000);
    // One transaction in five is a deposit.
    EXPECT_NEAR(static_cast<double>(deposits) / rows, 0.2, 0.01);
}

TEST(CheckRegisters, WorkedLineAndBalanceColumn)
{
    // The check is stored as a negative amount, yet the worked line shows a minus sign followed by
    // the plain amount.
    RegisterTransaction check{"101", -Money::FromCents(2510), "3/07", "Smith Foods"};
    EXPECT_EQ(RegisterStepLine(Money::FromDollars(300), check), "$300.00 - $25.10 = $274.90");
    const RegisterAmount balance = RegisterBalanceAmount(Money::FromCents(27490));
    EXPECT_EQ(balance.dollars, " 274");
    EXPECT_EQ(balance.cents, "90");
    // The dollars end at 37.5 and each character takes 0.66, so the four characters of " 274",
    // leading space included, start at 34.86.
    EXPECT_NEAR(balance.dollarsX, 37.5 - 0.66 * 4, 1e-9);
    EXPECT_DOUBLE_EQ(balance.centsX, 38.3);
    // Four-digit balances show no separator; half-dollar and whole amounts show two cents digits.
    const RegisterAmount big = RegisterBalanceAmount(Money::FromCents(123456));
    EXPECT_EQ(big.dollars, " 1234");
    // Five characters start at 37.5 - 3.3 = 34.2, still right of the limit of 34 that the sweep
    // sets for balances.
    EXPECT_NEAR(big.dollarsX, 34.2, 1e-9);
    EXPECT_EQ(RegisterBalanceAmount(Money::FromCents(12350)).cents, "50");
    EXPECT_EQ(RegisterRowAmount(check).dollars, " 25");
    // Checks end at 25.5 and deposits at 31.5 by the same rule: " 25" starts at 23.52, and " 120"
    // below at 28.86.
    EXPECT_NEAR(RegisterRowAmount(check).dollarsX, 25.5 - 0.66 * 3, 1e-9);
    const RegisterTransaction deposit{"", Money::FromDollars(120), "3/09", "Uncle Bob"};
    EXPECT_EQ(RegisterStepLine(Money::FromCents(27490), deposit), "$274.90 + $120.00 = $394.90");
    EXPECT_EQ(RegisterRowAmount(deposit).cents, "00");
    EXPECT_NEAR(RegisterRowAmount(deposit).dollarsX, 31.5 - 0.66 * 4, 1e-9);
}

TEST(CheckRegisters, PinnedSeedsKeepTheirChoices)
{
    resetForTest();
    // The choices do show a thousands separator, as in seed 4242, unlike the balance cells of the
    // register.
    ExpectPinnedQuestions(RegisterGenerator{}, {
                                                   {0, "$629.31;$647.33;$667.23;$603.18;$714.51|1"},
                                                   {1, "$211.70;$186.34;$215.71;$176.78;$226.58|1"},
                                                   {4242, "$1,076.41;$856.22;$1,051.82;$1,206.42;$1,003.75|1"},
                                                   {32766, "$998.61;$1,141.08;$986.49;$936.68;$981.20|1"},
                                               });
}
