#include "lessons/unit5/Graduated_State_Income_Tax_lesson.h"
#include "lessons/unit5/Graduated_State_Income_Tax.h"
#include "tax_worked_example.h"
#include "problems/unit5_sweep.h"
#include "../../support/test_support.h"
#include "lesson_window/number_format.h"

#include <map>

using namespace corvanta;
using namespace corvanta::unit5;
using namespace corvanta::unit5::sweep;

namespace {

// The rates as the lesson's draws make them: the first rate and the step in
// tenths of a percent.
GraduatedProblem Problem(int gross, int exemptions, int periods, int firstTenths, int stepTenths)
{
    GraduatedProblem p;
    p.GrossPay = gross;
    p.PersonalExemptions = exemptions;
    p.PayPeriods = periods;
    for (int i = 0; i < 4; ++i)
        p.RateTenths[static_cast<std::size_t>(i)] = firstTenths + i * stepTenths;
    return p;
}

// Cents of a quotient rounded half up (no quotient by 12 to 52 comes near
// the rule's threshold other than at an exact half).
Cents DividedHalfUp(Cents amount, int n) { return (2 * amount + n) / (2 * n); }

}  // namespace

TEST(GraduatedStateIncomeTaxSweep, EverySeedTaxesTheFourBracketsAndSharesTheSumExactly)
{
    resetForTest();
    int none = 0;
    std::map<int, int> periods;
    SweepAllSeeds(GraduatedGenerator{}, [&](const GraduatedQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const GraduatedProblem& p = q.problem;
        const int first = p.RateTenths[0], step = p.RateTenths[1] - p.RateTenths[0];
        if (p.GrossPay < 15000 || p.GrossPay > 39999 || p.PersonalExemptions < 1000 || p.PersonalExemptions > 3499 ||
            first < 10 || first > 29 || step < 10 || step > 19 || p.RateTenths[2] != first + 2 * step ||
            p.RateTenths[3] != first + 3 * step)
            f.add(seed, "values out of range");
        ++periods[p.PayPeriods];
        // The brackets by hand: $1000 and twice $2000 at whole-dollar taxes,
        // the rest above $5000 in mills rounded half up to cents.
        const int taxable = p.GrossPay - p.PersonalExemptions;
        const Cents mills = static_cast<Cents>(taxable - 5000) * p.RateTenths[3];
        const Cents annual =
            100 * p.RateTenths[0] + 200 * p.RateTenths[1] + 200 * p.RateTenths[2] + (mills + 5) / 10;
        const Cents answer = DividedHalfUp(annual, p.PayPeriods);
        if (taxable < 11501 || answer < 712 || answer > 26524)
            f.add(seed, "taxable wages ", taxable, ", answer ", answer);
        none += q.choices.CorrectChoice == 5;
        CheckMoneyBoxes(q.choices, b, answer, seed, f);
        // The explanation's amounts: its four taxes add up to its annual tax,
        // and its final amount is the judged one.
        Cents sum = 0, shown = 0;
        for (int i = 0; i < 4; ++i)
            sum += ParseMoney(BracketTaxText(p, i), shown) ? shown : -1000000;
        if (sum != annual || !ParseMoney(AnnualTaxText(p), shown) || shown != annual)
            f.add(seed, "the explanation's sum ", BracketSumLine(p), " = ", AnnualTaxText(p), " expected ", annual);
        if (!ParseMoney(PerPeriodText(p), shown) || shown != answer)
            f.add(seed, "the explanation's answer ", PerPeriodText(p), " expected ", MoneyText(answer));
        for (const Text& line : {GraduatedGrossPayLine(p), GraduatedExemptionsLine(p), GraduatedPayPeriodsLine(p),
                                 GraduatedTaxableWagesLine(p), BracketSumLine(p), PerPeriodLine(p)})
            CheckLine(line, 1, seed, f);
        for (int i = 0; i < 4; ++i) {
            CheckLine(BracketProductLine(p, i), 1, seed, f);
            CheckLine(BracketTaxLine(p, i), 1, seed, f);
            CheckComment(BracketRateComment(p, i), seed, f);
        }
        CheckComment(TopBracketWagesComment(p), seed, f);
        CheckComment(TopBracketRateComment(p), seed, f);
        // The rates fit the table's rate column: four characters at most.
        for (const Text& row : StateTaxTableLines(p))
            if (row.size() > 24 || HasNoiseDigits(row))
                f.add(seed, "table row ", row);
        // The sum line's moves: three-character taxes of the first two
        // brackets, three or four of the third (right 04, 08, 12 or 13).
        const std::size_t w0 = BracketTaxText(p, 0).size(), w1 = BracketTaxText(p, 1).size(),
                          w2 = BracketTaxText(p, 2).size();
        if (w0 != 3 || w1 != 3 || w2 < 3 || w2 > 4)
            f.add(seed, "sum line amounts ", BracketSumLine(p));
        // The pay carried from column 19 lands on "Gross Pay" (columns 17 to
        // 25), the exemptions from column 22 on "Exemptions" (29 to 38); the
        // annual tax stands over the fraction bar (columns 31 to 38).
        if (GraduatedGrossPayLine(p).find('$') != 18 || FormatWholeDollars(p.GrossPay).size() > 8 ||
            GraduatedExemptionsLine(p).find('$') != 21 || GraduatedExemptionsText(p).size() != 5 ||
            AnnualTaxText(p).size() > 8)
            f.add(seed, "a carried amount does not fit: ", GraduatedGrossPayLine(p), " ", AnnualTaxText(p));
    });
    EXPECT_GT(none, 2800);
    EXPECT_LT(none, 3800);
    ASSERT_EQ(periods.size(), 4u);
    for (const auto& [n, count] : periods)
        EXPECT_NEAR(count, 8192, 500) << n << " pay periods";
}

