/*
 * Draws the amount table of a deposit form, fills in a problem's amounts and runs the explanation
 * that leads to the net deposit. DepositWorkFor supplies the texts; the code here places them on
 * rows 17 to 19 and slides the results up into the formula printed at row 15. The slides move
 * whatever stands in a block of the text grid, so the columns of the printed lines, the blanked
 * labels and the blocks must agree. EndOfStep separates the steps.
 */
#include "lessons/frame/net_deposit_lesson.h"

#include "drawing/form_canvas.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"

namespace corvanta::lessons {

void DrawDepositAmountTable(int canvas)
{
    FormBox(canvas, 18, 0, 39, 8);
    // Starts at x 22, not 18, so the CASH cell on the left stays undivided over both rows.
    FormLine(canvas, 22, 1, 39, 1);
    for (int y = 2; y <= 7; ++y)
        FormLine(canvas, 18, y, 39, y);
    FormLine(canvas, 22, 0, 22, 2);
    FormLine(canvas, 31, 0, 31, 8);
    // Rule between dollars and cents; TicketAmounts places its texts on either side of it, so the
    // two must move together.
    FormLine(canvas, 36.5, 0, 36.5, 8);

    SetFormFont(canvas, "Courier New", 9);
    picGraph2DPrint(canvas, 19, 0.5, "CASH");
    picGraph2DPrint(canvas, 23, 0.1, "CURRENCY");
    picGraph2DPrint(canvas, 24, 1.1, "COIN");
    picGraph2DPrint(canvas, 19, 2.1, "LIST CHECKS SINGLY");
    picGraph2DPrint(canvas, 19, 6.1, "LESS CASH RECEIVED");
    SetFormFont(canvas, "Courier New", 12);
    picGraph2DPrint(canvas, 19, 5, "TOTAL");
    picGraph2DPrint(canvas, 19, 7, "NET DEPOSIT");
}

void FillDepositAmounts(int canvas, const DepositProblem& p)
{
    // The amounts take the larger size; the 0.66 per character in TicketAmounts has to suit this
    // font.
    SetFormFont(canvas, "Courier New", 12);
    Surface& surface = FormSurface(canvas);
    surface.setForeColor(kBlack);
    for (const TicketAmount& cell : TicketAmounts(p)) {
        picGraph2DPrint(canvas, cell.dollarsX, cell.y, cell.dollars);
        picGraph2DPrint(canvas, cell.centsX, cell.y, cell.cents);
    }
    surface.setForeColor(kRed);
    // Tops of TOTAL and NET DEPOSIT, the rows for which TicketAmounts gives no cell, so the marks
    // overprint no amount.
    for (const double y : {5.0, 7.0}) {
        picGraph2DPrint(canvas, 35.5, y, "?");
        picGraph2DPrint(canvas, 36.9, y, "??");
    }
    surface.setForeColor(kBlack);
    FormCanvasShow(canvas);
}

NetDepositLesson::NetDepositLesson(const char* title)
    : ProblemHolder({.title = title,
                     .screenCount = 4,
                     .answerLayout = lessons::StandardAnswerLayout(16),
                     .closingConceptScreen = true})
{
}

void NetDepositLesson::PrintFormula(double middleRow)
{
    // The halves of a two-word term stand one row apart, centred on the signs: a middle row of 7
    // puts them at 6.5 and 7.5.
    lessons::PrintFormulaPieces({{middleRow - 0.5, 5, "Net"},
                                 {middleRow - 0.5, 33, "Cash"},
                                 {middleRow, 11, "= (Cash + Checks) -"},
                                 {middleRow + 0.5, 3, "Deposit"},
                                 {middleRow + 0.5, 31, "Received"}});
}

void NetDepositLesson::FormulaScreen()
{
    WordWrap38("To calculate the net deposit, use the following formula:");
    PrintFormula(7);
    EndOfStep();
    // The formula's lowest piece starts at row 7.5, so row 10 leaves a gap under it.
    LocateRC(10, 1);
    WordWrap38("Remember that \\cCash\\z is made up of both \\cCurrency\\z and \\cCoin\\z.");
    EndOfStep();
}

void NetDepositLesson::WorkedSolution()
{
    const DepositWork w = DepositWorkFor(problem_);
    constexpr int kUp = 1, kRight = 4;
    // Both labels are 16 characters long, so blanking them leaves the amount standing alone from
    // column 17.
    const Text labelBlanks(16, ' ');  // "Cash + Checks = " and "Cash Received = "

    lessons::ShowWiperBox(21, 38, 4);
    CommentStep("Let's examine our formula for determining the net deposit.");
    PrintFormula(15);
    EndOfStep();
    CommentStep("The cash is equal to the currency plus the coin.");
    CommentStep(w.cashComment);
    // The working lines stand on whole rows, so the slides hold their glyphs
    // whole and the amounts land level with the formula's signs.
    if (!w.cashSumLine.empty()) {
        PrintAt(17, 1, w.cashSumLine);
        EndOfStep();
    }
    // Behind the sum on the same row when there is one, otherwise from column 1.
    PrintAt(17, w.cashTotalCol, w.cashTotalLine);
    EndOfStep();

    CommentStep("Now let's determine the amount of checks.");
    CommentStep(w.checksComment);
    PrintAt(18, 1, w.checksSumLine);
    EndOfStep();
    if (!w.checksTotalLine.empty()) {
        PrintAt(18, w.checksTotalCol, w.checksTotalLine);
        EndOfStep();
    }

    CommentStep("Let's add these two amounts to get our amount for \\rcash plus checks\\z.");
    PrintAt(19, 1, w.cashPlusChecksSumLine);
    EndOfStep();
    // The sum rises over the cash and checks lines, then its amount alone
    // moves into the formula in place of "(Cash + Checks)".
    AnimateValue(19, 1, 40, 1, kUp, 2, 100, 1);
    PrintAt(18, 1, w.cashPlusChecksLine);
    EndOfStep();
    // Only the label goes; the amount must stay for the two slides that follow.
    PrintsAt(18, 1, labelBlanks);
    AnimateValue(18, 1, 40, 1, kUp, 1, 120, 1);
    // "(Cash + Checks)" fills columns 13 to 27 of the formula, which is this block of 15 columns.
    // Moving from row 17 up by 2 lands it on the formula's middle row, 15.
    AnimateValue(17, 13, 15, 1, kUp, 2, 120, 1);
    EndOfStep();

    CommentStep("Now let's subtract the amount of cash received.");
    PrintAt(18, 1, w.cashReceivedLine);
    EndOfStep();
    // The amount slides right under "Cash Received", then up over it.
    PrintsAt(18, 1, labelBlanks);
    // From column 17 by 16 to column 33, where "Cash" starts in the formula. The width follows the
    // amount, so $25.00 moves 6 columns.
    AnimateValue(18, 17, Length(w.cashReceivedAmount), 1, kRight, 16, 75, 1);
    // The block is two rows high, 17 and 18, with the amount in the lower one; 3 rows up puts the
    // amount on row 15, level with the minus sign.
    AnimateValue(17, 30, 9, 2, kUp, 3, 120, 1);
    EndOfStep();

    PrintAt(18, 3, w.netDepositLine);
    EndOfStep();
    SetColor(kCyan);
    // "Net Deposit = " has 14 characters from column 3, so the amount starts at 17 and is printed
    // again in cyan over itself.
    LocateRC(18, 17);
    WordWrap(w.netDepositAmount);
    SetColor(kWhite);
    CommentStep(w.finalComment);
}

}  // namespace corvanta::lessons
