/*
 * Tests the earnings statement from its generator up to the running lesson. A sweep recomputes
 * each seed's deductions and net pay in whole cents and then checks how often the random choices
 * fall each way. Fixed statements pin the texts and the order of the lines, and the last test
 * plays the worked example and reads both the panel and the statement's canvas. PinnedStatement
 * feeds the text test and the worked example alike, so changing one of its amounts means changing
 * the expectations in both.
 */
#include "lessons/unit5/Earnings_Statement_lesson.h"
#include "lessons/unit5/Earnings_Statement.h"
#include "tax_worked_example.h"
#include "problems/unit5_sweep.h"
#include "../../support/test_support.h"
#include "lesson_window/number_format.h"

#include <set>

using namespace corvanta;
using namespace corvanta::unit5;
using namespace corvanta::unit5::sweep;

namespace {

// Cents of pay x percent / 100 (or x ten-thousandths / 10000) rounded half up.
Cents Share(Cents pay, Cents parts, Cents whole) { return (2 * pay * parts + whole) / (2 * whole); }

// Four lines drawn as OTHER, FICA, MEDICAL, FIT from a pay of $400.00.
EarningsProblem PinnedStatement()
{
    // The totals are stored, not computed, so they must be kept in step with the lines: 25.50 +
    // 30.60 + 69.99 + 80.00 = 206.09, and 400.00 - 206.09 = 193.91. FIT is 20% of the pay and FICA
    // 7.65%. The lines stand out of kind order on purpose of the tests below, which expect them
    // sorted.
    EarningsProblem p;
    p.DeductionCount = 4;
    p.GrossPay = Money::FromCents(40000);
    p.DeductionLines[0] = {7, Money::FromCents(2550)};
    p.DeductionLines[1] = {2, Money::FromCents(3060)};
    p.DeductionLines[2] = {5, Money::FromCents(6999)};
    p.DeductionLines[3] = {1, Money::FromCents(8000)};
    p.TotalDeductions = Money::FromCents(20609);
    p.NetPay = Money::FromCents(19391);
    p.DepartmentNumber = 7;
    p.PaycheckNumber = 1234;
    p.WeekEnding = "03/09";
    return p;
}

}  // namespace