TEST(GraduatedStateIncomeTax, TheTableAndTheBracketsOfAWorkedProblem)
{
    // Pay $25,123 less $1234: taxable $23,889 at 2.4%, 3.9%, 5.4% and 6.9%.
    const GraduatedProblem p = Problem(25123, 1234, 26, 24, 15);
    EXPECT_EQ(GraduatedGrossPayLine(p), "Annual Gross Pay: $25,123.");
    EXPECT_EQ(GraduatedExemptionsLine(p), "Personal exemptions: $1234.");
    EXPECT_EQ(GraduatedPayPeriodsLine(p), "26 pay periods.");
    EXPECT_EQ(StateTaxTableLines(p), (std::array<Text, 4>{"First $1000         2.4%", "Next  $2000         3.9%",
                                                           "Next  $2000         5.4%", "Over  $5000         6.9%"}));
    EXPECT_EQ(GraduatedTaxableWagesLine(p), "Taxable Wages = $23,889");
    EXPECT_EQ(BracketRateComment(p, 0), "The first $1000 of our taxable wages will be taxed at a rate of 2.4%.");
    EXPECT_EQ(BracketRateComment(p, 2), "The next $2000 of our taxable wages will be taxed at a rate of 5.4%.");
    EXPECT_EQ(BracketRateComment(p, 3), "Any wages over $5000 will be taxed at a rate of 6.9%.");
    EXPECT_EQ(TopBracketWagesComment(p), "Since our taxable wages are $23,889, if we subtract $5000, we get $18,889.");
    EXPECT_EQ(TopBracketRateComment(p), "We will be taxed at a rate of 6.9% on this $18,889.");
    EXPECT_EQ(BracketProductLine(p, 0), "Tax Withheld = $1000 \x8D .024");
    EXPECT_EQ(BracketProductLine(p, 1), "Tax Withheld = $2000 \x8D .039");
    EXPECT_EQ(BracketProductLine(p, 3), "Tax Withheld = $18,889 \x8D .069");
    // 1000 x .024 is 24.000000000000004 in binary floating point: $24 here.
    EXPECT_EQ(BracketTaxLine(p, 0), "Tax Withheld = $24");
    EXPECT_EQ(BracketTaxLine(p, 1), "Tax Withheld = $78");
    EXPECT_EQ(BracketTaxLine(p, 2), "Tax Withheld = $108");
    // 18889 x .069 = 1303.341.
    EXPECT_EQ(BracketTaxLine(p, 3), "Tax Withheld = $1303.34");
    EXPECT_EQ(BracketSumLine(p), "Tax Withheld = $24+$78+$108+$1303.34");
    EXPECT_EQ(AnnualTaxText(p), "$1513.34");
    // 1513.34 / 26 = 58.2053...
    EXPECT_EQ(PerPeriodLine(p), "Tax Withheld per Pay Period = $58.21");
}

