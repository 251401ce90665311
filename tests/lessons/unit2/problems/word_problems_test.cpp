/*
 * Checks shopping problems about a sale price (kind 0) or the percent saved (kind 1). The sweep
 * recomputes each price in integer cents and judges the problem's ranges, its layout and the shown
 * boxes against that. The remaining tests fix the dollar format, the wording and rounding of known
 * examples, and the complete output of stored seeds.
 */
#include "lessons/unit2/Percent_Problems_Using_Proportions.h"
#include "lessons/unit2/Word_Problems_Involving_Percent.h"
#include "unit2_sweep.h"
#include "../../../support/pure_test_support.h"

#include <algorithm>
#include <set>

using namespace corvanta;
using namespace corvanta::unit2;
using namespace corvanta::unit2::sweep;

namespace {

// Entry 0 is left out of the search, so a problem that picked row 0 by mistake fails.
bool InList(const std::array<Text, 5>& list, const Text& word) { return std::find(list.begin() + 1, list.end(), word) != list.end(); }

}  // namespace

TEST(WordProblemsSweep, EverySeedShowsThePriceOrPercentInWholeCentsOrNoneOfTheAbove)
{
    resetForTest();
    int noneOfTheAbove = 0, kinds[2] = {0, 0};
    std::set<int> percents;
    SweepAllSeeds(WordProblemGenerator{}, [&](const WordQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const WordProblem& p = q.problem;
        const bool sale = p.ProblemKind == 0;
        // The item must come from the list of its own kind. Returning here also keeps a bad kind
        // from indexing past the two counters below.
        if ((p.ProblemKind != 0 && p.ProblemKind != 1) || !InList(sale ? kClothingItems : kElectronicsItems, p.ItemName) ||
            !InList(kBuyerNames, p.BuyerName)) {
            f.add(seed, "kind ", p.ProblemKind, " item ", p.ItemName, " buyer ", p.BuyerName);
            return;
        }
        ++kinds[p.ProblemKind];
        const std::int64_t regular = p.RegularPrice.cents();
        // Clothing costs $25 to $75 and electronics $100 to $200, in cents.
        const std::int64_t low = sale ? 2500 : 10000, high = sale ? 7500 : 20000;
        // The last condition demands a saving of whole cents: 5574 at 50% gives 278700, which
        // divides by 100, while 4999 at 10% gives 49990, which doesn't. It also makes the integer
        // division in the sale price below exact.
        if (regular < low || regular > high || p.PercentOff < 5 || p.PercentOff > 50 || p.PercentOff % 5 != 0 ||
            regular * p.PercentOff % 100 != 0)
            f.add(seed, "price ", regular, " at ", p.PercentOff, "% off");
        percents.insert(p.PercentOff);
        // The sale price computed apart, to the cent.
        const std::int64_t paid = regular - regular * p.PercentOff / 100;
        // Kind 1 states the sale price in its text, so the stored value has to agree with the
        // percent.
        if (!sale && p.SalePrice.cents() != paid)
            f.add(seed, "sale price ", p.SalePrice.cents());
        if (WrappedRows(WordProblemText(p), 40) > 8)
            f.add(seed, "the problem runs into the answer boxes");
        // The widest working line: the price ending in column 8, times the
        // ratio, equals the price times n over the price.
        const int price = static_cast<int>(DollarText(regular).size());
        // "$40.00" has 6 characters: it starts in column 9 - 6 = 3, and the line needs 2 * 6 + 20
        // = 32 of the 40 columns.
        if (sale && (9 - price < 1 || 2 * price + 20 > 40))
            f.add(seed, "the working lines leave the grid");

        const Text expected = sale ? DollarText(paid) : std::to_string(p.PercentOff) + "%";
        // When the fifth choice is right, its stored text still carries the true value, so that is
        // compared here and not the text of box 5.
        if (q.choices.CorrectChoice == 5) {
            ++noneOfTheAbove;
            if (b.correctBox != 5 || q.choices.ChoiceText[5] != expected)
                f.add(seed, "None of the above is right but box ", b.correctBox, " is judged right");
        } else if (b.text[static_cast<std::size_t>(b.correctBox)] != expected) {
            f.add(seed, "right box ", b.text[static_cast<std::size_t>(b.correctBox)], " expected ", expected);
        }
        for (int i = 1; i <= 4; ++i) {
            const Text& t = b.text[static_cast<std::size_t>(i)];
            Millionths v = 0;
            if (!ParseChoice(t, v)) {
                f.add(seed, "box ", i, " shows '", t, "'");
                continue;
            }
            // The right answer needs no range check; what follows is about wrong answers only.
            if (t == expected)
                continue;
            if (sale) {
                // Within a quarter of the right price, a dollar up, in whole cents.
                const double spread = static_cast<double>(paid) / 100 * 0.25;
                const double dollars = static_cast<double>(v) / kUnit;
                const double right = static_cast<double>(paid) / 100;
                // The point must be third from the end, which demands two digits of cents. The
                // size test comes first so that the index can't run below zero; the shortest form
                // is like "$.50".
                if (t.size() < 4 || t[t.size() - 3] != '.' || dollars < right - spread + 1 - 0.006 ||
                    dollars > right + spread + 1 + 0.006)
                    f.add(seed, "wrong price ", t, " for ", expected);
            } else if (v % (5 * kUnit) != 0 || v < 5 * kUnit || v > 50 * kUnit) {
                f.add(seed, "wrong percent ", t);
            }
        }
        CheckDistinctValues(b, seed, f);
    });
    EXPECT_GT(kinds[0], 15000);
    EXPECT_GT(kinds[1], 15000);
    // Steps of 5 from 5 to 50 are ten values, so this count means that each of them was drawn.
    EXPECT_EQ(percents.size(), 10u);
    // One problem in ten.
    EXPECT_GT(noneOfTheAbove, 2800);
    EXPECT_LT(noneOfTheAbove, 3800);
}

