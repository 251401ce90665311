// The savings deposit problem: every seed's slip, net deposit, choices and
// explanation lines; the redraw that keeps the net deposit at a dollar or
// more; a few pinned seeds. The cells and the explanation's lines are the
// checking lesson's, tested with it.
#include "lessons/unit7/Savings_Account_Deposits.h"
#include "unit7_sweep.h"

#include <gtest/gtest.h>

namespace corvanta::unit7 {
namespace {

using namespace sweep;

TEST(SavingsAccountDepositsTest, EverySeedAsksForANetDepositOfADollarOrMore)
{
    SweepAllSeeds(SavingsDepositGenerator{}, [](const DepositQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const DepositProblem& p = q.problem;
        const std::int64_t currency = p.CurrencyAmount.cents(), coin = p.CoinAmount.cents(),
                           first = p.Check1Amount.cents(), second = p.Check2Amount.cents(),
                           received = p.CashReceived.cents();
        if (currency % 100 != 0 || currency < 0 || currency > 9900 || coin < 0 || coin > 1000 || first < 5000 ||
            first > 35000 || (second != 0 && (second < 5000 || second > 35000)) || received % 500 != 0 ||
            received < 2500 || received > 7500)
            f.add(seed, "an amount out of range: ", currency, " ", coin, " ", first, " ", second, " ", received);
        const std::int64_t net = currency + coin + first + second - received;
        if (net < 100)
            f.add(seed, "the net deposit is ", net, " cents");
        const Text answer = MoneyText(net);
        CheckMoneyBoxes(q.choices, b, net, seed, f);
        // The cells of the slip: dollars between x 31 and the rule at 36.5.
        for (const lessons::TicketAmount& cell : lessons::TicketAmounts(p))
            if (cell.dollarsX < 31 || cell.cents.size() != 2 || HasNoiseDigits(cell.dollars))
                f.add(seed, "the amount '", cell.dollars, ".", cell.cents, "' leaves its cell");
        // The explanation's lines within the grid, its comments within the
        // wiper box (38 columns, 4 rows), its last amount the answer.
        const DepositWork w = DepositWorkFor(p);
        const std::pair<double, Text> lines[] = {
            {1, w.cashSumLine},           {w.cashTotalCol, w.cashTotalLine}, {1, w.checksSumLine},
            {w.checksTotalCol, w.checksTotalLine}, {1, w.cashPlusChecksSumLine}, {1, w.cashPlusChecksLine},
            {1, w.cashReceivedLine},      {3, w.netDepositLine}};
        for (const auto& [col, text] : lines)
            CheckLine(text, col, seed, f);
        for (const Text& c : {w.cashComment, w.checksComment, w.finalComment})
            CheckCommentFits(c, 4, seed, f);
        if (w.netDepositAmount != answer)
            f.add(seed, "the explanation ends on ", w.netDepositAmount);
    });
}

// Without the mend some seeds leave a net deposit of $0.00 or a few cents,
// for which no four different positive amounts lie within a quarter of it.
// Those seeds go on drawing the cash received from the same sequence.
TEST(SavingsAccountDepositsTest, CashReceivedIsDrawnAgainWhenItLeavesLessThanADollar)
{
    int mended = 0;
    Random rng;
    for (int seed = 0; seed <= kLastSeed; ++seed) {
        rng.seed(static_cast<std::uint32_t>(seed));
        const DepositProblem p = SavingsDepositGenerator{}.generateProblem(rng);
        // The same draws again, each cash received as the slip allows it.
        rng.seed(static_cast<std::uint32_t>(seed));
        const auto draw = [&rng] { return static_cast<double>(rng.next()); };
        const auto below = [&](int n) { return static_cast<int>(draw() * n); };
        std::int64_t total = 0;
        if (draw() >= 0.5)
            total += 100 * below(100);
        if (draw() >= 0.5)
            total += Money::Rounded(draw() * 10).cents();
        total += Money::Rounded(draw() * 300 + 50).cents();
        if (draw() >= 0.5)
            total += Money::Rounded(draw() * 300 + 50).cents();
        std::int64_t received = 0;
        do
            received = 2500 + 500 * below(11);
        while (received > total);
        if (total - received >= 100)
            continue;
        ++mended;
        do
            received = 2500 + 500 * below(11);
        while (received > total || total - received < 100);
        EXPECT_EQ(p.CashReceived.cents(), received) << "seed " << seed;
    }
    EXPECT_GT(mended, 0);
}

TEST(SavingsAccountDepositsTest, PinnedSeedsKeepTheirQuestions)
{
    ExpectPinnedQuestions(SavingsDepositGenerator{},
                          {
                              {0, "$313.81;$344.05;$320.19;$307.69;$238.93|1"},
                              {1, "$559.94;$514.95;$599.78;$592.06;$683.74|1"},
                              // $40.84 behind "None of the above"
                              {2, "$32.10;$41.37;$43.83;$45.86;$40.84|5"},
                              {2024, "$477.04;$395.08;$575.71;$537.24;$437.00|1"},
                          });
}

}  // namespace
}  // namespace corvanta::unit7
