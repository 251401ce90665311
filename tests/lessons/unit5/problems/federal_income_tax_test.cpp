/*
 * Checks the withholding table, the problem drawn on it and the four choices read from it. The
 * sweep finds the pay's row by itself, takes the amount where that row meets the allowances
 * column, and holds the problem's stored row, the right box, the distractors and the explanation
 * against it. Smaller tests fix the table's start and its count of random draws, the cell format
 * and a few whole questions. The last one proves that building choices ends when no distinct
 * amounts exist.
 */
#include "lessons/unit5/Federal_Income_Tax.h"
#include "unit5_sweep.h"
#include "../../../support/pure_test_support.h"

#include "lesson_window/number_format.h"
#include "platform/fatal.h"

using namespace corvanta;
using namespace corvanta::unit5;
using namespace corvanta::unit5::sweep;

namespace {

// The row whose range holds the pay, found by scanning the shown rows.
int RowHolding(const WithholdingTable& t, Cents pay)
{
    // Wages are whole dollars and the pay is in cents, hence the factor of 100. The lower end
    // belongs to the row and the upper end does not, so a pay of exactly $290.00 falls in 290-300
    // and never in two rows.
    for (int i = 0; i < kWithholdingRowsShown; ++i)
        if (pay >= t.WageFrom(i) * 100LL && pay < t.WageTo(i) * 100LL)
            return i;
    // No row holds the pay. The sweep reports this and must not use the value as an index.
    return -1;
}

}  // namespace

TEST(FederalIncomeTaxSweep, EverySeedReadsTheAnswerFromTheRowOfThePayAndTheColumnOfTheAllowances)
{
    resetForTest();
    // Both counters only show that the rarer cases really occur among the seeds; they are tested
    // after the sweep.
    int onBoundary = 0, lastRowAnswers = 0;
    std::array<int, 4> rowsSeen{};
    SweepAllSeeds(FederalGenerator{}, [&](const FederalQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const FederalProblem& p = q.problem;
        const WithholdingTable& t = p.Table;
        CheckMoneyAmounts(b, seed, f);
        // The pay runs from $100.00 to $400.00, both ends included.
        if (p.WeeklyGrossPay.cents() < 10000 || p.WeeklyGrossPay.cents() > 40000 || (t.WageStep != 5 && t.WageStep != 10) ||
            p.Allowances < 0 || p.Allowances > 4 || t.FirstWageFrom < 70)
            f.add(seed, "values out of range: pay ", p.WeeklyGrossPay.cents(), " step ", t.WageStep, " from ",
                  t.FirstWageFrom);
        // Rows contiguous, the first row fixed, each amount 1 or 2 above the one above.
        for (int i = 0; i + 1 < kWithholdingRowsShown; ++i)
            if (t.WageTo(i) != t.WageFrom(i + 1))
                f.add(seed, "rows ", i, " and ", i + 1, " leave a gap");
        if (t.Amount[0] != kWithholdingFirstRow)
            f.add(seed, "first row differs");
        // The bound is <=, so the amounts are also checked one row past the last one RowHolding
        // scans.
        for (int i = 1; i <= kWithholdingRowsShown; ++i)
            for (int j = 0; j < kAllowanceColumns; ++j) {
                const int step = t.Amount[i][j] - t.Amount[i - 1][j];
                if (step != 1 && step != 2)
                    f.add(seed, "amount ", i, ",", j, " grows by ", step);
            }
        // The row is searched for again here instead of trusting WageRow, so a problem that stores
        // the wrong row is caught. Only rows 0 to 3 are accepted, which also keeps the index into
        // rowsSeen within its four entries.
        const int row = RowHolding(t, p.WeeklyGrossPay.cents());
        if (row != p.WageRow || row < 0 || row > 3)
            f.add(seed, "pay ", p.WeeklyGrossPay.cents(), " lies in row ", row, ", the problem says ", p.WageRow);
        else
            ++rowsSeen[static_cast<std::size_t>(row)];
        // A pay that is a whole multiple of the step sits on the edge of a range, as 29000 % 1000
        // == 0 does for $290.00 and a step of 10. These are the pays for which the half-open test
        // in RowHolding matters.
        if (p.WeeklyGrossPay.cents() % (t.WageStep * 100) == 0)
            ++onBoundary;
        if (t.TableTitle != (p.Married ? kMarriedTableTitle : kSingleTableTitle) ||
            p.MaritalWord != (p.Married ? "is" : "is not"))
            f.add(seed, "status words differ from the status");

        // The right box, the distractors from the row or the column, the
        // explanation's amount the judged one.
        const int answer = t.Amount[row < 0 ? 0 : row][p.Allowances];
        const Text answerText = MoneyText(answer * 100LL);
        // Only four boxes are shown in this lesson. The right one is looked up through correctBox,
        // not assumed to be at a fixed position.
        if (b.count != 4 || b.text[static_cast<std::size_t>(b.correctBox)] != answerText)
            f.add(seed, "right box ", b.text[static_cast<std::size_t>(b.correctBox)], " expected ", answerText);
        // The amount must stand directly between the \r and \z marks, so the same figure elsewhere
        // in the sentence would not count.
        if (FederalAnswerComment(p).find("\\r" + answerText + "\\z") == Text::npos)
            f.add(seed, "explanation names another amount: ", FederalAnswerComment(p));
        // Choices 2 to 4 are the distractors. Each must be an amount the student could reach by
        // reading the wrong column of the right row or the wrong row of the right column.
        for (int c = 2; c <= 4; ++c) {
            const int v = q.ChoiceDollars[static_cast<std::size_t>(c)];
            bool inRowOrColumn = false;
            // One index does both jobs: k is a column in the first comparison and a row in the
            // second.
            for (int k = 0; k < kAllowanceColumns; ++k)
                inRowOrColumn = inRowOrColumn || t.Amount[p.WageRow][k] == v || t.Amount[k][p.Allowances] == v;
            if (!inRowOrColumn)
                f.add(seed, "distractor ", v, " is not in the answer's row or column");
            if (q.choices.ChoiceText[c] != MoneyText(v * 100LL))
                f.add(seed, "choice text ", q.choices.ChoiceText[c]);
        }
        // The slot exists in the shared choices but has to stay empty here, since this lesson has
        // no fifth answer.
        if (!q.choices.ChoiceText[5].empty())
            f.add(seed, "a fifth choice text");
        if (p.WageRow == 3)
            ++lastRowAnswers;

        // The question fits rows 4 to 8, above the table canvas at 9.5.
        if (WrappedRows(p.QuestionText, 38) > 5 || LongestWord(p.QuestionText) > 38)
            f.add(seed, "question takes more than five rows: ", p.QuestionText);
        // An opening bracket in the finished text means a placeholder was not filled in.
        if (p.QuestionText.find('[') != Text::npos || p.FirstName.empty())
            f.add(seed, "question left a tag: ", p.QuestionText);
        CheckLine(FederalGrossPayLine(p), 2, seed, f);
        CheckLine(FederalAllowancesLine(p), 26, seed, f);
        CheckComment(FederalTableComment(p), seed, f);
        CheckComment(FederalColumnComment(p), seed, f);
        CheckComment(FederalAnswerComment(p), seed, f);
    });
    // Without such a pay the sweep would pass even if boundary pays were put in the wrong row.
    EXPECT_GT(onBoundary, 0) << "no seed draws a pay on a range boundary";
    for (int n : rowsSeen)
        EXPECT_GT(n, 6000);
    EXPECT_GT(lastRowAnswers, 0);
}

