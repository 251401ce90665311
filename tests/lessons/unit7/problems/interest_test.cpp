// Simple Interest and Compound Interest: every seed's values in their ranges,
// the answer worked out apart from the generator and standing in the right
// box, the walkthrough's texts exact and on the grid, and the course's own figures.
#include "lessons/unit7/Simple_Interest.h"
#include "unit7_sweep.h"
#include "../../../support/pure_test_support.h"

#include "lesson_window/number_format.h"
#include "lessons/unit7/Compound_Interest.h"

using namespace corvanta;
using namespace corvanta::unit7;
using namespace corvanta::unit7::sweep;

namespace {

// The three-place years of Part's table, as text.
const char* const kYears[] = {"", ".083", ".167", ".25", ".333", ".417", ".5", ".583", ".667", ".75", ".833",
                              ".917", "1"};

// The rate and its texts: one decimal from 3.5 to 6.0, the decimal without
// a zero before the point, no noise.
void CheckRate(int tenths, int seed, Findings& f, std::vector<int>& seen)
{
    // The return is needed as well as the finding: the callers' vectors end at index 60, and a
    // higher rate would be counted outside them.
    if (tenths < 35 || tenths > 60) {
        f.add(seed, "rate ", tenths);
        return;
    }
    ++seen[static_cast<std::size_t>(tenths)];
    // DecimalText is given millionths here. For 40 tenths, 4000000 gives "4" as the percentage,
    // and 40000 in the next check gives ".04" as the decimal.
    if (RateText(tenths) != DecimalText(tenths * 100000))
        f.add(seed, "rate text ", RateText(tenths));
    if (DecimalRateText(tenths) != DecimalText(tenths * 1000))
        f.add(seed, "decimal rate text ", DecimalRateText(tenths));
}

}  // namespace

TEST(SimpleInterestSweep, EverySeedAsksTheInterestOnItsPrincipalAndNeverOffersTheTableAmount)
{
    resetForTest();
    int none = 0, tableDiffers = 0;
    // The sizes let a rate in tenths (up to 60) or a number of months (up to 12) serve directly as
    // the index.
    std::vector<int> rates(61), months(13);
    SweepAllSeeds(SimpleInterestGenerator{}, [&](const SimpleInterestQuestion& q, const ShownBoxes& b, int seed,
                                                Findings& f) {
        const SimpleInterestProblem& p = q.problem;
        CheckRate(p.RateTenths, seed, f, rates);
        // Only months within the range are counted, so a bad value is reported without touching
        // the vector.
        if (p.Months < 2 || p.Months > 11)
            f.add(seed, "months ", p.Months);
        else
            ++months[static_cast<std::size_t>(p.Months)];
        const std::int64_t cents = p.Principal.cents();
        if (cents < 20000 || cents > 50000)
            f.add(seed, "principal ", cents);
        // principal x rate x months / 12, and the explanation's row of three-place years.
        const std::int64_t interest = RoundHalfUp(cents * p.RateTenths * p.Months, 12000);
        // The years are in thousandths, 417 for five months. Together with a rate in tenths of a
        // percent that makes the divisor 1000 * 1000, where the exact interest above divides by
        // 1000 * 12.
        const std::int64_t years = kMonthsInYears[static_cast<std::size_t>(p.Months)];
        const std::int64_t table = RoundHalfUp(cents * p.RateTenths * years, 1000000);
        // The limits come from the ends of the ranges: 20000 * 35 * 2 / 12000 is 116.67, rounded
        // to 117 cents, and 50000 * 60 * 11 / 12000 is 2750.
        if (interest < 117 || interest > 2750)
            f.add(seed, "interest ", interest);
        if (YearsText(p.Months) != kYears[p.Months])
            f.add(seed, "years ", YearsText(p.Months));
        none += q.choices.CorrectChoice == 5;
        CheckMoneyBoxes(q.choices, b, interest, seed, f, {.minimumSpread = 8});
        // Where the two amounts are equal, the table amount is the right answer and may stand in a
        // box. Only a differing one must not be offered, as a learner who used the rounded years
        // would find it there.
        if (table != interest) {
            ++tableDiffers;
            for (int i = 1; i <= 5; ++i)
                if (q.choices.ChoiceText[i] == MoneyText(table))
                    f.add(seed, "the table amount ", MoneyText(table), " is offered");
        }
        CheckCommentFits("Since there are 12 months in a year, the time period in whole years is " +
                         std::to_string(p.Months) + "/12.",
                     4, seed, f);
    });
    EXPECT_GT(none, 2800);
    EXPECT_LT(none, 3800);
    // Without enough seeds where the amounts differ, the check on offered table amounts would pass
    // with nothing tested.
    EXPECT_GT(tableDiffers, 1000);
    // The end rates half as likely; 11 months twice as likely as the others.
    EXPECT_LT(rates[35] * 3, rates[45] * 2);
    // Whole-number products stand in for the ratio: the count for 6.0% must be under two thirds of
    // that for 4.5%, which leaves room for chance around the expected half.
    EXPECT_LT(rates[60] * 3, rates[45] * 2);
    // The count for 11 months must be over one and a half times that for 5, between an equal share
    // and the expected double.
    EXPECT_GT(months[11] * 2, months[5] * 3);
}

