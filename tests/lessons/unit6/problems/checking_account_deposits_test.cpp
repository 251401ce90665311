/*
 * Deposit tickets are checked from the drawn amounts to the finished explanation. The net deposit
 * is computed here in cents as currency, coin and both checks less the cash received, and the
 * answer boxes and the last worked amount must agree with it. A second amount of zero stands for a
 * check that is not there, and zero currency or coin leaves its cell off the ticket and changes
 * the wording of the work. Fixed tickets go through these cases one after another, and pinned
 * seeds hold both the drawn amounts and the choices.
 */
#include "lessons/unit6/Checking_Account_Deposits.h"
#include "lesson_window/number_format.h"
#include "unit6_sweep.h"

#include <gtest/gtest.h>

#include <set>

using namespace corvanta;
using namespace corvanta::unit6;
using namespace corvanta::unit6::sweep;

namespace {

// A ticket of the given amounts in cents.
DepositProblem Ticket(std::int64_t currency, std::int64_t coin, std::int64_t check1, std::int64_t check2,
                      std::int64_t received)
{
    // The values are matched to the fields by position, so their order here must stay that of
    // DepositProblem; all five have the same type and a swap would still compile.
    return {Money::FromCents(currency), Money::FromCents(coin), Money::FromCents(check1), Money::FromCents(check2),
            Money::FromCents(received)};
}

}  // namespace

TEST(CheckingAccountDepositsSweep, EverySeedGivesATicketWithANetDepositOfADollarOrMore)
{
    resetForTest();
    int noneOfTheAbove = 0, noCash = 0, oneCheck = 0;
    std::set<std::int64_t> cashReceived;
    SweepAllSeeds(DepositGenerator{}, [&](const DepositQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const DepositProblem& p = q.problem;
        const std::int64_t currency = p.CurrencyAmount.cents(), coin = p.CoinAmount.cents();
        const std::int64_t check1 = p.Check1Amount.cents(), check2 = p.Check2Amount.cents();
        const std::int64_t received = p.CashReceived.cents();
        // Currency is whole dollars up to 99.00 and coin goes up to 10.00. The first check is at
        // least 50.00, while the second is either zero or in the same range. Cash received moves
        // in steps of 5.00.
        if (currency < 0 || currency > 9900 || currency % 100 != 0 || coin < 0 || coin > 1000 || check1 < 5000 ||
            check1 > 35000 || (check2 != 0 && (check2 < 5000 || check2 > 35000)) || received < 2500 ||
            received > 7500 || received % 500 != 0)
            f.add(seed, "amounts out of range: ", currency, " ", coin, " ", check1, " ", check2, " ", received);
        // The net deposit computed apart, in cents.
        const std::int64_t net = currency + coin + check1 + check2 - received;
        // The ranges alone do not ensure this: a single check of 50.00 with 75.00 received would
        // give a negative deposit.
        if (net < 100)
            f.add(seed, "net deposit of ", net, " cents");
        cashReceived.insert(received);
        noCash += currency == 0 && coin == 0;
        oneCheck += check2 == 0;

        const Text expected = MoneyText(net);
        noneOfTheAbove += q.choices.CorrectChoice == 5;
        CheckMoneyBoxes(q.choices, b, net, seed, f);

        // The ticket's cells: dollars right of the labels and ending at the
        // rule, two cents digits, and together the amount itself.
        for (const TicketAmount& cell : TicketAmounts(p)) {
            // Each character is 0.66 wide and the rule stands at 36, so " 45" at 34.02 ends at
            // 36.00. The extra 0.01 in the limit takes up rounding in the floating-point sum.
            const double end = cell.dollarsX + 0.66 * Columns(cell.dollars);
            if (cell.dollarsX < 31.5 || end > 36.01 || cell.cents.size() != 2 || cell.dollars.empty() ||
                cell.dollars[0] != ' ')
                f.add(seed, "ticket cell '", cell.dollars, "' '", cell.cents, "' at ", cell.dollarsX);
        }
        // The first check and the cash received are on every ticket, which makes 2; each other
        // amount adds one cell when it is not zero.
        if (TicketAmounts(p).size() != 2u + (currency != 0) + (coin != 0) + (check2 != 0))
            f.add(seed, "the ticket shows a wrong number of amounts");

        // Every worked line stays within the 40 columns of the grid.
        const DepositWork w = DepositWorkFor(p);
        // Each pair is the starting column and the text. The two totals stand on the same row as
        // their sums, so their columns come from the work and depend on how long the sum is.
        const std::pair<double, Text> lines[] = {
            {1, w.cashSumLine},
            {w.cashTotalCol, w.cashTotalLine},
            {1, w.checksSumLine},
            {w.checksTotalCol, w.checksTotalLine},
            {1, w.cashPlusChecksSumLine},
            {1, w.cashPlusChecksLine},
            {1, w.cashReceivedLine},
            {3, w.netDepositLine},
        };
        for (const auto& [col, line] : lines)
            CheckLine(line, col, seed, f);
        // The cash received slides right by 16 columns and must still fit.
        if (33 + Columns(w.cashReceivedAmount) - 1 > 40 || w.netDepositAmount != expected)
            f.add(seed, "the worked answer ", w.netDepositAmount, " is not ", expected);
    });
    // Every path of the explanation and the None of the above answer occur.
    EXPECT_GT(noneOfTheAbove, 2000);
    EXPECT_GT(noCash, 6000);
    EXPECT_GT(oneCheck, 12000);
    // From 25.00 to 75.00 in steps of 5.00 there are 11 amounts, and the sweep must have met each
    // one.
    EXPECT_EQ(cashReceived.size(), 11u);
}