TEST(GraduatedStateIncomeTax, WholeRatesShowNoPointAndTheSmallestAndLargestAnswers)
{
    // The smallest: taxable 11501 at 1, 2, 3 and 4 percent over 52 periods.
    const GraduatedProblem low = Problem(15000, 3499, 52, 10, 10);
    EXPECT_EQ(StateTaxTableLines(low)[0], "First $1000         1%");
    EXPECT_EQ(BracketProductLine(low, 0), "Tax Withheld = $1000 \x8D .01");
    EXPECT_EQ(BracketTaxLine(low, 0), "Tax Withheld = $10");
    EXPECT_EQ(AnnualTaxText(low), "$370.04");
    EXPECT_EQ(PerPeriodText(low), "$7.12");
    // The largest: taxable 38999 at 2.9, 4.8, 6.7 and 8.6 percent over 12.
    const GraduatedProblem high = Problem(39999, 1000, 12, 29, 19);
    EXPECT_EQ(AnnualTaxText(high), "$3182.91");
    EXPECT_EQ(PerPeriodText(high), "$265.24");
    EXPECT_EQ(BracketSumLine(high), "Tax Withheld = $29+$96+$134+$2923.91");
    // A top bracket with whole dollars shows no cents, one with a dime two
    // decimals: 6501 x .04 = 260.04; 6510 x .05 = 325.50.
    EXPECT_EQ(BracketTaxText(low, 3), "$260.04");
    EXPECT_EQ(BracketTaxText(Problem(16510, 5000, 12, 20, 10), 3), "$325.50");
    EXPECT_EQ(BracketTaxText(Problem(16000, 5000, 12, 20, 10), 3), "$300");
}

TEST(GraduatedStateIncomeTax, PinnedQuestions)
{
    resetForTest();
    lessons::sweep::ExpectPinnedQuestions(GraduatedGenerator{}, 
        {{0, "$172.25;$209.98;$192.60;$179.24;$175.67|5"}, {1, "$123.40;$142.43;$125.90;$113.48;$132.18|1"}, {4321, "$77.50;$59.27;$79.13;$73.37;$61.67|1"}, {32766, "$132.64;$140.22;$163.36;$164.39;$119.56|1"}});
}

