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

// Each case fixes a problem, then reads the panel at two pauses found by their comment: when the
// formula has come down and when the answer is stated. A PanelRead is a row, a starting column and
// the text expected there.
TEST_F(WorkedExampleTest, SalaryBringsItsFormulaDownAndWorksItOut)
{
    struct Case {
        SalaryProblem problem;
        const char* picture;
        std::vector<PanelRead> formula;  // at "Let's bring this formula down ..."
        const char* lastComment;
        std::vector<PanelRead> last;
    };
    // The answers are written out by hand, so they must agree with the other fields: 280 x 52 =
    // 14560, and 15030 / 12 = 1252.50, which needs FromCents. The blank after each final amount is
    // part of the expected text, so the cell behind the answer has to be empty too.
    const Case cases[] = {
        // The weekly salary times the weeks of a year.
        {{.Kind = 1, .Period = 1, .WorkerRow = 1, .JobRow = 1, .Given = Money::FromDollars(280),
          .Answer = Money::FromDollars(14560)},
         "salary_worked_annual",
         {{12, 1, "Annual Salary = Weekly Salary"}, {14, 1, "Annual Salary = Weekly Salary"}},
         "Jerry's annual salary is $14,560.",
         {{14, 1, "Annual Salary = $14,560 "}, {12, 33, "52"}}},
        // The salary per month keeps its cents.
        {{.Kind = 2, .Period = 4, .WorkerRow = 2, .JobRow = 1, .Given = Money::FromDollars(15030),
          .Answer = Money::FromCents(125250)},
         "salary_worked_monthly",
         {{9, 22, "Annual Salary"}, {10, 5, "Monthly Salary ="}, {16, 27, "12"}},
         "Susan's monthly salary is $1252.50.",
         {{15, 5, "Monthly Salary = $1252.50 "}}},
    };
    for (const Case& c : cases) {
        const auto views = RunExample<SalaryLesson>(kSalaryTitle, c.problem, QString::fromLatin1(c.picture));
        // Stops the whole test, remaining cases included, since the lookups below need recorded
        // pauses.
        ASSERT_FALSE(views.empty()) << c.picture;
        EXPECT_TRUE(ReadsAll(At(views, "Let's bring this formula down so we can work with it.").panel, c.formula))
            << c.picture;
        EXPECT_TRUE(ReadsAll(At(views, c.lastComment).panel, c.last)) << c.picture;
    }
}

TEST_F(WorkedExampleTest, CommissionBelowTheMinimumPaysTheMinimum)
{
    // 6.25% of $4200 is $262.50; the minimum is $275.
    CommissionProblem p{.Kind = 2, .RateQuarters = 25, .Sales = Money::FromDollars(4200),
                        .Commission = Money::FromCents(26250), .Salary = Money::FromDollars(275),
                        .Answer = Money::FromDollars(275), .WorkerRow = 1, .SurnameRow = 1, .ProductRow = 1};
    const auto views = RunExample<CommissionLesson>(kCommissionTitle, p, QStringLiteral("commission_worked_minimum"));
    ASSERT_FALSE(views.empty());
    // Looked up for its comment alone; nothing on the panel is read at this pause.
    At(views, "Jerry Pell's weekly salary is $275.00.");
    // Sales and rate substituted into the copy of the formula.
    const PauseView& rate =
        At(views, "Let's substitute Jerry Pell's total sales and commission rate into the formula.");
    // RateQuarters counts quarters of a percent: 25 of them are 6.25%, which the formula shows as
    // 0.0625.
    EXPECT_TRUE(ReadsAll(rate.panel, {{14, 16, "$4200"}, {14, 30, "0.0625"}}));
    const PauseView& boxed = At(views, "Jerry Pell's gross pay is $275.00.");
    EXPECT_TRUE(ReadsAll(boxed.panel, {{10, 1, "Gross Pay ="}, {10, 13, "$275.00"}, {10, 21, "or $262.50"}}));
    // The yellow box goes around the salary, not the commission.
    EXPECT_TRUE(CellHasColour(boxed.panel, 10, 12.5, kYellow));
    // Both probes lie half a column left of a dollar sign, where a box's left edge would run:
    // $275.00 starts in column 13, and in "or $262.50" from column 21 the sign falls in column 24.
    EXPECT_FALSE(CellHasColour(boxed.panel, 10, 23.5, kYellow));
}

TEST_F(WorkedExampleTest, GraduatedCommissionFillsItsTable)
{
    // Total has to match the schedule: $40.00 on the first $1000, $98.40 on the $1230 above $3000,
    // and $120.00 for the level between make $258.40.
    GraduatedCommissionProblem p{.Schedule = 1, .Sales = Money::FromDollars(4230), .Total = Money::FromCents(25840),
                                 .WorkerRow = 5, .SurnameRow = 4, .ProductRow = 3};
    const auto views = RunExample<GraduatedCommissionLesson>(kGraduatedCommissionTitle, p, QStringLiteral("graduated_commission_worked"));
    ASSERT_FALSE(views.empty());
    At(views, "The third level covers sales above $3000.  Her sales at this level were $1230 ($4230 - $3000).");
    const PauseView& third = At(views, "Let's calculate the commission and fill in the amount in the table.");
    // Row 18 holds the working for the third level here. By the last pause that level reads in row
    // 16, and row 18 is blank up to column 30 with the total at its right.
    EXPECT_TRUE(ReadsAll(third.panel, {{18, 10, "$1230"}, {18, 18, "8% = $98.40"}}));
    const PauseView& last = At(views, "This is our final answer.  Ann's total commission is $258.40.");
    // The amounts end together on column 40: $40.00 and $98.40 start in column 35, the longer
    // $258.40 in 34.
    EXPECT_TRUE(ReadsAll(last.panel, {{14, 2, "First $1000:4%     $1000         $40.00"},
                                      {16, 2, "Over  $3000:8%     $1230         $98.40"},
                                      {18, 34, "$258.40"},
                                      {18, 1, Text(30, ' ')}}));
}

TEST_F(WorkedExampleTest, PieceworkOfTheSmallestTotal)
{
    // RateQuarters counts quarters of a dollar here, not of a percent: 5 is $1.25, and 75 x 1.25 =
    // 93.75. No total is set, so the lesson has to work it out. Worker rows differ between lessons
    // as well: Susan is row 4 here but row 2 in the salary case.
    const PieceworkProblem p{.Job = 4, .RateQuarters = 5, .Count = 75, .WorkerRow = 4, .SurnameRow = 1};
    const auto views = RunExample<PieceworkLesson>(kPieceworkTitle, p, QStringLiteral("piecework_worked"));
    ASSERT_FALSE(views.empty());
    const PauseView& substituted = At(views, "Susan plated 75 items.  Her rate of pay is $1.25 per item.");
    EXPECT_TRUE(ReadsAll(substituted.panel, {{13, 16, "$1.25"}, {13, 32, "75"}}));
    const PauseView& last = At(views, "Susan Pell's total pay was $93.75.");
    EXPECT_TRUE(Reads(last.panel, 13, 1, "Total Pay = $93.75 "));
}

}  // namespace