TEST(WordProblems, FormatDollarAmountPadsTheCentsOfWholeCents)
{
    // Zero is listed here because the loop below starts at 1: DollarText drops a zero dollar part
    // and would give "$.00", while the lesson's format is "$0.00". Other amounts under a dollar
    // have no leading zero in either.
    const std::pair<std::int64_t, const char*> cases[] = {
        {3000, "$30.00"}, {2640, "$26.40"}, {2645, "$26.45"}, {50, "$.50"},
        {5, "$.05"},      {123450, "$1234.50"}, {0, "$0.00"}, {10200, "$102.00"},
    };
    for (const auto& [cents, text] : cases)
        EXPECT_EQ(FormatDollarAmount(Money::FromCents(cents)), text) << cents;
    // Every amount the lesson can show matches the plain dollar text.
    for (std::int64_t cents = 1; cents <= 30000; ++cents)
        ASSERT_EQ(FormatDollarAmount(Money::FromCents(cents)), DollarText(cents)) << cents;
}

TEST(WordProblems, TheLessonsOwnExamples)
{
    // The sale price stays empty, as kind 0 asks for it. The saving is 4000 * 25 / 100 = 1000
    // cents, which leaves 3000.
    WordProblem jacket{0, "jacket", "Ruvid", Money::FromCents(4000), 25, {}};
    EXPECT_EQ(jacket.AmountSaved().cents(), 1000);
    EXPECT_EQ(jacket.AmountPaid().cents(), 3000);
    EXPECT_EQ(WordProblemText(jacket), "A new jacket is usually priced at $40.00.  But Ruvid bought it when it was "
                                       "marked 25% off.  How much did Ruvid pay for it?");
    WordProblem television{1, "television", "Jenny", Money::FromCents(12000), 15, Money::FromCents(10200)};
    EXPECT_EQ(WordProblemText(television), "Jenny buys a television for the sale price of $102.00.  The television "
                                           "normally costs $120.00.  What percent is being saved?");
    // $49.99 at 10% off saves 4.999 dollars: never drawn (the sweep shows
    // every saving is whole cents).
    EXPECT_NE(4999 * 10 % 100, 0);
    // Floats near 25 are about .0000019 apart, so these two are neighbours on either side of half
    // a cent and must round to different cents.
    EXPECT_EQ(Money::Rounded(25.004999f).cents(), 2500);
    EXPECT_EQ(Money::Rounded(25.005001f).cents(), 2501);
}

TEST(WordProblems, PinnedSeedsKeepTheirProblems)
{
    Random rng;
    struct Pin {
        int seed;
        const char* statement;
        std::array<const char*, 6> texts;
        int correct;
    };
    // Entry 5 is pinned as well. For seed 22, 40% of $26.30 is $10.52, so the answer is $15.78; it
    // stands in entry 5 and the correct choice is 5.
    const Pin pins[] = {
        {0,
         "Jenny buys a television for the sale price of $85.12.  The television normally costs $170.24.  What "
         "percent is being saved?",
         {"", "50%", "45%", "30%", "35%", "10%"},
         1},
        {1,
         "A new sweater is usually priced at $55.74.  But Jenny bought it when it was marked 50% off.  How much did "
         "Jenny pay for it?",
         {"", "$27.87", "$28.14", "$34.66", "$31.59", "$30.06"},
         1},
        {32766,
         "Jenny buys a television for the sale price of $153.90.  The television normally costs $171.00.  What "
         "percent is being saved?",
         {"", "10%", "35%", "50%", "20%", "5%"},
         1},
        // Kind 1 draws its price in double precision: single precision would give $128.85 at 20% off here.
        {1269,
         "Jose buys a television for the sale price of $96.65.  The television normally costs $193.30.  What "
         "percent is being saved?",
         {"", "50%", "25%", "5%", "35%", "15%"},
         1},
        {22,
         "A new sweater is usually priced at $26.30.  But Andrei bought it when it was marked 40% off.  How much did "
         "Andrei pay for it?",
         {"", "$18.06", "$20.56", "$12.90", "$20.55", "$15.78"},
         5},
    };
    resetForTest();
    for (const Pin& pin : pins) {
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const WordQuestion q = WordProblemGenerator{}.generate(rng);
        EXPECT_EQ(WordProblemText(q.problem), pin.statement) << pin.seed;
        // This runs to 5 to cover the value kept behind the fifth choice, which the shown boxes
        // alone wouldn't reveal.
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(q.choices.ChoiceText[i], pin.texts[static_cast<std::size_t>(i)]) << pin.seed;
        EXPECT_EQ(q.choices.CorrectChoice, pin.correct) << pin.seed;
    }
}