TEST(EarningsStatementSweep, EverySeedLeavesAtLeastAHundredDollarsOfNetPay)
{
    resetForTest();
    // Tallies over all seeds, judged after the sweep: questions whose correct choice is the fifth,
    // the most sets of lines one seed needed, and FIT lines at the higher rate.
    int none = 0, mostTries = 0, fitHigh = 0;
    std::array<int, 5> counts{};
    SweepAllSeeds(EarningsGenerator{}, [&](const EarningsQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const EarningsProblem& p = q.problem;
        const Cents pay = p.GrossPay.cents();
        if (p.DeductionCount < 2 || p.DeductionCount > 4 || pay < 20000 || pay > 50000 || p.PaycheckNumber < 1000 ||
            p.PaycheckNumber > 9998 || p.DepartmentNumber < 1 || p.DepartmentNumber > 99)
            f.add(seed, "values out of range");
        // The clamp keeps the index inside the array even for a count just reported as out of
        // range, because the sweep carries on after a finding.
        ++counts[static_cast<std::size_t>(std::clamp(p.DeductionCount, 0, 4))];
        // A set of lines within the permitted amounts can still exceed the pay: on $200.00, FIT at
        // 25% is $50.00, FICA $15.30, and two more lines of $70.00 bring the total to $205.30.
        mostTries = std::max(mostTries, p.LineSetTries);
        // A set drops duplicates, so its size falls short of DeductionCount when a kind occurs
        // twice.
        std::set<int> kinds;
        Cents total = 0;
        for (int i = 0; i < p.DeductionCount; ++i) {
            const DeductionLine& l = p.DeductionLines[static_cast<std::size_t>(i)];
            const Cents a = l.DeductionAmount.cents();
            kinds.insert(l.DeductionKind);
            total += a;
            if (l.DeductionKind == kFitKind) {
                // The two rates cannot be confused: from a pay of $200.00 up they lie at least
                // $10.00 apart, $40.00 against $50.00 at the bottom.
                fitHigh += a == Share(pay, 25, 100);
                if (a != Share(pay, 20, 100) && a != Share(pay, 25, 100))
                    f.add(seed, "FIT ", a, " of ", pay);
            } else if (l.DeductionKind == kFicaKind) {
                // 7.65% needs ten-thousandths to stay in integers: on $400.00, (2 x 40000 x 765 +
                // 10000) / 20000 gives 3060 cents.
                if (a != Share(pay, 765, 10000))
                    f.add(seed, "FICA ", a, " of ", pay);
            } else if (l.DeductionKind < 3 || l.DeductionKind > 7 || a < 2000 || a > 7000) {
                f.add(seed, "kind ", l.DeductionKind, " amount ", a);
            }
            const Text cell = AmountCellText(l.DeductionAmount);
            if (cell.size() != 6 || cell.find('$') != Text::npos || HasNoiseDigits(cell))
                f.add(seed, "deduction cell '", cell, "'");
        }
        if (static_cast<int>(kinds.size()) != p.DeductionCount || !kinds.count(kFitKind) || !kinds.count(kFicaKind))
            f.add(seed, "the lines' kinds");
        for (int i = p.DeductionCount; i < 7; ++i)
            if (p.DeductionLines[static_cast<std::size_t>(i)].DeductionKind != 0)
                f.add(seed, "a line past the count");
        // Built from the amounts added up in the loop, so the stored total and net pay are checked
        // against the lines themselves.
        const Cents net = pay - total;
        if (net < 10000 || p.TotalDeductions.cents() != total || p.NetPay.cents() != net)
            f.add(seed, "net pay ", net, " total ", total);
        none += q.choices.CorrectChoice == 5;
        CheckMoneyBoxes(q.choices, b, net, seed, f);
        // The explanation's total and net pay are the statement's.
        if (TotalDeductionsText(p) != MoneyText(total) || NetPayText(p) != MoneyText(net))
            f.add(seed, "the explanation shows ", TotalDeductionsText(p), " and ", NetPayText(p));
        // The header cells: two-digit department, four-digit check number,
        // the date as MM/DD, the pay in its six columns.
        const Text& d = p.WeekEnding;
        // The length is tested first and || stops at the first true part, so d[2] and the two
        // substrings are read only from a five-character date. A day of at most 28 exists in every
        // month.
        if (DepartmentText(p).size() != 2 || CheckNumberText(p).size() != 4 || d.size() != 5 || d[2] != '/' ||
            std::stoi(d.substr(0, 2)) < 1 || std::stoi(d.substr(0, 2)) > 12 || std::stoi(d.substr(3)) < 1 ||
            std::stoi(d.substr(3)) > 28 || AmountCellText(p.GrossPay).size() != 6 || AmountCellText(p.NetPay).size() != 6)
            f.add(seed, "a header cell: ", DepartmentText(p), " ", CheckNumberText(p), " ", d);
        // The number is the column the line starts in: the TD lines begin in column 1, the net pay
        // line in column 2.
        CheckLine(DeductionSumLine(p), 1, seed, f);
        CheckLine(TotalDeductionsLine(p), 1, seed, f);
        CheckLine(NetPayLine(p), 2, seed, f);
        CheckComment(NetPayComment(p), seed, f);
        // The total slides right 20 columns from column 6, then up within
        // columns 24 to 39.
        if (TotalDeductionsText(p).size() + 25 > 40)
            f.add(seed, "the total does not fit its slide: ", TotalDeductionsText(p));
    });
    // The bounds lie around 3300, roughly a tenth of the seeds.
    EXPECT_GT(none, 2800);
    EXPECT_LT(none, 3800);
    // Two, three and four lines should come up equally often, a third of the seeds each.
    for (int n = 2; n <= 4; ++n)
        EXPECT_NEAR(counts[static_cast<std::size_t>(n)], 10922, 500) << n << " lines";
    EXPECT_GT(fitHigh, 10000);
    // The cap on sets of lines stays far above what any seed needs.
    EXPECT_LT(mostTries * 50, EarningsGenerator::kMaxLineSetTries) << mostTries;
    // Printed on a passing run too, so the distance to the cap can be watched.
    std::cout << "most sets of lines drawn for one seed: " << mostTries << "\n";
}

TEST(EarningsStatement, AmountCellsAndTheSumLineInColumnOrder)
{
    // Cells are padded on the left to six characters and carry no dollar sign. An amount below a
    // dollar shows no zero before the point.
    EXPECT_EQ(AmountCellText(Money::FromCents(4513)), " 45.13");
    EXPECT_EQ(AmountCellText(Money::FromCents(31250)), "312.50");
    EXPECT_EQ(AmountCellText(Money::FromCents(2000)), " 20.00");
    EXPECT_EQ(AmountCellText(Money::FromCents(45)), "   .45");

    // Summed as FIT, FICA, MEDICAL, OTHER.
    EarningsProblem p = PinnedStatement();
    // Changes this test's own copy to the lowest number the sweep accepts.
    p.PaycheckNumber = 1000;
    EXPECT_EQ(DeductionSumLine(p), "TD = $80.00 + $30.60 + $69.99 + $25.50");
    EXPECT_EQ(TotalDeductionsLine(p), "TD = $206.09");
    EXPECT_EQ(NetPayLine(p), "Net Pay = $193.91");
    EXPECT_EQ(NetPayComment(p), "This is our final answer.  The net pay is $193.91.");
    EXPECT_EQ(DepartmentText(p), "07");
    EXPECT_EQ(CheckNumberText(p), "1000");
}

TEST(EarningsStatement, TwoLinesAreFitAndFicaAlone)
{
    Random rng;
    resetForTest();
    int seen = 0;
    // About a third of the 400 seeds should give two lines, so the floor of 50 below only guards
    // against a loop that checked next to nothing.
    for (int seed = 0; seed < 400; ++seed) {
        rng.seed(static_cast<std::uint32_t>(seed));
        const EarningsProblem p = EarningsGenerator{}.generateProblem(rng);
        if (p.DeductionCount != 2)
            continue;
        ++seen;
        // Kind order puts FIT, kind 1, ahead of FICA, kind 2, whichever was drawn first.
        const auto lines = p.LinesInKindOrder();
        EXPECT_EQ(lines[0].DeductionKind, kFitKind) << seed;
        EXPECT_EQ(lines[1].DeductionKind, kFicaKind) << seed;
    }
    EXPECT_GT(seen, 50);
}