TEST(FederalIncomeTax, TheTableStartsFromItsFixedRowAndGrowsByOneOrTwo)
{
    Random rng;
    resetForTest();
    WithholdingTable t;
    SetWithholdingStart(t);
    EXPECT_EQ(t.RowCount, 5);
    EXPECT_EQ(t.Amount[0], (std::array<int, 5>{33, 26, 20, 16, 10}));
    // The concept screen's sample: 280-290 up to 320-330.
    t.FirstWageFrom = 280;
    t.WageStep = 10;
    // Each row starts one step after the row before, so row i begins at 280 + 10 x i and ends
    // where the next begins.
    const int from[5] = {280, 290, 300, 310, 320};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t.WageFrom(i), from[i]);
        EXPECT_EQ(t.WageTo(i), from[i] + 10);
    }
    // The generator's end state is saved, then the same seed is replayed by hand to compare both
    // the values and the number of draws.
    rng.seed(7);
    GenerateWithholdingTable(rng, t);
    const std::uint32_t after = rng.state();
    // 25 draws: one per amount of rows 1 to 5, row by row.
    rng.seed(7);
    // The first five draws make row 1, from left to right. A draw below one half adds 1 and any
    // other adds 2: 0.3 gives 0 + 1 and 0.7 gives 1 + 1.
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(t.Amount[1][j], t.Amount[0][j] + static_cast<int>(2 * rng.next()) + 1);
    // Twenty more draws make 25. Equal states then show that the table takes just that many, which
    // matters because later draws from the same generator depend on it.
    for (int i = 5; i < 25; ++i)
        rng.next();
    EXPECT_EQ(rng.state(), after);
    // Four steps of 1 or 2 lie between rows 0 and 4, so a column grows by 4 to 8.
    for (int j = 0; j < 5; ++j) {
        EXPECT_GE(t.Amount[4][j] - t.Amount[0][j], 4);
        EXPECT_LE(t.Amount[4][j] - t.Amount[0][j], 8);
    }
}

