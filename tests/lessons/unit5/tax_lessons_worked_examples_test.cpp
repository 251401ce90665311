// The worked examples of Federal Income Tax, Social Security Tax and State
// Income Tax pinned by what the lesson panel, the table canvas and the
// comment box show at their pauses: each lesson runs from the menu into its
// examples with the problem fixed.
#include "tax_worked_example.h"
#include "problems/unit5_sweep.h"

#include "lessons/unit5/Federal_Income_Tax_lesson.h"
#include "lessons/unit5/Social_Security_Tax_lesson.h"
#include "lessons/unit5/State_Income_Tax_lesson.h"
#include "lessons/unit5/tax_table_drawing.h"

#include <cmath>

using namespace corvanta;
using namespace corvanta::unit5;
using namespace corvanta::lessons::drive;
using namespace corvanta::lessons::reader;
using namespace corvanta::unit5::examples;

namespace {

// $250.00 lies on a range boundary: in the row that starts at 250.
FederalProblem BoundaryPay()
{
    FederalProblem p;
    p.WeeklyGrossPay = Money::FromCents(25000);
    p.Allowances = 2;
    // Rows count from 0: 230 + 2 * 10 = 250, so row 2 is 250-260. A pay of exactly $250.00 must
    // not fall in row 1, which ends there.
    p.WageRow = 2;
    p.Married = false;
    p.MaritalWord = "is not";
    p.FirstName = "Mary";
    p.QuestionText = "Mary's gross pay for the week is $250.00.  She is not married and claims 2 allowances.  What "
                     "amount will be withheld from Mary's pay for federal income tax?";
    p.Table.TableTitle = kSingleTableTitle;
    p.Table.FirstWageFrom = 230;
    p.Table.WageStep = 10;
    p.Table.RowCount = 5;
    // Indexed by wage row, then by allowances from 0. Row 2, column 2 holds 24, the $24.00 that
    // the closing comment has to name; changing this cell or WageRow changes that text. Six rows
    // are filled although RowCount is 5.
    p.Table.Amount = {{{33, 26, 20, 16, 10},
                       {35, 27, 22, 17, 11},
                       {36, 29, 24, 19, 12},
                       {38, 31, 25, 20, 14},
                       {39, 33, 27, 21, 16},
                       {41, 34, 28, 23, 17}}};
    return p;
}

TEST_F(TaxWorkedExampleTest, FederalReadsTheBoundaryPayFromTheRowThatStartsThere)
{
    const auto views = RunExample<FederalIncomeTaxLesson>(kFederalTitle, BoundaryPay());
    // ASSERT, not EXPECT: the fixed indexes 6 and 10 below are only valid with this many pauses,
    // and a pause added to the lesson shifts them.
    ASSERT_EQ(views.size(), 12u);
    // The numbers are row, first column and length; the text is exactly 32 characters long.
    EXPECT_EQ(PanelText(views.front().panel, 4, 1, 32), "Mary's gross pay for the week is");
    EXPECT_FALSE(views.front().canvasShown);

    const PauseView& given = At(views, "To solve this problem we will need to use a federal income tax table.");
    EXPECT_TRUE(ReadsAll(given.panel, {{12, 2, "Gross Pay = $250.00"}, {12, 26, "Allowances = 2"}}));
    // The returned view is dropped; the call is there to look the pause up by its comment.
    At(views, "Since Mary is not married, we will use the table titled: SINGLE Persons- WEEKLY Payroll Period.");

    // The line slid up over the question; the table from row 6.
    const PauseView& table = views[6];
    EXPECT_EQ(PanelText(table.panel, 4, 2, 19), "Gross Pay = $250.00");
    // Row 12 is included because the two given values stood there at the earlier pause.
    for (double row = 5; row <= 12; ++row)
        EXPECT_EQ(PanelText(table.panel, row, 1, 40), Text(40, ' ')) << row;
    EXPECT_TRUE(table.canvasShown);
    // Text rows are 25 pixels high, so the canvas starts 4 * 25 + 5 = 105 pixels below the panel's
    // top.
    EXPECT_EQ(table.canvasGeometry.top(), PanelOrigin().y() + 4 * 25 + 5);

    At(views, "First, let's look under the heading \"Wages\" and find the row with the correct range.");
    At(views, "Next, let's find the column for 2 allowances.");

    // The mark stands left of the amount in row 250-260, column 2.
    const PauseView& marked = views[10];
    // Pixels per table unit: the canvas is 624 by 275 pixels for 40 units across and 13.5 down. A
    // resized canvas needs new numbers here.
    const double unitY = 275.0 / 13.5, unitX = 624.0 / 40;
    int red = 0, redElsewhere = 0;
    for (int y = 0; y < marked.canvas.height(); ++y)
        for (int x = 0; x < marked.canvas.width(); ++x)
            if (fromRgb(marked.canvas.pixel(x, y)) == kRed) {
                // The y scale starts at 0.5, hence the offset. Pixel (400, 190) gives ux 25.6 and
                // uy 9.8, inside the marked cell; row 2 spans 9.5 to 10.5 because row 0 starts at
                // 7.5. The conditional picks which counter is raised.
                const double ux = x / unitX, uy = 0.5 + y / unitY;
                (ux >= 25.5 && ux < 27.5 && uy >= 9.5 && uy < 10.5 ? red : redElsewhere) += 1;
            }
    EXPECT_GT(red, 4);
    // Catches a mark in the wrong row or column, or a second one left behind.
    EXPECT_EQ(redElsewhere, 0);
    EXPECT_PRED2(SameComment, views.back().comment,
              "So the federal income tax is $24.00. This is the amount that will be withheld from Mary's check.");
}

TEST_F(TaxWorkedExampleTest, SocialSecurityTakesSixPointTwoPercentOfThePay)
{
    // Gross pay 1050, then earnings to date 9999, which is below the 106,800 limit, so the whole
    // pay is taxed: 1050 * 0.062 = 65.10.
    const auto views = RunExample<SocialSecurityTaxLesson>(kSocialSecurityTitle, SocialSecurityProblem{1050, 9999});
    ASSERT_EQ(views.size(), 14u);
    EXPECT_TRUE(
        ReadsAll(views.front().panel, {{8, 1, "Monthly Gross Pay: $1050."}, {9, 1, "Earnings to date: $9999. "}}));
    At(views, "Because the earnings to date are $9999, which is less than $106,800, we can go ahead and calculate "
              "the social security tax withheld.");
    EXPECT_EQ(PanelText(views[6].panel, 12, 28, 8), "  6.20% ");
    const PauseView& lifted = At(views, "We are given the gross pay in the problem.");
    // The rate shown as 6.20% now stands in the equation as the decimal .062, and row 10 has been
    // cleared.
    EXPECT_TRUE(ReadsAll(lifted.panel,
                         {{12, 1, "Tax Withheld ="}, {12, 16, "  $1050  "}, {12, 30, ".062"}, {10, 1, Text(40, ' ')}}));
    EXPECT_EQ(PanelText(views.back().panel, 14, 1, 21), "Tax Withheld = $65.10");
    EXPECT_PRED2(SameComment, views.back().comment,
              "This is our final answer. The social security tax withheld is $65.10.");
}


TEST_F(TaxWorkedExampleTest, StateTaxIsTheRateOfTheWagesLessTheExemptions)
{
    // Married gives 2400 and three dependents 3 * 600 = 1800, together 4200. Taxable wages are
    // 25,123 - 4200 = 20,923, and 5% of that is 1,046.15.
    const auto views = RunExample<StateIncomeTaxLesson>(kStateTitle, sweep::MarriedWithThreeDependents());
    ASSERT_EQ(views.size(), 33u);
    EXPECT_TRUE(ReadsAll(views.front().panel, {{7, 1, "Gross pay: $25,123."},
                                               {8, 1, "Married, 3 dependents."},
                                               {9, 1, "State income tax rate: 5%."}}));

    const PauseView& table = At(views, "To find the exemptions, we must look at an appropriate table.");
    EXPECT_EQ(PanelText(table.panel, 11, 1, 38), "Taxable Wages =  $25,123  - Exemptions");
    At(views, "The exemption for a married person is $2400.");
    EXPECT_EQ(At(views, "The exemption for each dependent is $600.").canvasGeometry.top(),
              PanelOrigin().y() + 10 * 25 + 5);
    At(views, "Since there are 3 dependents, the exemption for all dependents is $600 ? 3, or $1800.");
    At(views, "Now we can plug this value for exemptions into our equation to calculate the taxable wages.");
    const PauseView& plugged = views[20];
    // The padded amount is 11 characters wide, so it covers columns 28 to 38 and leaves nothing of
    // the word Exemptions that ended at column 38.
    EXPECT_TRUE(
        ReadsAll(plugged.panel, {{11, 18, "$25,123"}, {11, 28, "   $4200   "}, {14, 1, "Exemptions = $4200"}}));

    const PauseView& last = views.back();
    EXPECT_PRED2(SameComment, last.comment, "This is our final answer.");
    EXPECT_TRUE(ReadsAll(last.panel,
                         {{12, 19, "$20,923"}, {12, 34, ".05 "}, {14, 14, "= $1,046.15"}, {16, 1, Text(40, ' ')}}));
}

}  // namespace
