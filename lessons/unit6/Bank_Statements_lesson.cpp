/*
 * Shows a bank statement and walks the student to its ending balance. The statement is drawn once
 * with only the beginning balance in its summary line; the worked solution then adds up the checks
 * and the deposits in the rows below and writes each total into its cell on the same canvas. Last
 * it sets out the formula, puts in the numbers and fills the ending cell. Work rows are cleared
 * between the parts, and EndOfStep separates the stages of the explanation.
 */
#include "lessons/unit6/Bank_Statements_lesson.h"

#include "lessons/unit6/unit6_money.h"

namespace corvanta::unit6 {

using lessons::Comment;
using lessons::PrintAt;
using lessons::PrintsAt;

namespace {

constexpr int kCanvas = 1;
constexpr double kSummaryY = 10.2;
// These fall within the summary line's cells, which are divided by rules at x = 9, 22 and 34.
// Moving a rule means checking these as well.
constexpr double kDepositsCellX = 14, kChecksCellX = 26, kEndingCellX = 35.5;

}  // namespace

// Form labels and rules come first, then the red data, and the canvas is shown once at the end.
// The totals and the ending balance are left out because they are what the student has to find.
void DrawBankStatement(const StatementProblem& p)
{
    picGraph2DPrepare(kCanvas, 6.8, 1, 38, 7);
    FormCanvasSetup(kCanvas, {.top = -0.5, .bottom = 11.3, .fontSize = 10});

    picGraph2DPrint(kCanvas, 2, -0.2, "FIRST BANK OF AMERICA");
    picGraph2DPrint(kCanvas, 20, -0.2, "STATEMENT FROM:         TO:");
    picGraph2DPrint(kCanvas, 5, 1, "JOHN A. DOE    ACCT NO.: 00-0000-00");
    picGraph2DPrint(kCanvas, 4, 2.4, "CHECKS AND CHARGES           DEPOSITS AND CREDITS       BALANCE");
    picGraph2DPrint(kCanvas, 2, 3.6, "DATE    NUMBER     AMOUNT");
    picGraph2DPrint(kCanvas, 21, 3.6, "DATE      AMOUNT");
    picGraph2DPrint(kCanvas, 2, 8.4, "BEGINNING");
    picGraph2DPrint(kCanvas, 35.5, 8.4, "ENDING");
    picGraph2DPrint(kCanvas, 10, 8.7, "DEPOSITS AND CREDITS     CHECKS AND CHARGES");
    picGraph2DPrint(kCanvas, 2.5, 9.1, "BALANCE");
    picGraph2DPrint(kCanvas, 35.2, 9.1, "BALANCE");

    // Double rules are two lines a twentieth apart.
    const auto doubleRule = [](double x1, double x2, double y) {
        FormLine(kCanvas, x1, y, x2, y, kBlack);
        FormLine(kCanvas, x1, y + 0.05, x2, y + 0.05, kBlack);
    };
    doubleRule(0, 40, 2.05);
    doubleRule(3, 14.5, 3.3);
    doubleRule(18, 31, 3.3);
    doubleRule(33.1, 38.3, 3.3);
    // The two column dividers stop at the double rule at 8.35; the summary line below has dividers
    // of its own in other places.
    FormLine(kCanvas, 17, 2.1, 17, 8.35, kBlack);
    FormLine(kCanvas, 31.5, 2.1, 31.5, 8.35, kBlack);
    doubleRule(0, 40, 8.35);
    FormLine(kCanvas, 0, 10, 40, 10, kBlack);
    for (const double x : {9.0, 22.0, 34.0})
        FormLine(kCanvas, x, 8.45, x, 11.3, kBlack);

    // The statement's data, in red.
    FormSurface(kCanvas).setForeColor(kRed);
    for (std::size_t i = 0; i < p.Checks.size(); ++i) {
        // Rows fall at y = 4.65, 5.55 and 6.45, so three entries stay clear of the "BEGINNING" and
        // "ENDING" labels at 8.4. Deposits use the same spacing and line up with the checks.
        const double y = 3.75 + 0.9 * static_cast<double>(i + 1);
        picGraph2DPrint(kCanvas, 2.5, y, p.Checks[i].CheckDate);
        picGraph2DPrint(kCanvas, 7, y, RightAligned(p.Checks[i].CheckNumber, 3));
        picGraph2DPrint(kCanvas, 11.5, y, AmountCellText(p.Checks[i].CheckAmount));
    }
    for (std::size_t i = 0; i < p.Deposits.size(); ++i) {
        const double y = 3.75 + 0.9 * static_cast<double>(i + 1);
        picGraph2DPrint(kCanvas, 21, y, p.Deposits[i].DepositDate);
        picGraph2DPrint(kCanvas, 26.5, y, AmountCellText(p.Deposits[i].DepositAmount));
    }
    picGraph2DPrint(kCanvas, 30, -0.2, p.StatementMonth + "1");
    // Each month from March to December has a 30th, so this end date is valid whichever month was
    // drawn.
    picGraph2DPrint(kCanvas, 35, -0.2, p.StatementMonth + "30");
    picGraph2DPrint(kCanvas, 3, kSummaryY, AmountCellText(p.BeginningBalance));
    // Black must be back before anything else is printed on this canvas, since the colour stays
    // set.
    FormSurface(kCanvas).setForeColor(kBlack);
    FormCanvasShow(kCanvas);
}

// Adds one amount to the statement already on the canvas, so DrawBankStatement must have run. It
// doesn't prepare the canvas, and it shows it again once the amount is in.
void WriteSummaryCell(double x, Money amount)
{
    FormSurface(kCanvas).setForeColor(kRed);
    picGraph2DPrint(kCanvas, x, kSummaryY, AmountCellText(amount));
    FormSurface(kCanvas).setForeColor(kBlack);
    FormCanvasShow(kCanvas);
}

void BankStatementsLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38("Find the ending balance for the bank statement shown below.");
    DrawBankStatement(problem_);
}