namespace {

using namespace corvanta::unit5::examples;

TEST_F(TaxWorkedExampleTest, GraduatedSumsTheBracketsColumnByColumnAndDividesByThePayPeriods)
{
    const auto views = RunExample<GraduatedStateIncomeTaxLesson>(kGraduatedTitle, Problem(25123, 1234, 26, 24, 15));
    ASSERT_EQ(views.size(), 54u);
    EXPECT_EQ(PanelText(views.front().panel, 7, 1, 26), "Annual Gross Pay: $25,123.");
    EXPECT_FALSE(views.front().canvasShown);

    // The pay and the exemptions carried into the formula.
    const PauseView& carried = views[6];
    EXPECT_EQ(PanelText(carried.panel, 11, 1, 27), "Taxable Wages =  $25,123  -");
    // The exemptions, printed a tenth of a row low, keep that offset over
    // "Exemptions" (columns 29 to 38): ink in columns 31 to 35 only.
    for (int col = 29; col <= 38; ++col)
        EXPECT_EQ(CellHasColour(carried.panel, 11, col, kWhite), col >= 31 && col <= 35) << col;
    EXPECT_EQ(PanelText(At(views, "Now that we know taxable wages, we need to look at a table that shows the "
                                  "graduated state income tax rates.").panel, 11, 1, 23),
              "Taxable Wages = $23,889");

    // The table over the problem, from row 6.
    const PauseView& first = At(views, "The first $1000 of our taxable wages will be taxed at a rate of 2.4%.");
    EXPECT_TRUE(first.canvasShown);
    EXPECT_EQ(first.canvasGeometry.top(), PanelOrigin().y() + 4 * 25 + 5);
    At(views, "Any wages over $5000 will be taxed at a rate of 6.9%.");
    At(views, "Since our taxable wages are $23,889, if we subtract $5000, we get $18,889.");

    // The four taxes on the sum line, joined by plus signs.
    const PauseView& sum = FirstAt(views, "Now we add these values to get our total annual tax withheld.");
    EXPECT_EQ(PanelText(sum.panel, 13, 1, 36), "Tax Withheld = $24+$78+$108+$1303.34");
    EXPECT_EQ(PanelText(sum.panel, 15, 1, 40), Text(40, ' '));
    EXPECT_FALSE(sum.canvasShown);

    const PauseView& last = views.back();
    EXPECT_PRED2(SameComment, last.comment, "This is our final answer.");
    EXPECT_EQ(PanelText(last.panel, 11, 1, 23), "Tax Withheld = $1513.34");
    EXPECT_EQ(PanelText(last.panel, 12, 1, 40), Text(40, ' '));
    EXPECT_EQ(PanelText(last.panel, 13, 31, 8), "$1513.34");
    EXPECT_EQ(PanelText(last.panel, 14, 1, 30), "Tax Withheld per Pay Period = ");
    EXPECT_EQ(PanelText(last.panel, 15, 34, 2), "26");
    EXPECT_EQ(PanelText(last.panel, 17, 1, 30), "Tax Withheld per Pay Period = ");
    EXPECT_TRUE(CellHasColour(last.panel, 17, 31, kCyan));
}

}  // namespace

namespace {

// The first row (2 to 24) whose text from column 1 reads `text`; 0 for none.
int RowWith(const QImage& panel, const Text& text)
{
    for (int row = 2; row <= 24; ++row)
        if (PanelText(panel, row, 1, static_cast<int>(text.size())) == text)
            return row;
    return 0;
}

TEST_F(TaxWorkedExampleTest, GraduatedConceptScreensWorkTheirTwoBracketExample)
{
    std::vector<QImage> pauses;
    std::deque<Step> steps;
    steps.push_back(PauseThrough(9, [&] { pauses.push_back(frmQM().pnlLesson->image().copy()); }));
    steps.push_back(AtPauseDo([] { frmQM().cmdNavigate_Click(3); }));
    Autopilot pilot(std::move(steps));
    RunFromMenu(QString::fromLatin1(kGraduatedTitle), 5);
    EXPECT_TRUE(pilot.finished());
    ASSERT_EQ(pauses.size(), 15u);

    // .03 x 5000 + .04 x 1495 = 209.80; the sum in parentheses on one row.
    const QImage& example = pauses[4];
    const int sumRow = RowWith(example, "$1495.  ($5000 + $1495 = $6495)");
    EXPECT_GT(sumRow, 0);
    EXPECT_EQ(RowWith(example, "Tax Withheld = .03 ? $5000 + .04 ? $1495"), sumRow + 2);
    EXPECT_EQ(RowWith(example, "Tax Withheld = $209.80"), sumRow + 4);

    // 209.80 / 24 = 8.7416...: the formula moved up, the example worked below.
    const QImage& perPeriod = pauses[13];
    EXPECT_EQ(PanelText(perPeriod, 13, 22, 7), "$209.80");
    EXPECT_EQ(PanelText(perPeriod, 14, 1, 21), "Tax per Pay Period = ");
    EXPECT_EQ(PanelText(perPeriod, 17, 1, 26), "Tax per Pay Period = $8.74");
    EXPECT_EQ(RowWith(perPeriod, "are paid 2 ? 12 or 24 times per year."), 21);
    EXPECT_EQ(PanelText(pauses[14], 3, 1, 32), "Now let's look at some examples.");
}

}  // namespace