TEST(CompoundInterestSweep, EverySeedCompoundsQuarterlyOrSemiannuallyWithEachPeriodRoundedToTheCent)
{
    resetForTest();
    int none = 0, quarterly = 0;
    std::vector<int> rates(61), counts(6);
    SweepAllSeeds(CompoundInterestGenerator{}, [&](const CompoundInterestQuestion& q, const ShownBoxes& b, int seed,
                                                  Findings& f) {
        const CompoundInterestProblem& p = q.problem;
        CheckRate(p.RateTenths, seed, f, rates);
        // The return protects what follows: counts has no index above 5, and the months per period
        // are worked out for periods 2 and 3 only.
        if ((p.Period != 2 && p.Period != 3) || p.PeriodCount < 2 || p.PeriodCount > 5) {
            f.add(seed, "period ", p.Period, " times ", p.PeriodCount);
            return;
        }
        ++counts[static_cast<std::size_t>(p.PeriodCount)];
        quarterly += p.Period == 2;
        // Period 2 is a quarter of three months, period 3 a half year of six.
        const int perPeriod = p.Period == 2 ? 3 : 6;
        if (p.Months() != perPeriod * p.PeriodCount)
            f.add(seed, "months ", p.Months());
        // Period by period, each interest rounded before it is added.
        std::int64_t amount = p.Principal.cents();
        if (amount < 20000 || amount > 50000)
            f.add(seed, "principal ", amount);
        // The problem's own list is compared step by step, so a wrong rounding is reported at its
        // period and not just in the final amount.
        const std::vector<Money> shown = p.PeriodInterests();
        for (int k = 0; k < p.PeriodCount; ++k) {
            // Each period earns simple interest on the amount so far: $350.00 at 5.0% for three
            // months is 35000 * 50 * 3 / 12000 = 437.5, rounded up to 438 cents.
            const std::int64_t interest = RoundHalfUp(amount * p.RateTenths * perPeriod, 12000);
            // at() throws if the list has fewer interests than periods, so the plain index in the
            // message is in range once it is reached.
            if (shown.at(static_cast<std::size_t>(k)).cents() != interest)
                f.add(seed, "period ", k + 1, " interest ", shown[static_cast<std::size_t>(k)].cents());
            // "Principal = $a + $b" then " = $c": the copy of $c, eight
            // columns from the blank before it, fits the row and lands at 12.
            const Text sum = "Principal = " + MoneyText(amount) + " + " + MoneyText(interest);
            // The interest is added only after the line above has used the old amount, and the
            // next period then earns on the new one.
            amount += interest;
            // Seven characters mean an amount from $100.00 to $999.99. With an interest such as
            // $15.00 the sum takes 12 + 7 + 3 + 6 = 28 columns, and the sign and the copied amount
            // bring it to 39.
            if (MoneyText(amount).size() != 7 || sum.size() + 3 + 8 > 40)
                f.add(seed, "principal line ", sum, " = ", MoneyText(amount));
        }
        // The largest case is $500.00 at 6.0% for five half years: 51500, 53045, 54636, 56275 and
        // at last 57963 cents.
        if (amount >= 58000)
            f.add(seed, "amount ", amount);
        none += q.choices.CorrectChoice == 5;
        CheckMoneyBoxes(q.choices, b, amount, seed, f, {.minimumSpread = 8});
        // "semiannually" stands in for quarterly problems too. It is the longer word, so a
        // question that fits with it also fits with the other.
        const Text question = "There is " + MoneyText(p.Principal.cents()) +
                              " in a savings account.  The account earns " + RateText(p.RateTenths) +
                              "% compounded semiannually.  If no deposits or withdrawals are made, what is the "
                              "amount in the account after " + std::to_string(p.Months()) + " months?";
        // The question may take at most eleven rows of 38 columns.
        if (4 + WrappedRows(question, 38) > 15)
            f.add(seed, "the question runs into the boxes");
        CheckCommentFits("We calculated the compound interest for each of the " + std::to_string(p.PeriodCount) +
                         " periods, so this is our final answer.",
                     3, seed, f);
    });
    EXPECT_GT(none, 2800);
    EXPECT_LT(none, 3800);
    // About half of the seeds should compound quarterly, and the loop below asks for a fair share
    // of each period count from 2 to 5.
    EXPECT_GT(quarterly, 15000);
    EXPECT_LT(quarterly, 17800);
    for (int c = 2; c <= 5; ++c)
        EXPECT_GT(counts[static_cast<std::size_t>(c)], 7500) << c;
}