void BankStatementsLesson::ClearWorkRows()
{
    // These are just the rows AddUpColumn can fill: three amounts on 15 to 17, the rule at 18 and
    // the total on 19. A fourth amount would put the total on row 20, which this loop leaves
    // alone.
    for (int row = 15; row <= 19; ++row)
        lessons::BlankRow(row);
}

// Shows the sum in stages: amounts and rule, then the total, then the total copied into the
// statement. The total comes in twice, as text in sum for the work rows and as Money for the cell,
// so both must come from the same column.
void BankStatementsLesson::AddUpColumn(const ColumnSum& sum, Money total, double cellX)
{
    const int count = static_cast<int>(sum.lines.size());
    for (int i = 1; i <= count; ++i)
        PrintsAt(14 + i, 5, sum.lines[static_cast<std::size_t>(i - 1)]);
    // The rule and the total move with the number of amounts: two amounts take rows 15 and 16, the
    // rule goes at 17 and the total on 18.
    voDrawHorizLine(count + 15, 5, 12, 2);
    EndOfStep();
    PrintsAt(count + 16, sum.totalCol, sum.total);
    EndOfStep();
    Comment("Let's put this amount in the appropriate place on the bank statement.");
    EndOfStep();
    WriteSummaryCell(cellX, total);
    EndOfStep();
}

// Runs on the statement PrintProblem has drawn and fills its three empty summary cells: checks,
// deposits, then ending balance. The comment box is opened first, before the first Comment.
void BankStatementsLesson::WorkedSolution()
{
    const StatementProblem& p = problem_;
    lessons::ShowWiperBox(21, 38, 4);
    Comment("To calculate the ending balance, let's first add up all the \\rchecks and charges\\z.");
    EndOfStep();
    AddUpColumn(ChecksSum(p), p.ChecksTotal(), kChecksCellX);
    // Without this, a three-row checks column followed by two deposits would leave its old total
    // on row 19.
    ClearWorkRows();
    Comment("Now let's add up the \\rdeposits and credits\\z.");
    EndOfStep();
    AddUpColumn(DepositsSum(p), p.DepositsTotal(), kDepositsCellX);
    ClearWorkRows();
    Comment("We now have the beginning balance, the checks and charges, and the deposits and credits.");
    EndOfStep();
    Comment("From this information, we can determine the \\rending balance\\z.");
    EndOfStep();

    // The formula is laid out in fractional rows so that two-line terms such as "Deposits and
    // Credits" centre on the equals sign at 15.5.
    lessons::PrintFormulaPieces({{14.6, 20, "   Deposits   Checks"},
                                 {15, 1.5, "Ending    Beginning"},
                                 {15.5, 9, "="},
                                 {15.5, 21, "+   and    -   and"},
                                 {16, 1, "Balance"},
                                 {16, 12, "Balance"},
                                 {16.35, 22, " Credits    Charges"}});
    EndOfStep();

    // Used twice at the same rows, first with the numbers and then with the result. The slide in
    // between has to move the first lines away, or the second would print over them.
    const auto endingBalanceLines = [](const Text& right) {
        PrintAt(18, 1.5, "Ending");
        PrintAt(19, 1, "Balance");
        PrintAt(18.5, 9, right);
    };
    endingBalanceLines(EndingBalanceNumbersLine(p));
    EndOfStep();
    constexpr int kUp = 1;
    // Moving up 2.75 rows from 17.35 ends at 14.6, the formula's first row, so the numbers take
    // the formula's place and rows 18 and 19 are free for the result.
    AnimateValue(17.35, 1, 40, 3, kUp, 2.75, 100, 1);
    // The slid lines stop one pixel row below the tops of the formula's first
    // row (14.6), and the slid block's first pixel row holds the tails of its
    // last row: a two-pixel line in the panel's colour, on the two pixel rows
    // where row 14.6's glyphs begin, takes both away.
    voDrawHorizLineWithColor(14.18, 1, 40, 2, engine().gLessonBackColor);
    const Text ending = FormatDollars(p.EndingBalance());
    endingBalanceLines("= " + ending);
    EndOfStep();
    // The right side starts at column 9 with "= ", so the amount alone starts at column 11 and the
    // cyan text lands exactly on the white one.
    lessons::ColorPrintsAt(18.5, 11, ending, kCyan);
    WriteSummaryCell(kEndingCellX, p.EndingBalance());
    EndOfStep();
    Comment("This is our final answer.");
    EndOfStep();
}

// Screens are numbered from 1, and a new one needs its own case here, or it ends in
// ImpossibleState.
void BankStatementsLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("To help you keep track of your checking account, every month the bank sends you a "
                   "\\cstatement\\z together with your \\ccanceled checks\\z.");
        EndOfStep();
        ParagraphStep("Canceled checks are the checks you have written that the bank has paid, by deducting the "
                      "money from your account.");
        ParagraphStep("The bank statement lists all the checks and charges that have been processed, together with "
                      "any deposits that have been made.");
        break;
    case 2:
        WordWrap38("One type of charge that may appear on your statement is a \\cservice charge\\z.");
        EndOfStep();
        ParagraphStep("A service charge is paid to the bank in order to cover the cost of handling the account.");
        break;
    default:
        ImpossibleState("a concept screen the lesson does not have");
    }
}

CORVANTA_REGISTER_LESSON_CLASS(BankStatementsLesson);

}  // namespace corvanta::unit6