TEST(CheckingAccountDeposits, PinnedSeedsGiveTheirTickets)
{
    Random rng;
    resetForTest();
    struct Pin {
        int seed;
        std::int64_t currency, coin, check1, check2, received;
    };
    // These amounts lead to the choices pinned at the end: seed 0 gives 39.00 + 344.81 - 70.00 =
    // 313.81, its right answer there.
    const Pin pins[] = {
        {0, 3900, 0, 34481, 0, 7000},
        {1, 0, 46, 31694, 29254, 5000},
        {4242, 0, 395, 32084, 0, 7000},
        {32766, 2600, 0, 26300, 0, 5500},
    };
    for (const Pin& pin : pins) {
        // Seeding again for each pin keeps a ticket independent of the draws made for the one
        // before.
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const DepositProblem p = DepositGenerator{}.generateProblem(rng);
        EXPECT_EQ(p.CurrencyAmount.cents(), pin.currency) << pin.seed;
        EXPECT_EQ(p.CoinAmount.cents(), pin.coin) << pin.seed;
        EXPECT_EQ(p.Check1Amount.cents(), pin.check1) << pin.seed;
        EXPECT_EQ(p.Check2Amount.cents(), pin.check2) << pin.seed;
        EXPECT_EQ(p.CashReceived.cents(), pin.received) << pin.seed;
    }
}

TEST(CheckingAccountDeposits, TicketCellsSplitDollarsAndCents)
{
    DepositProblem p = Ticket(4500, 50, 12340, 1000, 2500);
    const std::vector<TicketAmount> cells = TicketAmounts(p);
    // This must stop the test on failure, because the loop below runs to the size of cells and
    // would read past the five expected entries.
    ASSERT_EQ(cells.size(), 5u);
    struct Cell {
        double y;
        const char* dollars;
        double dollarsX;
        const char* cents;
    };
    // The coin of .50 has no whole dollars, so its text is the leading space alone, at 36 - 0.66 =
    // 35.34. The step in y from 1.05 to 3.05 and from 4.05 to 6.05 leaves a free row on the
    // ticket.
    const Cell expected[] = {
        {0.05, " 45", 34.02, "00"}, {1.05, " ", 35.34, "50"}, {3.05, " 123", 33.36, "40"},
        {4.05, " 10", 34.02, "00"}, {6.05, " 25", 34.02, "00"},
    };
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_DOUBLE_EQ(cells[i].y, expected[i].y);
        EXPECT_EQ(cells[i].dollars, expected[i].dollars);
        EXPECT_NEAR(cells[i].dollarsX, expected[i].dollarsX, 1e-9);
        EXPECT_EQ(cells[i].cents, expected[i].cents);
        EXPECT_DOUBLE_EQ(cells[i].centsX, 36.8);
    }
    // Empty cells stay empty: no currency, no coin, one check.
    p.CurrencyAmount = p.CoinAmount = p.Check2Amount = Money{};
    // What remains is the first check and the cash received.
    EXPECT_EQ(TicketAmounts(p).size(), 2u);
}

