/*
 * Checks the group insurance problem from its drawn numbers through to the finished explanation.
 * The sweep recomputes each answer in whole cents and holds the choices and the explanation's
 * texts against it. Fixed problems then pin the wording, the rounding and the dropped cents, and
 * pinned seeds hold the generator to its draws. The last test plays the worked example and reads
 * the panel at several pauses, at column positions the sweep also checks. Tests that draw problems
 * from a seed call resetForTest first.
 */
#include "lessons/unit5/Group_Insurance_lesson.h"
#include "lessons/unit5/Group_Insurance.h"
#include "tax_worked_example.h"
#include "problems/unit5_sweep.h"
#include "../../support/test_support.h"
#include "lesson_window/number_format.h"

#include <map>

using namespace corvanta;
using namespace corvanta::unit5;
using namespace corvanta::unit5::sweep;

TEST(GroupInsuranceSweep, EverySeedSharesTheEmployeesPartAmongThePayPeriodsExactly)
{
    resetForTest();
    int none = 0;
    std::map<int, int> periods;
    // A failed check is added to the findings and the callback carries on, so one seed can report
    // several mismatches.
    SweepAllSeeds(GroupInsuranceGenerator{}, [&](const GroupInsuranceQuestion& q, const ShownBoxes& b, int seed,
                                                 Findings& f) {
        const GroupInsuranceProblem& p = q.problem;
        if (p.AnnualCost < 1000 || p.AnnualCost > 2999 || p.EmployerPercent < 50 || p.EmployerPercent > 79)
            f.add(seed, "values out of range");
        ++periods[p.PayPeriods];
        // The employee's share in cents, at most $999, then shared half up.
        const Cents share = static_cast<Cents>(p.AnnualCost) * (100 - p.EmployerPercent);
        // The lower bound follows from the ranges above: 1000 x 21 = 21000 cents. The upper one
        // does not, since 2999 x 50 would be 149950, so the generator itself has to keep such
        // pairs out. Between the bounds the amount takes seven characters, $210.00 to $999.00,
        // which the fixed width of the division line depends on.
        if (share > 99900 || share < 21000)
            f.add(seed, "employee cost ", share, " cents");
        // Adding half the divisor before the integer division rounds half up: 50050 cents over 52
        // periods give (100100 + 52) / 104 = 963, where 50050 / 52 would cut 962.5 down to 962.
        const Cents answer = (2 * share + p.PayPeriods) / (2 * p.PayPeriods);
        none += q.choices.CorrectChoice == 5;
        CheckMoneyBoxes(q.choices, b, answer, seed, f);
        Cents shown = 0;
        // Compared as parsed cents, not as text, because the explanation drops the cents of a
        // whole-dollar deduction: $24 has to match an answer of 2400.
        if (!ParseMoney(GroupDeductionText(p), shown) || shown != answer)
            f.add(seed, "the explanation's deduction ", GroupDeductionText(p), " expected ", MoneyText(answer));
        // The employee's cost keeps its cents even at whole dollars, so here the texts can be
        // compared directly.
        if (GroupEmployeeCostText(p) != MoneyText(share))
            f.add(seed, "the explanation's employee cost ", GroupEmployeeCostText(p));
        for (const Text& line : {GroupCostLine(p), GroupEmployerLine(p), GroupPayPeriodsLine(p),
                                 GroupPercentQuestionLine(p)})
            CheckLine(line, 1, seed, f);
        CheckLine("= " + GroupDeductionText(p), 16, seed, f);
        // Two characters of "= ", seven of the amount and three around the sign put "Pay Periods"
        // at offset 12, which is column 28 when the line starts at column 16.
        CheckLine(GroupDivisionLine(p), 16, seed, f);
        for (const Text& c : {GroupEmployeePercentComment(p), GroupMultiplyComment(p), GroupEmployeeCostComment(p),
                              GroupAnswerComment(p)})
            CheckComment(c, seed, f);
        // The cells the explanation carries: the cost in columns 27 to 31 of
        // row 7, the pay periods in columns 1 and 2 of row 9, the employee's
        // percent in columns 14 to 16 of row 11 (three wide), its decimal in
        // three columns at most, and "Pay Periods" in columns 28 to 38.
        if (GroupCostLine(p).find('$') != 26 || GroupCostLine(p).size() != 32 ||
            GroupPayPeriodsLine(p).find(' ') != 2 || GroupPercentQuestionLine(p).find('?') != 13 ||
            GroupEmployeePercentText(p).size() != 3 || GroupEmployeeFractionText(p).size() > 3 ||
            GroupDivisionLine(p).size() != 23)
            f.add(seed, "a carried cell is out of place: ", GroupCostLine(p), " ", GroupDivisionLine(p));
    });
    // Choice 5 is right in roughly one problem in ten. The wide limits leave room for chance but
    // catch a generator that rarely or too often picks it.
    EXPECT_GT(none, 2800);
    EXPECT_LT(none, 3800);
    ASSERT_EQ(periods.size(), 4u);
    // Four equally likely counts over 32768 seeds give 8192 each.
    for (const auto& [n, count] : periods)
        EXPECT_NEAR(count, 8192, 500) << n << " pay periods";
}

