/*
 * Checks graduated commissions, where sales are split into a first block, a second block and the
 * rest, each paid at its own rate. A helper builds problems by hand for the amounts and texts, and
 * pinned seeds fix what the generator draws. The sweep keeps its own copy of the three schedules,
 * so a changed rate or block in the lesson shows up as a wrong total. It also follows the
 * explanation's sentences and the width of its calculation rows.
 */
#include "lessons/unit4/Graduated_Commission.h"
#include "lesson_window/number_format.h"
#include "platform/random.h"
#include "unit4_sweep.h"

#include <gtest/gtest.h>

namespace corvanta::unit4 {
namespace {

using namespace sweep;

// The default rows give the Ann Marin who sells hardware in the wording test; tests that depend on
// another pronoun or product pass their own rows.
GraduatedCommissionProblem Problem(int schedule, int sales, int worker = 5, int surname = 4, int product = 3)
{
    GraduatedCommissionProblem p;
    p.Schedule = schedule;
    // Schedule and sales must be in place before the loop below, which adds up Total from the
    // three level commissions.
    p.Sales = Money::FromDollars(sales);
    for (int level = 1; level <= 3; ++level)
        p.Total += p.LevelCommission(level);
    p.WorkerRow = worker;
    p.SurnameRow = surname;
    p.ProductRow = product;
    return p;
}

TEST(GraduatedCommissionTest, SchedulesAddTheirThreeLevels)
{
    struct Case {
        int schedule, sales;
        std::array<const char*, 3> levels;
        const char* total;
    };
    // Traced for schedule 1 and $4230: $1000 at 4% is $40, $2000 at 6% is $120, and the remaining
    // $1230 at 8% is $98.40, together $258.40. The row with $9750 does the same with the larger
    // blocks of schedule 3.
    const Case cases[] = {
        {1, 4000, {"$40.00", "$120.00", "$80.00"}, "$240.00"},
        {3, 9750, {"$180.00", "$400.00", "$175.00"}, "$755.00"},
        {1, 4230, {"$40.00", "$120.00", "$98.40"}, "$258.40"},
        {2, 5010, {"$100.00", "$140.00", "$90.90"}, "$330.90"},
    };
    for (const Case& c : cases) {
        const GraduatedCommissionProblem p = Problem(c.schedule, c.sales);
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(FormatDollars(p.LevelCommission(level)), c.levels[static_cast<std::size_t>(level - 1)]);
        EXPECT_EQ(FormatDollars(p.Total), c.total);
    }
}

TEST(GraduatedCommissionTest, TheTableAndTextsReadAsWritten)
{
    const GraduatedCommissionProblem p = Problem(1, 4230);
    EXPECT_EQ(GraduatedCommissionProblemText(p),
              "Ann Marin sells hardware.  She receives a graduated commission of 4% on her first $1000 of sales, 6% on "
              "the next $2000, and 8% on sales over $3000.  If Ann has sales of $4230 during the week, what is her "
              "commission for the week?");
    EXPECT_EQ(GraduatedLevelLabel(p, 1), "First $1000:");
    // The second blank after the word makes this label as long as the one for the first level, so
    // the amounts line up.
    EXPECT_EQ(GraduatedLevelLabel(p, 2), "Next  $2000:");
    EXPECT_EQ(GraduatedLevelLabel(p, 3), "Over  $3000:");
    EXPECT_EQ(GraduatedRateText(Problem(3, 9000), 3), "10%");
    // The third level's amounts are held together by hard spaces.
    EXPECT_EQ(GraduatedCommissionExplanation(Problem(1, 4230, 1)).opening[6],
              "The third level covers sales above $3000.  His sales at this level were\xFF$1230\xFF($4230\xFF-\xFF$3000).");
    EXPECT_EQ(Problem(1, 4000, 1, 1, 6).Product(), "furniture");
}

TEST(GraduatedCommissionTest, PinnedSeedsGiveTheirQuestions)
{
    // The expected texts stop partway through the sentence, and the closing true goes with that.
    // The four amounts are still given in full, the right one first.
    ExpectPinnedWording(GraduatedCommissionGenerator{}, GraduatedCommissionProblemText, {
        {0, "Bill Bradley sells computers.  He receives a graduated commission of 6%", {"$709.00", "$679.00", "$689.00", "$699.00"}},
        {100, "Todd Pell sells hardware.  He receives a graduated commission of 4%", {"$344.80", "$334.80", "$354.80", "$364.80"}},
        {32766, "Bill Tischer sells lumber.  He receives a graduated commission of 5%", {"$366.00", "$346.00", "$356.00", "$376.00"}},
    }, true);
}

TEST(GraduatedCommissionTest, EverySeedShowsTheRightTotal)
{
    SweepAllSeeds(GraduatedCommissionGenerator{},
                  [](const GraduatedCommissionQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const GraduatedCommissionProblem& p = q.problem;
        // The schedules written out again: rate% of each block, and of the rest.
        static constexpr int kRates[3][3] = {{4, 6, 8}, {5, 7, 9}, {6, 8, 10}};
        static constexpr int kBlocks[3][2] = {{1000, 2000}, {2000, 2000}, {3000, 5000}};
        // Schedules count from 1 and the arrays from 0.
        const int s = p.Schedule - 1;
        const std::int64_t sales = p.Sales.wholeDollars();
        const std::int64_t over = sales - kBlocks[s][0] - kBlocks[s][1];
        // Whole dollars times a whole percent are already cents, so nothing is divided or rounded:
        // 1230 x 8 = 9840, or $98.40.
        const std::int64_t cents = kBlocks[s][0] * kRates[s][0] + kBlocks[s][1] * kRates[s][1] + over * kRates[s][2];
        // The third level must hold $1000 to $2500, so each question reaches all three rates.
        // Sales in steps of $10 keep the amounts at whole cents.
        if (over < 1000 || over > 2500 || sales % 10 != 0)
            f.add(seed, "the sales are out of range: ", sales);
        CheckRightBox(b, MoneyText(cents), seed, f);
        // From row 4, above the table's heading at row 12.
        if (WrappedRows(GraduatedCommissionProblemText(p), 38) > 8)
            f.add(seed, "the problem text runs into the choices");
        const GraduatedCommissionComments c = GraduatedCommissionExplanation(p);
        for (const Text& t : c.opening)
            CheckComment(t, seed, f);
        for (const auto& level : c.level)
            for (const Text& t : level)
                CheckComment(t, seed, f);
        for (const Text& t : c.closing)
            CheckComment(t, seed, f);
        // The full stop is part of the search, so the total has to end a sentence rather than
        // merely appear inside one.
        if (c.closing[1].find(MoneyText(cents) + ".") == Text::npos)
            f.add(seed, "the explanation ends on another total: ", c.closing[1]);
        // The calculation row "$1230 x 8% = $98.40" from column 10.
        for (int level = 1; level <= 3; ++level) {
            // The two 3s are the separators " x " and " = ". For "$1230 x 8% = $98.40" the width
            // is 5 + 3 + 2 + 3 + 6 = 19, which from column 10 ends at column 28 of 40.
            const int width = static_cast<int>(FormatDollarsNoCents(p.LevelSales(level)).size() + 3 +
                                               GraduatedRateText(p, level).size() + 3 +
                                               FormatDollars(p.LevelCommission(level)).size());
            if (10 + width - 1 > 40)
                f.add(seed, "the calculation of level ", level, " leaves the grid");
        }
    });
}

}  // namespace
}  // namespace corvanta::unit4
