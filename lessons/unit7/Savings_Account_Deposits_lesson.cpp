/*
 * Puts the savings deposit lesson on the screen: the question over a filled-in slip, and the
 * concept screens. PrintProblem hands the lesson's current problem to DrawDepositSlip, which
 * prepares the form canvas and then layers the amount table, the printed texts, the ruled lines
 * and last the problem's amounts. Those amounts are all that changes from one slip to the next.
 */
#include "lessons/unit7/Savings_Account_Deposits_lesson.h"

#include "lessons/unit7/savings_form_canvas.h"

namespace corvanta::unit7 {

void DrawDepositSlip(const DepositProblem& p)
{
    PrepareSavingsForm(7, 1, 38, 7, 9);
    lessons::DrawDepositAmountTable(kFormCanvas);

    // A font holds for the prints after it, so 10 point is set again once the account number is
    // printed in 11.
    SetFormFont("Courier New", 10);
    picGraph2DPrint(kFormCanvas, 3, -0.3, kBankName);
    picGraph2DPrint(kFormCanvas, 2, 1.5, "DATE");
    picGraph2DPrint(kFormCanvas, 5.5, 1.4, "JAN 2, 2008");
    picGraph2DPrint(kFormCanvas, 4.8, 3.2, "ACCOUNT NUMBER");
    SetFormFont("Courier New", 11);
    picGraph2DPrint(kFormCanvas, 4.5, 4.2, kAccountNumber);
    SetFormFont("Courier New", 10);
    picGraph2DPrint(kFormCanvas, 1, 5.5, "NAME");
    picGraph2DPrint(kFormCanvas, 1, 6.5, "ADDRESS");
    picGraph2DPrint(kFormCanvas, 7, 5.4, kDepositorName);
    picGraph2DPrint(kFormCanvas, 7, 6.4, kDepositorStreet);
    picGraph2DPrint(kFormCanvas, 7, 7.4, kDepositorCity);

    // The arguments run left, right, top, bottom: this line goes from 4.5 to 11.5 and is 0.05
    // high. The name, street and city lines each lie 0.8 below the position of their text, so text
    // and line must be moved together.
    WritingLine(4.5, 11.5, 2.3, 2.35);  // date
    WritingLine(5.5, 17.5, 6.2, 6.27);  // name
    WritingLine(5.5, 17.5, 7.2, 7.27);  // street
    WritingLine(1, 17.5, 8.2, 8.27);    // city
    // Six bars cut the box into seven cells. The account number is one string printed at 4.5, so a
    // change to its font or position means placing the bars anew.
    DrawAccountNumberBox({.x1 = 4.2, .y1 = 4.1, .x2 = 12.3, .y2 = 5.1,
                          .ix1 = 4.25, .iy1 = 4.15, .ix2 = 12.25, .iy2 = 5.05,
                          .bars = {{5.25, 5.3}, {6.4, 6.47}, {7.6, 7.65}, {8.8, 8.9}, {10, 10.05}, {11.2, 11.25}}});

    lessons::FillDepositAmounts(kFormCanvas, p);
}

SavingsAccountDepositsLesson::SavingsAccountDepositsLesson() : GeneratedLesson(kDepositsTitle) {}

void SavingsAccountDepositsLesson::PrintProblem()
{
    // The question starts at row 4 and the slip at row 7, so a longer text still has to fit in
    // between.
    LocateRC(4, 1);
    WordWrap(kDepositQuestion);
    DrawDepositSlip(problem_);
}

void SavingsAccountDepositsLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("Many people open a \\csavings account\\z at a local bank.  A savings account is a convenient way "
                   "to keep money in a safe place, and to earn \\cinterest\\z on that money.");
        EndOfStep();
        ParagraphStep("To open a savings account, you must make a \\cdeposit\\z.  Each time you make a deposit, money "
                      "is added to your account.");
        ParagraphStep("If you wish to take money from your account, you can do so by using a \\cwithdrawal slip\\z.");
        ParagraphStep("The subject of this lesson is \\cdeposits\\z.");
        break;
    case 2:
        WordWrap38("In order to record the amounts of currency, coins, and checks that you wish to deposit, a "
                   "\\cdeposit slip\\z is required.");
        EndOfStep();
        ParagraphStep("Often, a certain portion of the deposit will be requested as \\ccash received\\z.");
        ParagraphStep("In these cases, the person making the deposit is required to sign the deposit slip.  The amount "
                      "of cash received is subtracted to arrive at the \\cnet deposit\\z.");
        break;
    // The third screen is left whole to FormulaScreen, which this class does not define itself.
    case 3: FormulaScreen(); break;
    default: ImpossibleState("a concept screen the lesson does not have");
    }
}

CORVANTA_REGISTER_LESSON_CLASS(SavingsAccountDepositsLesson);

}  // namespace corvanta::unit7
