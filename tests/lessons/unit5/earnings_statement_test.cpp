#include "lessons/unit5/Earnings_Statement.h"
#include "unit5_sweep.h"
#include "../../support/test_support.h"
#include "lesson_window/number_format.h"

#include <set>

using namespace corvanta;
using namespace corvanta::unit5;
using namespace corvanta::unit5::sweep;

namespace {

// Cents of pay x percent / 100 (or x ten-thousandths / 10000) rounded half up.
Cents Share(Cents pay, Cents parts, Cents whole) { return (2 * pay * parts + whole) / (2 * whole); }

}  // namespace

TEST(EarningsStatementSweep, EverySeedLeavesAtLeastAHundredDollarsOfNetPay)
{
    resetForTest();
    int none = 0, mostTries = 0, fitHigh = 0;
    std::array<int, 5> counts{};
    SweepAllSeeds(EarningsGenerator{}, [&](const EarningsQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const EarningsProblem& p = q.problem;
        const Cents pay = p.GrossPay.cents();
        if (p.DeductionCount < 2 || p.DeductionCount > 4 || pay < 20000 || pay > 50000 || p.PaycheckNumber < 1000 ||
            p.PaycheckNumber > 9998 || p.DepartmentNumber < 1 || p.DepartmentNumber > 99)
            f.add(seed, "values out of range");
        ++counts[static_cast<std::size_t>(std::clamp(p.DeductionCount, 0, 4))];
        mostTries = std::max(mostTries, p.LineSetTries);
        std::set<int> kinds;
        Cents total = 0;
        for (int i = 0; i < p.DeductionCount; ++i) {
            const DeductionLine& l = p.DeductionLines[static_cast<std::size_t>(i)];
            const Cents a = l.DeductionAmount.cents();
            kinds.insert(l.DeductionKind);
            total += a;
            if (l.DeductionKind == kFitKind) {
                fitHigh += a == Share(pay, 25, 100);
                if (a != Share(pay, 20, 100) && a != Share(pay, 25, 100))
                    f.add(seed, "FIT ", a, " of ", pay);
            } else if (l.DeductionKind == kFicaKind) {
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
        const Cents net = pay - total;
        if (net < 10000 || p.TotalDeductions.cents() != total || p.NetPay.cents() != net)
            f.add(seed, "net pay ", net, " total ", total);
        CheckMoneyAnswer(q.choices, b, net, seed, f, none);
        // The explanation's total and net pay are the statement's.
        if (TotalDeductionsText(p) != MoneyText(total) || NetPayText(p) != MoneyText(net))
            f.add(seed, "the explanation shows ", TotalDeductionsText(p), " and ", NetPayText(p));
        // The header cells: two-digit department, four-digit check number,
        // the date as MM/DD, the pay in its six columns.
        const Text& d = p.WeekEnding;
        if (DepartmentText(p).size() != 2 || CheckNumberText(p).size() != 4 || d.size() != 5 || d[2] != '/' ||
            std::stoi(d.substr(0, 2)) < 1 || std::stoi(d.substr(0, 2)) > 12 || std::stoi(d.substr(3)) < 1 ||
            std::stoi(d.substr(3)) > 28 || AmountCellText(p.GrossPay).size() != 6 || AmountCellText(p.NetPay).size() != 6)
            f.add(seed, "a header cell: ", DepartmentText(p), " ", CheckNumberText(p), " ", d);
        CheckLine(DeductionSumLine(p), 1, seed, f);
        CheckLine(TotalDeductionsLine(p), 1, seed, f);
        CheckLine(NetPayLine(p), 2, seed, f);
        CheckComment(NetPayComment(p), seed, f);
        // The total slides right 20 columns from column 6, then up within
        // columns 24 to 39.
        if (TotalDeductionsText(p).size() + 25 > 40)
            f.add(seed, "the total does not fit its slide: ", TotalDeductionsText(p));
    });
    EXPECT_GT(none, 2800);
    EXPECT_LT(none, 3800);
    for (int n = 2; n <= 4; ++n)
        EXPECT_NEAR(counts[static_cast<std::size_t>(n)], 10922, 500) << n << " lines";
    EXPECT_GT(fitHigh, 10000);
    // The cap on sets of lines stays far above what any seed needs.
    EXPECT_LT(mostTries * 50, EarningsGenerator::kMaxLineSetTries) << mostTries;
    std::cout << "most sets of lines drawn for one seed: " << mostTries << "\n";
}

TEST(EarningsStatement, AmountCellsAndTheSumLineInColumnOrder)
{
    EXPECT_EQ(AmountCellText(Money::FromCents(4513)), " 45.13");
    EXPECT_EQ(AmountCellText(Money::FromCents(31250)), "312.50");
    EXPECT_EQ(AmountCellText(Money::FromCents(2000)), " 20.00");
    EXPECT_EQ(AmountCellText(Money::FromCents(45)), "   .45");

    EarningsProblem p;
    p.DeductionCount = 4;
    p.GrossPay = Money::FromCents(40000);
    // Drawn as OTHER, FICA, MEDICAL, FIT; summed as FIT, FICA, MEDICAL, OTHER.
    p.DeductionLines[0] = {7, Money::FromCents(2550)};
    p.DeductionLines[1] = {2, Money::FromCents(3060)};
    p.DeductionLines[2] = {5, Money::FromCents(6999)};
    p.DeductionLines[3] = {1, Money::FromCents(8000)};
    p.TotalDeductions = Money::FromCents(20609);
    p.NetPay = Money::FromCents(19391);
    p.DepartmentNumber = 7;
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
    resetForTest();
    int seen = 0;
    for (int seed = 0; seed < 400; ++seed) {
        Random::program().seed(static_cast<std::uint32_t>(seed));
        const EarningsProblem p = EarningsGenerator{}.generateProblem();
        if (p.DeductionCount != 2)
            continue;
        ++seen;
        const auto lines = p.LinesInKindOrder();
        EXPECT_EQ(lines[0].DeductionKind, kFitKind) << seed;
        EXPECT_EQ(lines[1].DeductionKind, kFicaKind) << seed;
    }
    EXPECT_GT(seen, 50);
}

TEST(EarningsStatement, PinnedQuestions)
{
    resetForTest();
    lessons::sweep::ExpectPinnedQuestions(EarningsGenerator{}, 
        {{0, "$116.54;$135.24;$143.86;$117.98;$124.56|1"}, {1, "$280.21;$296.41;$258.23;$237.80;$222.71|1"}, {4321, "$258.42;$272.10;$294.18;$262.98;$232.74|1"}, {32766, "$210.41;$166.80;$139.86;$139.61;$175.57|5"}});
}