TEST(GroupInsurance, WorkedAmountsOfTheExplanation)
{
    GroupInsuranceProblem p{1234, 65, 26};
    EXPECT_EQ(GroupCostLine(p), "Annual cost of insurance: $1234.");
    EXPECT_EQ(GroupEmployerLine(p), "Employer pays 65%.");
    EXPECT_EQ(GroupPayPeriodsLine(p), "26 pay periods.");
    EXPECT_EQ(GroupEmployeePercentComment(p),
              "We know that the employer pays 65% of the insurance cost, so to find the percent of insurance cost "
              "that the employee pays, we subtract 65 from 100.");
    EXPECT_EQ(GroupPercentQuestionLine(p), "100% - 65% = ?");
    EXPECT_EQ(GroupEmployeePercentText(p), "35%");
    EXPECT_EQ(GroupMultiplyComment(p), "To find the annual employee cost, let's multiply the annual cost by 35%.");
    EXPECT_EQ(GroupEmployeeFractionText(p), ".35");
    // 1234 x .35 = 431.9: cents shown.
    EXPECT_EQ(GroupEmployeeCostText(p), "$431.90");
    EXPECT_EQ(GroupDivisionLine(p), "= $431.90 \x86 Pay Periods");
    // 431.90 / 26 = 16.6115...
    EXPECT_EQ(GroupDeductionText(p), "$16.61");
    EXPECT_EQ(GroupAnswerComment(p),
              "This is our final answer.  $16.61 will be deducted each pay period for group insurance.");
}

TEST(GroupInsurance, HalfSharesAndWholeDollarDeductions)
{
    // An employee share of 50%: the decimal is .5; $1248 / 2 / 26 = $24,
    // shown as $24 in the explanation and $24.00 in its answer box.
    const GroupInsuranceProblem half{1248, 50, 26};
    EXPECT_EQ(GroupEmployeePercentText(half), "50%");
    EXPECT_EQ(GroupEmployeeFractionText(half), ".5");
    EXPECT_EQ(GroupDeductionText(half), "$24");
    EXPECT_EQ(FormatDollars(half.DeductionPerPeriod()), "$24.00");
    // The dearest share kept is $999.00 (2775 x 36%): 0.36 x 2775 is
    // 998.9999999999999 in binary floating point, exactly 999 here.
    const GroupInsuranceProblem dearest{2775, 64, 12};
    EXPECT_EQ(GroupEmployeeCostText(dearest), "$999.00");
    EXPECT_EQ(GroupCostLine(GroupInsuranceProblem{2999, 79, 52}), "Annual cost of insurance: $2999.");
    // $999.00 / 12 = 83.25; $650.00 / 52 = 12.5 shows its cents; $500.50 /
    // 52 = 9.625, a half cent, rounds up.
    EXPECT_EQ(GroupDeductionText(dearest), "$83.25");
    EXPECT_EQ(GroupDeductionText(GroupInsuranceProblem{1300, 50, 52}), "$12.50");
    EXPECT_EQ(GroupDeductionText(GroupInsuranceProblem{1001, 50, 52}), "$9.63");
}

TEST(GroupInsurance, PinnedQuestions)
{
    resetForTest();
    // Each string lists the five choice amounts followed by the number after the bar. Changing the
    // order or number of random draws changes these strings even if every problem stays valid.
    lessons::sweep::ExpectPinnedQuestions(GroupInsuranceGenerator{}, 
        {{0, "$33.79;$25.73;$27.85;$37.21;$41.31|1"}, {1, "$41.09;$49.10;$43.97;$47.43;$41.92|1"}, {4321, "$25.93;$22.60;$31.99;$19.83;$26.48|1"}, {32766, "$80.71;$89.18;$66.15;$85.32;$99.40|1"}});
}

namespace {

using namespace corvanta::unit5::examples;

TEST_F(TaxWorkedExampleTest, GroupInsuranceTakesTheEmployeesPercentAndSharesIt)
{
    const auto views = RunExample<GroupInsuranceLesson>(kGroupInsuranceTitle, GroupInsuranceProblem{1234, 65, 26});
    // An ASSERT, because front() and back() below need a list that is not empty.
    ASSERT_EQ(views.size(), 20u);
    EXPECT_TRUE(ReadsAll(views.front().panel, {{7, 1, "Annual cost of insurance: $1234."},
                                               {8, 1, "Employer pays 65%."},
                                               {9, 1, "26 pay periods."}}));

    const PauseView& percent = FirstAt(views, "To find the annual employee cost, let's multiply the annual cost by 35%.");
    EXPECT_EQ(PanelText(percent.panel, 11, 1, 16), "100% - 65% = 35%");
    // The cost and the decimal carried into the formula, the product below.
    const PauseView& product = FirstAt(views, "So the annual employee cost for group insurance is $431.90.");
    // The problem keeps its amounts while copies travel.
    EXPECT_TRUE(ReadsAll(product.panel, {{12, 15, "= $431.90"}, {14, 1, Text(40, ' ')}, {7, 27, "$1234"}}));

    const PauseView& last = views.back();
    // The expected sentence has one space after "answer." where GroupAnswerComment gives two, so
    // plain equality with that text would not do here.
    EXPECT_PRED2(SameComment, last.comment,
                 "This is our final answer. $16.61 will be deducted each pay period for group insurance.");
    // The 26 sits centred in eleven cells, the width of the "Pay Periods" it replaces, while the
    // original in row 9 stays where it was.
    EXPECT_TRUE(ReadsAll(last.panel, {{15, 16, "= $431.90"}, {15, 28, "    26     "}, {9, 1, "26"}, {17, 16, "= "}}));
    EXPECT_TRUE(CellHasColour(last.panel, 17, 18, kCyan));
}

}  // namespace