TEST(CheckingAccountDeposits, WorkedLinesFollowTheCashAndCheckCases)
{
    // Cash is 45.00 + 3.27 = 48.27 and the checks are 120.00 + 50.50 = 170.50; together 218.77,
    // less 30.00 received leaves 188.77.
    DepositProblem p = Ticket(4500, 327, 12000, 5050, 3000);
    DepositWork w = DepositWorkFor(p);
    EXPECT_EQ(w.cashSumLine, "Cash = $45.00 + $3.27");
    EXPECT_EQ(w.cashTotalLine, " = $48.27");
    // The sum line has 21 characters, so its total goes on at column 22; the checks line has 25
    // and its total goes on at 26.
    EXPECT_EQ(w.cashTotalCol, 22);  // just after the sum
    EXPECT_EQ(w.checksSumLine, "Checks = $120.00 + $50.50");
    EXPECT_EQ(w.checksTotalLine, " = $170.50");
    EXPECT_EQ(w.checksTotalCol, 26);
    EXPECT_EQ(w.cashPlusChecksSumLine, "Cash + Checks = $48.27 + $170.50");
    EXPECT_EQ(w.cashPlusChecksLine, "Cash + Checks = $218.77");
    EXPECT_EQ(w.netDepositLine, "Net Deposit = $188.77");
    // The doubled backslashes put the marks \r and \z into the text as two characters each, not as
    // a carriage return.
    EXPECT_EQ(w.finalComment, "This is our final answer.  The \\rnet deposit\\z is $188.77.");

    // Coin alone and a single check: neither part has anything left to add up.
    p.CurrencyAmount = Money{};
    p.CoinAmount = Money::FromCents(47);
    p.Check2Amount = Money{};
    w = DepositWorkFor(p);
    EXPECT_EQ(w.cashComment, "In this case there is no currency, so the amount of cash is just $.47.");
    // For cash the sum line is dropped and the total line carries the label. For one check it is
    // the other way round: the sum line holds the whole result and the total line is empty.
    EXPECT_EQ(w.cashSumLine, "");
    EXPECT_EQ(w.cashTotalLine, "Cash = $.47");
    EXPECT_EQ(w.checksComment, "Since there is only one check, we know the amount of checks is $120.00.");
    EXPECT_EQ(w.checksSumLine, "Checks = $120.00");
    EXPECT_EQ(w.checksTotalLine, "");

    p.CoinAmount = Money{};
    w = DepositWorkFor(p);
    EXPECT_EQ(w.cashComment, "In this case there is no currency and no coin, so the amount of cash is zero.");
    // Zero is written with its leading 0, unlike "$.47", where the amount is under a dollar but
    // not zero.
    EXPECT_EQ(w.cashTotalLine, "Cash = $0.00");
}

TEST(CheckingAccountDeposits, PinnedSeedsKeepTheirChoices)
{
    resetForTest();
    // Seed 32766: 26.00 + 263.00 - 55.00, the answer behind "None of the above".
    ExpectPinnedQuestions(DepositGenerator{}, {
                                                  {0, "$313.81;$344.05;$320.19;$307.69;$238.93|1"},
                                                  {1, "$559.94;$514.95;$599.78;$592.06;$683.74|1"},
                                                  {4242, "$254.79;$306.40;$246.25;$318.35;$227.54|1"},
                                                  {32766, "$195.75;$288.20;$290.01;$210.92;$234.00|5"},
                                              });
}
