// The worked examples of the unit 4 lessons pinned by what the lesson panel
// and the wiper box show at their pauses: each lesson runs from the menu into
// its examples with the problem fixed.
#include "../../support/worked_example_reader.h"

#include "lessons/unit4/Commission_lesson.h"
#include "lessons/unit4/Graduated_Commission_lesson.h"
#include "lessons/unit4/Piecework_lesson.h"
#include "lessons/unit4/Salary_lesson.h"

using namespace corvanta;
using namespace corvanta::unit4;
using namespace corvanta::lessons::drive;
using namespace corvanta::lessons::reader;

namespace {

using WorkedExampleTest = WorkedExamplesOfUnit<4>;

TEST_F(WorkedExampleTest, SalaryTimesTheWeeksOfAYear)
{
    const SalaryProblem p{.Kind = 1, .Period = 1, .WorkerRow = 1, .JobRow = 1, .Given = Money::FromDollars(280),
                          .Answer = Money::FromDollars(14560)};
    const auto views = RunExample<SalaryLesson>(kSalaryTitle, p, QStringLiteral("salary_worked_annual"));
    ASSERT_FALSE(views.empty());
    const PauseView& formula = At(views, "Let's bring this formula down so we can work with it.");
    EXPECT_EQ(PanelText(formula.panel, 12, 1, 29), "Annual Salary = Weekly Salary");
    EXPECT_EQ(PanelText(formula.panel, 14, 1, 29), "Annual Salary = Weekly Salary");
    const PauseView& last = At(views, "Jerry's annual salary is $14,560.");
    EXPECT_EQ(PanelText(last.panel, 14, 1, 24), "Annual Salary = $14,560 ");
    EXPECT_EQ(PanelText(last.panel, 12, 33, 2), "52");
}

TEST_F(WorkedExampleTest, SalaryPerMonthKeepsItsCents)
{
    const SalaryProblem p{.Kind = 2, .Period = 4, .WorkerRow = 2, .JobRow = 1, .Given = Money::FromDollars(15030),
                          .Answer = Money::FromCents(125250)};
    const auto views = RunExample<SalaryLesson>(kSalaryTitle, p, QStringLiteral("salary_worked_monthly"));
    ASSERT_FALSE(views.empty());
    const PauseView& formula = At(views, "Let's bring this formula down so we can work with it.");
    EXPECT_EQ(PanelText(formula.panel, 9, 22, 13), "Annual Salary");
    EXPECT_EQ(PanelText(formula.panel, 10, 5, 16), "Monthly Salary =");
    EXPECT_EQ(PanelText(formula.panel, 16, 27, 2), "12");
    const PauseView& last = At(views, "Susan's monthly salary is $1252.50.");
    EXPECT_EQ(PanelText(last.panel, 15, 5, 26), "Monthly Salary = $1252.50 ");
}

TEST_F(WorkedExampleTest, CommissionBelowTheMinimumPaysTheMinimum)
{
    // 6.25% of $4200 is $262.50; the minimum is $275.
    CommissionProblem p{.Kind = 2, .RateQuarters = 25, .Sales = Money::FromDollars(4200),
                        .Commission = Money::FromCents(26250), .Salary = Money::FromDollars(275),
                        .Answer = Money::FromDollars(275), .WorkerRow = 1, .SurnameRow = 1, .ProductRow = 1};
    const auto views = RunExample<CommissionLesson>(kCommissionTitle, p, QStringLiteral("commission_worked_minimum"));
    ASSERT_FALSE(views.empty());
    At(views, "Jerry Pell's weekly salary is $275.00.");
    // Sales and rate substituted into the copy of the formula.
    const PauseView& rate =
        At(views, "Let's substitute Jerry Pell's total sales and commission rate into the formula.");
    EXPECT_EQ(PanelText(rate.panel, 14, 16, 5), "$4200");
    EXPECT_EQ(PanelText(rate.panel, 14, 30, 6), "0.0625");
    const PauseView& boxed = At(views, "Jerry Pell's gross pay is $275.00.");
    EXPECT_EQ(PanelText(boxed.panel, 10, 1, 11), "Gross Pay =");
    EXPECT_EQ(PanelText(boxed.panel, 10, 13, 7), "$275.00");
    EXPECT_EQ(PanelText(boxed.panel, 10, 21, 10), "or $262.50");
    // The yellow box goes around the salary, not the commission.
    EXPECT_TRUE(CellHasColour(boxed.panel, 10, 12.5, kYellow));
    EXPECT_FALSE(CellHasColour(boxed.panel, 10, 23.5, kYellow));
}

TEST_F(WorkedExampleTest, GraduatedCommissionFillsItsTable)
{
    GraduatedCommissionProblem p{.Schedule = 1, .Sales = Money::FromDollars(4230), .Total = Money::FromCents(25840),
                                 .WorkerRow = 5, .SurnameRow = 4, .ProductRow = 3};
    const auto views = RunExample<GraduatedCommissionLesson>(kGraduatedCommissionTitle, p, QStringLiteral("graduated_commission_worked"));
    ASSERT_FALSE(views.empty());
    At(views, "The third level covers sales above $3000.  Her sales at this level were $1230 ($4230 - $3000).");
    const PauseView& third = At(views, "Let's calculate the commission and fill in the amount in the table.");
    EXPECT_EQ(PanelText(third.panel, 18, 10, 5), "$1230");
    EXPECT_EQ(PanelText(third.panel, 18, 18, 11), "8% = $98.40");
    const PauseView& last = At(views, "This is our final answer.  Ann's total commission is $258.40.");
    EXPECT_EQ(PanelText(last.panel, 14, 2, 39), "First $1000:4%     $1000         $40.00");
    EXPECT_EQ(PanelText(last.panel, 16, 2, 39), "Over  $3000:8%     $1230         $98.40");
    EXPECT_EQ(PanelText(last.panel, 18, 34, 7), "$258.40");
    EXPECT_EQ(PanelText(last.panel, 18, 1, 30), Text(30, ' '));
}

TEST_F(WorkedExampleTest, PieceworkOfTheSmallestTotal)
{
    const PieceworkProblem p{.Job = 4, .RateQuarters = 5, .Count = 75, .WorkerRow = 4, .SurnameRow = 1};
    const auto views = RunExample<PieceworkLesson>(kPieceworkTitle, p, QStringLiteral("piecework_worked"));
    ASSERT_FALSE(views.empty());
    const PauseView& substituted = At(views, "Susan plated 75 items.  Her rate of pay is $1.25 per item.");
    EXPECT_EQ(PanelText(substituted.panel, 13, 16, 5), "$1.25");
    EXPECT_EQ(PanelText(substituted.panel, 13, 32, 2), "75");
    const PauseView& last = At(views, "Susan Pell's total pay was $93.75.");
    EXPECT_EQ(PanelText(last.panel, 13, 1, 19), "Total Pay = $93.75 ");
}

}  // namespace