// The course's own figures.
TEST(InterestFigures, FiveHundredDollarsAtSixPercentForFiveMonthsEarnsTwelveFifty)
{
    const SimpleInterestProblem p{.RateTenths = 60, .Months = 5, .Principal = Money::FromDollars(500)};
    EXPECT_EQ(p.Interest(), Money::FromCents(1250));
    EXPECT_EQ(YearsText(5), ".417");
    // The three-place year makes the cent of difference: 500 * .06 * .417 = 12.51, while five
    // twelfths of a year give 12.50.
    EXPECT_EQ(p.TableInterest(), Money::FromCents(1251));
    // The smallest and largest interest.
    EXPECT_EQ(InterestFor(Money::FromDollars(200), 35, 2), Money::FromCents(117));
    EXPECT_EQ(InterestFor(Money::FromDollars(500), 60, 11), Money::FromCents(2750));
    // A whole percentage shows no point or zero, and the decimal form has no zero before its
    // point.
    EXPECT_EQ(RateText(40), "4");
    EXPECT_EQ(DecimalRateText(40), ".04");
    EXPECT_EQ(DecimalRateText(37), ".037");
}

TEST(InterestFigures, ThreeHundredFiftyDollarsAtFivePercentQuarterlyForSixMonthsIsWorkedPeriodByPeriod)
{
    const CompoundInterestProblem p{.Period = 2, .PeriodCount = 2, .RateTenths = 50,
                                    .Principal = Money::FromDollars(350)};
    EXPECT_EQ(p.Months(), 6);
    // 437.5 cents round up to 438. The second quarter then earns on $354.38, which gives 442.975
    // and rounds to 443.
    EXPECT_EQ(p.PeriodInterests(), (std::vector<Money>{Money::FromCents(438), Money::FromCents(443)}));
    EXPECT_EQ(p.Amount(), Money::FromCents(35881));  // rounding the power once would give $358.80
    EXPECT_EQ(YearsText(3), ".25");
    EXPECT_EQ(YearsText(6), ".5");
    // The lessons' example: $350.00 at 4.5% quarterly for 9 months.
    const CompoundInterestProblem e{.Period = 2, .PeriodCount = 3, .RateTenths = 45,
                                    .Principal = Money::FromDollars(350)};
    // The unrounded interests are 393.75, then 398.18 on $353.94 and 402.66 on $357.92.
    EXPECT_EQ(e.PeriodInterests(), (std::vector<Money>{Money::FromCents(394), Money::FromCents(398),
                                                         Money::FromCents(403)}));
    EXPECT_EQ(e.Amount(), Money::FromCents(36195));
}

// The sweep checks rules, while these strings hold the exact boxes and so also notice a changed
// sequence of draws.
TEST(InterestPinned, QuestionsOfFixedSeedsStayTheSame)
{
    resetForTest();
    ExpectPinnedQuestions(SimpleInterestGenerator{}, {{0, "$6.79;$8.43;$6.03;$8.12;$7.44|1"},
                                                      {1, "$8.02;$9.58;$8.58;$9.26;$8.18|1"},
                                                      {32766, "$3.51;$3.88;$2.88;$3.71;$4.32|1"}});
    ExpectPinnedQuestions(CompoundInterestGenerator{}, {{0, "$524.33;$465.30;$626.72;$574.86;$534.98|1"},
                                                        {1, "$483.98;$517.94;$558.63;$493.79;$445.09|1"},
                                                        {32766, "$435.70;$357.11;$460.59;$536.61;$539.98|1"}});
}

// The money choices alone would offer the table amount in some problems: the
// lesson draws those boxes again, and everything else stays as drawn.
TEST(SimpleInterestSweep, OnlyABoxShowingTheTableAmountIsDrawnAgain)
{
    resetForTest();
    int redrawn = 0;
    Random rng;
    for (int seed = 0; seed <= kLastSeed; ++seed) {
        rng.seed(static_cast<std::uint32_t>(seed));
        // The problem has to be generated before the choices, because both draw from the same
        // sequence and the choices continue where the problem stopped.
        const SimpleInterestProblem p = SimpleInterestGenerator{}.generateProblem(rng);
        const ChoiceSet plain = lessons::MoneyChoices(rng, p.Interest(), p.Interest().dollars() * 0.25);
        // Seeding again gives the lesson the same problem and the same first draws, so any
        // difference between the two sets comes from its redrawing.
        rng.seed(static_cast<std::uint32_t>(seed));
        const ChoiceSet lesson = SimpleInterestGenerator{}.generate(rng).choices;
        const Text table = MoneyText(p.TableInterest().cents());
        int changed = 0;
        for (int i = 1; i <= 5; ++i)
            if (plain.ChoiceText[i] != lesson.ChoiceText[i]) {
                ++changed;
                // A box may differ only if the plain choices had put the table amount there.
                EXPECT_EQ(plain.ChoiceText[i], table) << "seed " << seed;
            }
        EXPECT_LE(changed, 1) << "seed " << seed;
        // The redraw must not move the right answer to another box.
        EXPECT_EQ(plain.CorrectChoice, lesson.CorrectChoice) << "seed " << seed;
        redrawn += changed;
    }
    // If no box were ever redrawn, the comparisons above would hold without testing the redraw.
    EXPECT_GT(redrawn, 100);
}
