/*
 * Checks piecework pay, a rate per piece times a count, for six jobs with their own ranges.
 * Hand-built problems fix the totals, columns and wording at the extremes, pinned seeds fix the
 * generator's draws, and the sweep tests each seed against ranges and a total worked out here.
 * Rates are held in quarters of a dollar, so 33 is $8.25.
 */
#include "lessons/unit4/Piecework.h"
#include "lesson_window/number_format.h"
#include "platform/random.h"
#include "unit4_sweep.h"

#include <gtest/gtest.h>

namespace corvanta::unit4 {
namespace {

using namespace sweep;

PieceworkProblem Problem(int job, int rateQuarters, int count, int worker = 1, int surname = 1)
{
    // No total is filled in, because Total() works it out from the rate and the count.
    return PieceworkProblem{.Job = job, .RateQuarters = rateQuarters, .Count = count, .WorkerRow = worker,
                            .SurnameRow = surname};
}

TEST(PieceworkTest, TotalsAndTheirPlaces)
{
    // These are the extremes of the ranges in the sweep below: 75 x $1.25 = $93.75 and 95 x $19.75
    // = $1,876.25. The longer text starts two columns further left.
    const PieceworkProblem smallest = Problem(4, 5, 75);
    EXPECT_EQ(FormatDollars(smallest.Total()), "$93.75");
    EXPECT_EQ(PieceworkTotalColumn(smallest), 22);
    const PieceworkProblem largest = Problem(6, 79, 95);
    EXPECT_EQ(FormatDollars(largest.Total()), "$1,876.25");
    EXPECT_EQ(PieceworkTotalColumn(largest), 20);
    // A third digit moves the count one column to the left.
    EXPECT_EQ(PieceworkCountColumn(Problem(3, 61, 15)), 32);
    EXPECT_EQ(PieceworkCountColumn(Problem(1, 10, 100)), 31);
    EXPECT_EQ(PieceworkProblemText(Problem(2, 33, 100, 5, 2)),
              "Zored Blake gives haircuts.  Last week she gave 100 haircuts.  Her rate of pay is $8.25 per haircut.  "
              "What was her total pay last week?");
}

TEST(PieceworkTest, PinnedSeedsGiveTheirQuestions)
{
    ExpectPinnedWording(PieceworkGenerator{}, PieceworkProblemText, {
        {0,
         "Dana Blake assembles VCR's.  Last week she assembled 77 VCR's.  Her rate of pay is $14.50 per VCR.  What "
         "was her total pay last week?",
         {"$1,116.50", "$1,086.50", "$1,096.50", "$1,106.50"}},
        {32766,
         "Zored Pell works as a chrome plater.  Last week she plated 76 items.  Her rate of pay is $1.25 per item.  "
         "What was her total pay last week?",
         {"$95.00", "$75.00", "$85.00", "$105.00"}},
    });
}

TEST(PieceworkTest, EverySeedShowsTheRightTotal)
{
    SweepAllSeeds(PieceworkGenerator{}, [](const PieceworkQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const PieceworkProblem& p = q.problem;
        // The ranges written out again: rate in quarters, count.
        static constexpr int kRanges[6][4] = {{10, 14, 75, 125}, {30, 38, 75, 125}, {61, 79, 15, 25},
                                              {5, 7, 75, 125},   {5, 7, 125, 150},  {45, 79, 75, 95}};
        const int* r = kRanges[p.Job - 1];
        // Both ends of each range are allowed; job 2, for example, pays 30 to 38 quarters, or
        // $7.50 to $9.50.
        if (p.RateQuarters < r[0] || p.RateQuarters > r[1] || p.Count < r[2] || p.Count > r[3])
            f.add(seed, "rate or count out of the job's range");
        // A quarter is 25 cents, so the product is exact: 58 x 25 x 77 = 111650, the $1,116.50 of
        // seed 0.
        const std::int64_t cents = static_cast<std::int64_t>(p.RateQuarters) * 25 * p.Count;
        CheckRightBox(b, MoneyText(cents), seed, f);
        // Rows 1 to 3 must give "he" and the later rows must not.
        if ((p.WorkerRow <= 3) != (p.Pronoun() == "he"))
            f.add(seed, "the worker's pronoun does not follow the row");
        // From row 4, above the formula at row 9.5.
        if (WrappedRows(PieceworkProblemText(p), 38) > 5)
            f.add(seed, "the problem text runs into the choices");
        CheckExplanation(PieceworkComments(p), MoneyText(cents), seed, f);
        const int column = PieceworkTotalColumn(p);
        // The total has to stay within columns 16 to 33; the largest one, nine characters from
        // column 20, ends at 28.
        if (column < 16 || column + static_cast<int>(MoneyText(cents).size()) > 34)
            f.add(seed, "the total is not under the bracket");
    });
}

}  // namespace
}  // namespace corvanta::unit4