TEST(FederalIncomeTax, CellsAreRightAlignedInThreeCharacters)
{
    EXPECT_EQ(WithholdingCellText(5), "  5");
    EXPECT_EQ(WithholdingCellText(33), " 33");
    EXPECT_EQ(WithholdingCellText(123), "123");
}

TEST(FederalIncomeTax, PinnedProblems)
{
    Random rng;
    resetForTest();
    struct Pin {
        int seed;
        const char* question;
        int firstWageFrom, wageStep, wageRow;
        std::array<const char*, 4> choices;
    };
    // Seed 0 can be followed by hand: row 3 starts at 335 + 3 x 5 = 350, so $352.91 lies in
    // 350-355, and column 1 of that row holds 31. The distractors 20 and 16 come from the same
    // row, and 29 from the row above.
    const Pin pins[] = {
        {0,
         "Ying's gross pay for the week is $352.91.  She is married and claims 1 allowances.  What amount will be "
         "withheld from Ying's pay for federal income tax?",
         335, 5, 3, {"$31.00", "$29.00", "$20.00", "$16.00"}},
        {1,
         "Anita's gross pay for the week is $214.18.  She is married and claims 3 allowances.  What amount will be "
         "withheld from Anita's pay for federal income tax?",
         180, 10, 3, {"$21.00", "$14.00", "$37.00", "$26.00"}},
        {4321,
         "Jose's gross pay for the week is $324.60.  He is not married and claims 4 allowances.  What amount will be "
         "withheld from Jose's pay for federal income tax?",
         310, 10, 1, {"$12.00", "$21.00", "$16.00", "$34.00"}},
    };
    for (const Pin& pin : pins) {
        // Seeding anew for each pin keeps the cases independent of their order.
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const FederalQuestion q = FederalGenerator{}.generate(rng);
        EXPECT_EQ(q.problem.QuestionText, pin.question);
        EXPECT_EQ(q.problem.Table.FirstWageFrom, pin.firstWageFrom);
        EXPECT_EQ(q.problem.Table.WageStep, pin.wageStep);
        EXPECT_EQ(q.problem.WageRow, pin.wageRow);
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(q.choices.ChoiceText[c], pin.choices[static_cast<std::size_t>(c - 1)]) << pin.seed;
        EXPECT_EQ(q.choices.ChoiceText[5], "");
    }
    // Seed 0's table, as drawn.
    rng.seed(0);
    // Draws the problem without its choices, from the same seed as the first pin, so the table
    // below is the one behind that question.
    const FederalProblem p = FederalGenerator{}.generateProblem(rng);
    const std::array<std::array<int, 5>, 5> rows{{{33, 26, 20, 16, 10},
                                                  {35, 27, 21, 17, 12},
                                                  {37, 29, 23, 19, 14},
                                                  {38, 31, 24, 20, 16},
                                                  {40, 32, 25, 22, 18}}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.Table.Amount[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(i)]);
    EXPECT_EQ(p.Table.TableTitle, "MARRIED Persons- WEEKLY Payroll Period");
    EXPECT_EQ(FederalGrossPayLine(p), "Gross Pay = $352.91");
    // The literal is split after \xFF because a hex escape takes in every hex digit that follows,
    // and the "a" of "allowances" is one.
    EXPECT_EQ(FederalColumnComment(p), "Next, let's find the column for \\r1\xFF" "allowances\\z.");
    EXPECT_EQ(FederalAnswerComment(p),
              "So the federal income tax is \\r$31.00\\z.  This is the amount that will be withheld from Ying's check.");
    EXPECT_DOUBLE_EQ(FederalMarkX(p), 20.5);
    EXPECT_DOUBLE_EQ(FederalMarkY(p), 10.5);
}

TEST(FederalIncomeTax, ChoicesThatCannotBeMadeDistinctEndTheProgramNamingTheLesson)
{
    Random rng;
    // A table whose row and column hold one amount leaves no distinct
    // distractor: the redraw loop ends at its cap instead of hanging.
    resetForTest();
    FederalProblem p;
    for (auto& row : p.Table.Amount)
        row.fill(20);
    p.WageRow = 1;
    p.Allowances = 2;
    std::array<int, 5> dollars{};
    rng.seed(1);
    // The fatal end arrives here as an exception. If buildChoices returns instead, FAIL reports
    // it.
    try {
        FederalGenerator{}.buildChoices(p, dollars, rng);
        FAIL() << "no fatal end";
    } catch (const FatalEndError& e) {
        EXPECT_TRUE(e.message.startsWith("Federal Income Tax")) << e.message.toStdString();
    }
}
