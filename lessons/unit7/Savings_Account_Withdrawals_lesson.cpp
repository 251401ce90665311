/*
 * Shows the withdrawal lesson: the question over a drawn slip, an explanation given comment by
 * comment, and one concept screen. DrawWithdrawalSlip lays down the printed form, then the entries
 * listed for the problem, then the signature, and shows the canvas last. It does not ask which
 * error was drawn, since the problem's fields already carry the change.
 */
#include "lessons/unit7/Savings_Account_Withdrawals_lesson.h"

#include "lessons/unit7/savings_form_canvas.h"

namespace corvanta::unit7 {

void DrawWithdrawalSlip(const WithdrawalProblem& p)
{
    PrepareSavingsForm(7.5, 2.5, 33, 7, 10);
    picGraph2DPrint(kFormCanvas, 3, -0.3, kBankName);
    // Label and century are one string, so the spaces set where the 20 falls: behind the month and
    // day written at 5.5, and just before the year at 12.5.
    picGraph2DPrint(kFormCanvas, 2, 1.5, "DATE          20");
    picGraph2DPrint(kFormCanvas, 2, 6.2, "SAVINGS ACCOUNT NUMBER");
    picGraph2DPrint(kFormCanvas, 4.5, 7.2, kAccountNumber);
    picGraph2DPrint(kFormCanvas, 23, 4, "DOLLARS    $");
    SetFormFont("Courier New", 16);
    picGraph2DPrint(kFormCanvas, 25, 0, "WITHDRAWAL");
    SetFormFont("Courier New", 10);

    WritingLine(4.5, 9.5, 2.3, 2.35);  // month and day
    WritingLine(12, 14.5, 2.3, 2.35);  // year
    DrawAccountNumberBox({.x1 = 4.2, .y1 = 7.1, .x2 = 12.9, .y2 = 8.1,
                          .ix1 = 4.25, .iy1 = 7.17, .ix2 = 12.82, .iy2 = 8.05,
                          .bars = {{5.3, 5.35}, {6.55, 6.6}, {7.8, 7.85}, {9, 9.05}, {10.3, 10.35}, {11.55, 11.6}}});
    WritingLine(1, 22, 4.7, 4.75);  // the amount in words, up to DOLLARS
    // The dollar box, cut into dollars and cents.
    FormBox(kFormCanvas, 29, 3.8, 37, 5);
    // FormBox takes left, top, right, bottom, unlike WritingLine above with left, right, top,
    // bottom. This box lies just inside the first, and the next is the narrow bar at 35.
    FormBox(kFormCanvas, 29.05, 3.85, 36.95, 4.92);
    FormBox(kFormCanvas, 35, 3.85, 35.05, 4.95);
    FormBox(kFormCanvas, 23, 8, 37, 8.07);  // the signature line

    PrintFormEntries(WithdrawalSlipEntries(p));
    // The signature line is drawn either way; a missing signature shows only as an empty line.
    if (p.Signed) {
        SetFormFont("French Script MT", 16);
        picGraph2DPrint(kFormCanvas, 28, 6.6, "John Q. Doe");
    }
    SetFormFont("Courier New", 10);
    FormCanvasShow(kFormCanvas);
}

void SavingsAccountWithdrawalsLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38(kWithdrawalQuestion);
    DrawWithdrawalSlip(problem_);
}

void SavingsAccountWithdrawalsLesson::WorkedSolution()
{
    lessons::ShowWiperBox(19.5);
    // A mismatch gives three comments and so three pauses, any other slip two.
    for (const Text& comment : WithdrawalComments(problem_)) {
        lessons::Comment(comment);
        EndOfStep();
    }
}

void SavingsAccountWithdrawalsLesson::ConceptScreen(int k)
{
    if (k != 1)
        ImpossibleState("a concept screen the lesson does not have");
    LocateRC(3, 1);
    WordWrap38("When you want to get money from your savings account, you make a \\cwithdrawal\\z.");
    EndOfStep();
    ParagraphStep("You use a \\cwithdrawal slip\\z to show the amount of money you wish to withdraw, as well as your "
                  "name, the account number, and the date.  The slip also must be signed.");
    ParagraphStep("Each withdrawal is subtracted from the balance in your savings account.");
}

CORVANTA_REGISTER_LESSON_CLASS(SavingsAccountWithdrawalsLesson);

}  // namespace corvanta::unit7