TEST(EarningsStatement, PinnedQuestions)
{
    resetForTest();
    // The number after the bar is the correct choice; seed 32766 covers the fifth.
    lessons::sweep::ExpectPinnedQuestions(EarningsGenerator{}, 
        {{0, "$116.54;$135.24;$143.86;$117.98;$124.56|1"}, {1, "$280.21;$296.41;$258.23;$237.80;$222.71|1"}, {4321, "$258.42;$272.10;$294.18;$262.98;$232.74|1"}, {32766, "$210.41;$166.80;$139.86;$139.61;$175.57|5"}});
}

namespace {

using namespace corvanta::unit5::examples;

// Pixels of the colour inside a cell of the statement (form units: x 0 to
// 40, y 0 to 7.2 across the canvas), its rules left out.
int InkInCell(const QImage& canvas, double x1, double y1, double x2, double y2, Colour c)
{
    return CanvasView::FromImage(canvas, 0, 7.2).Count(x1, y1, x2, y2, c, 2);
}

TEST_F(TaxWorkedExampleTest, EarningsStatementSubtractsTheDeductionsInColumnOrder)
{
    const auto views = RunExample<EarningsStatementLesson>(kEarningsTitle, PinnedStatement());
    // The views below are picked by index, so a pause added to or dropped from the lesson shifts
    // them. An assertion stops the test before a wrong or absent view is read.
    ASSERT_EQ(views.size(), 15u);
    const PauseView& asked = views.front();
    EXPECT_TRUE(asked.canvasShown);
    EXPECT_EQ(asked.canvasGeometry, QRect(PanelOrigin() + QPoint(16, 3 * 25 + 5), QSize(608, 162)));
    // Kept for looking at by eye; no check depends on the saved picture.
    asked.canvas.save(QDir(testOutputDir()).filePath(QStringLiteral("earnings_statement_form.png")));
    // Given values in red: the gross pay and the four deduction columns
    // drawn; the net pay cell, STATE, LOCAL and UNION DUES empty.
    EXPECT_GT(InkInCell(asked.canvas, 28, 1, 34, 2.5, kRed), 20);
    // Pixel counts cannot be negative, so a sum of zero means neither colour is present.
    EXPECT_EQ(InkInCell(asked.canvas, 34, 1, 40, 2.5, kRed) + InkInCell(asked.canvas, 34, 1, 40, 2.5, kBlack), 0);
    // Eight edges bound seven cells, and cell k belongs to deduction kind k + 1: the pinned kinds
    // 1, 2, 5 and 7 fill cells 0, 1, 4 and 6.
    const double columns[8] = {0, 5.2, 10.5, 15.7, 21, 28, 35, 40};
    const bool drawn[7] = {true, true, false, false, true, false, true};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(InkInCell(asked.canvas, columns[k], 5.5, columns[k + 1], 7.2, kRed) > 20, drawn[k]) << k;

    At(views, "The gross pay is given to us on the earnings statement.");
    EXPECT_EQ(PanelText(views[8].panel, 17, 1, 38), "TD = $80.00 + $30.60 + $69.99 + $25.50");
    EXPECT_EQ(PanelText(views[9].panel, 19, 1, 12), "TD = $206.09");
    // The total has slid into the formula; rows 17 and 19 are clear.
    EXPECT_EQ(PanelText(views[10].panel, 17, 1, 40), Text(40, ' '));
    EXPECT_EQ(PanelText(views[10].panel, 19, 1, 40), Text(40, ' '));
    // PanelText takes the row, the first column and the number of characters, here the 17 of the
    // net pay line.
    EXPECT_EQ(PanelText(views[12].panel, 17, 2, 17), "Net Pay = $193.91");
    // The gross pay and the total stand level in the formula's row, and the
    // slides left nothing else on the rows they crossed.
    EXPECT_EQ(InkDifference(views[12].panel, 15, 20,
                            {{15, 2, "Net Pay =", kCyan},
                             {15, 13, "$400.00"},
                             {15, 22, "-", kCyan},
                             {15, 26, "$206.09"},
                             {17, 2, "Net Pay = $193.91"}}),
              0);

    // The explanation fills the net pay cell in black.
    EXPECT_EQ(InkInCell(views[12].canvas, 34, 1, 40, 2.5, kBlack), 0);
    // Read together with the zero count one pause earlier, this shows that the cell is filled
    // between the two pauses.
    EXPECT_GT(InkInCell(views[13].canvas, 34, 1, 40, 2.5, kBlack), 20);
    // The expected text has one space between its sentences where NetPayComment puts two, so plain
    // equality with that text would not do.
    EXPECT_PRED2(SameComment, views.back().comment, "This is our final answer. The net pay is $193.91.");
}

}  // namespace
