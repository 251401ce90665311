// The savings deposit problem: every seed's slip, net deposit and choices,
// a few pinned seeds, the amounts' cells and the lines of the explanation.
#include "lessons/unit7/Savings_Account_Deposits.h"
#include "unit7_sweep.h"

#include <gtest/gtest.h>

namespace corvanta::unit7 {
namespace {

using namespace sweep;

Money Cents(std::int64_t c) { return Money::FromCents(c); }

TEST(SavingsAccountDepositsTest, EverySeedAsksForANetDepositOfADollarOrMore)
{
    SweepAllSeeds(DepositGenerator{}, [&](const DepositQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const DepositProblem& p = q.problem;
        const std::int64_t currency = p.Currency.cents(), coin = p.Coin.cents(), first = p.FirstCheck.cents(),
                           second = p.SecondCheck.cents(), received = p.CashReceived.cents();
        if (currency % 100 != 0 || currency < 0 || currency > 9900 || coin < 0 || coin > 1000 || first < 5000 ||
            first > 35000 || (second != 0 && (second < 5000 || second > 35000)) || received % 500 != 0 ||
            received < 2500 || received > 7500)
            f.add(seed, "an amount out of range: ", currency, " ", coin, " ", first, " ", second, " ", received);
        const std::int64_t net = currency + coin + first + second - received;
        if (net < 100)
            f.add(seed, "the net deposit is ", net, " cents");
        // The right box shows the net deposit, or is "None of the above" with
        // the amount shown nowhere.
        const Text answer = DollarsWithCents(net);
        const Text& right = b.text[static_cast<std::size_t>(b.correctBox)];
        if (q.choices.CorrectChoice == 1 ? right != answer : b.correctBox != 5)
            f.add(seed, "the right box reads ", right, " for ", answer);
        for (int i = 1; i <= 4; ++i)
            if (i != b.correctBox && b.text[static_cast<std::size_t>(i)] == answer)
                f.add(seed, "a wrong box shows the answer");
        // The cells of the slip: dollars between x 31 and the rule at 36.5.
        for (const FormEntry& e : DepositSlipEntries(p))
            if (e.x < 31 || (e.x > 36.5 && e.text.size() != 2))
                f.add(seed, "the entry '", e.text, "' leaves its cell");
        // The explanation's lines within the grid, its comments within the
        // wiper box (38 columns, 4 rows), its last amount the answer.
        const DepositWork w = DepositWorkFor(p);
        const std::pair<int, Text> lines[] = {{1, w.cashSum},           {w.cashLineCol, w.cashLine},
                                              {1, w.checksSum},         {w.checksLineCol, w.checksLine},
                                              {1, w.cashPlusChecksSum}, {1, w.cashPlusChecks},
                                              {1, w.cashReceived},      {3, w.netDeposit}};
        for (const auto& [col, text] : lines)
            if (col - 1 + static_cast<int>(text.size()) > kGridColumns || HasNoiseDigits(text))
                f.add(seed, "the line '", text, "' leaves the grid");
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
    for (int seed = 0; seed <= kLastSeed; ++seed) {
        Random::program().seed(static_cast<std::uint32_t>(seed));
        const DepositProblem p = DepositGenerator{}.generateProblem();
        // The same draws again, each cash received as the slip allows it.
        Random::program().seed(static_cast<std::uint32_t>(seed));
        const auto draw = [] { return static_cast<double>(Random::program().next()); };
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
    ExpectPinnedQuestions(DepositGenerator{}, {
                                                  {0, "$313.81;$344.05;$320.19;$307.69;$238.93|1"},
                                                  {1, "$559.94;$514.95;$599.78;$592.06;$683.74|1"},
                                                  {2024, "$477.04;$395.08;$575.71;$537.24;$437.00|1"},
                                              });
}

TEST(SavingsAccountDepositsTest, CellsSplitDollarsAndCents)
{
    DepositProblem p;
    p.Currency = Money::FromDollars(7);
    p.Coin = Cents(45);
    p.FirstCheck = Cents(12350);
    p.CashReceived = Money::FromDollars(25);
    const std::vector<FormEntry> expected = {
        {36 - 0.66 * 2, 0.05, " 7"},   {36.8, 0.05, "00"},  // one-digit dollars start further right
        {36 - 0.66 * 1, 1.05, " "},    {36.8, 1.05, "45"},  // under a dollar: only the cents show
        {36 - 0.66 * 4, 3.05, " 123"}, {36.8, 3.05, "50"},  // a trailing zero for one decimal
        {36 - 0.66 * 3, 6.05, " 25"},  {36.8, 6.05, "00"},  // the empty second check is left out
    };
    EXPECT_EQ(DepositSlipEntries(p), expected);
}

TEST(SavingsAccountDepositsTest, ExplanationTakesTheCaseOfItsCashAndChecks)
{
    DepositProblem p;
    p.Currency = Money::FromDollars(45);
    p.Coin = Cents(327);
    p.FirstCheck = Cents(10000);
    p.SecondCheck = Cents(5050);
    p.CashReceived = Money::FromDollars(30);
    DepositWork w = DepositWorkFor(p);
    EXPECT_EQ(w.cashComment, "Let's add our currency to our coin to get the amount of cash.");
    EXPECT_EQ(w.cashSum, "Cash = $45.00 + $3.27");
    EXPECT_EQ(w.cashLine, " = $48.27");
    EXPECT_EQ(w.cashLineCol, 22);  // right after the sum
    EXPECT_EQ(w.checksSum, "Checks = $100.00 + $50.50");
    EXPECT_EQ(w.checksLine, " = $150.50");
    EXPECT_EQ(w.checksLineCol, 26);
    EXPECT_EQ(w.cashPlusChecksSum, "Cash + Checks = $48.27 + $150.50");
    EXPECT_EQ(w.cashPlusChecks, "Cash + Checks = $198.77");
    EXPECT_EQ(w.cashReceived, "Cash Received = $30.00");
    EXPECT_EQ(w.netDeposit, "Net Deposit = $168.77");
    EXPECT_EQ(w.finalComment, "This is our final answer.  The \\rnet deposit\\z is $168.77.");

    struct Case {
        std::int64_t currency, coin;
        const char* comment;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, "In this case there is no currency and no coin, so the amount of cash is zero.", "Cash = $0.00"},
        {4500, 0, "In this case there is no coin, so the amount of cash is just $45.00.", "Cash = $45.00"},
        {0, 47, "In this case there is no currency, so the amount of cash is just $.47.", "Cash = $.47"},
    };
    for (const Case& c : cases) {
        p.Currency = Cents(c.currency);
        p.Coin = Cents(c.coin);
        p.SecondCheck = Money{};
        w = DepositWorkFor(p);
        EXPECT_EQ(w.cashComment, c.comment);
        EXPECT_EQ(w.cashSum, "");
        EXPECT_EQ(w.cashLine, c.line);
        EXPECT_EQ(w.cashLineCol, 1);
        EXPECT_EQ(w.checksComment, "Since there is only one check, we know the amount of checks is $100.00.");
        EXPECT_EQ(w.checksSum, "Checks = $100.00");
        EXPECT_EQ(w.checksLine, "");
    }
}

}  // namespace
}  // namespace corvanta::unit7
