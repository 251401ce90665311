/*
 * Draws a filled-in deposit ticket and supplies the question and the concept screens around it.
 * The amount table, its figures and the formula screen come from the shared net deposit code, and
 * the worked explanation is not overridden here. DrawDepositTicket has to set up the canvas before
 * anything is printed, and it puts the problem's amounts in last, over the finished table.
 */
#include "lessons/unit6/Checking_Account_Deposits_lesson.h"

#include "drawing/form_canvas.h"
#include "lessons/unit6/unit6_support.h"

namespace corvanta::unit6 {

void DrawDepositTicket(const DepositProblem& p)
{
    constexpr int kCanvas = 1;
    picGraph2DPrepare(kCanvas, 7, 1, 38, 7);
    FormCanvasSetup(kCanvas, {.top = -0.5, .bottom = 9, .fontSize = 9});
    lessons::DrawDepositAmountTable(kCanvas);

    // Changed only after the table is drawn. This font serves the ticket's own wording and is
    // still set when the amounts are filled in.
    SetFormFont(kCanvas, "Courier New", 10);
    picGraph2DPrint(kCanvas, 5, -0.3, "DEPOSIT TICKET");
    picGraph2DPrint(kCanvas, 2, 1, "JOHN Q. DOE");
    picGraph2DPrint(kCanvas, 2, 1.7, "1000 NORTH AVE.");
    picGraph2DPrint(kCanvas, 2, 2.4, "CHICAGO, IL 60611");
    picGraph2DPrint(kCanvas, 2, 3.5, "DATE   JAN 2, 2008");
    FormLine(kCanvas, 5, 4.3, 15, 4.3);
    FormLine(kCanvas, 2, 5.8, 15, 5.8);  // the signature of the one who takes cash back
    picGraph2DPrint(kCanvas, 2.5, 7, "FIRST BANK OF AMERICA");
    picGraph2DPrint(kCanvas, 3, 7.7, "CHICAGO, IL 60611");
    lessons::FillDepositAmounts(kCanvas, p);
}

// Only the title is given, so the screen count, answer layout and other settings are left to the
// base class.
CheckingAccountDepositsLesson::CheckingAccountDepositsLesson() : GeneratedLesson(kDepositsTitle) {}

void CheckingAccountDepositsLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap("Examine the deposit ticket below, and determine the amount of the net deposit.");
    DrawDepositTicket(problem_);
}

void CheckingAccountDepositsLesson::ConceptScreen(int k)
{
    // Each screen starts its text at row 3, whatever was printed before.
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("Most people keep a \\cchecking account\\z at a local bank.  A checking account lets you pay for "
                   "goods and services with a \\ccheck\\z rather than with cash.");
        EndOfStep();
        ParagraphStep("A check is a way of paying another person.  When the check reaches your bank, the bank takes "
                      "its amount out of your account and pays it to the person named on the check.");
        ParagraphStep("To open a checking account, you must make a \\cdeposit\\z.  Every deposit adds money to your "
                      "account.");
        ParagraphStep("The subject of this lesson is \\cdeposits\\z.");
        break;
    case 2:
        WordWrap38("In order to record the amounts of currency, coins, and checks that you wish to "
                   "deposit, a \\cdeposit slip\\z is required.");
        EndOfStep();
        ParagraphStep("Often, a certain portion of the deposit will be requested as \\ccash received\\z.");
        ParagraphStep("Whoever takes cash back this way must sign the deposit slip.  The cash received is "
                      "subtracted to give the net deposit.");
        break;
    // Inherited, so a change to the formula's wording belongs in the base class and not here.
    case 3: FormulaScreen(); break;
    // Screens 1 to 3 exist; any other number means the caller's screen count and this switch have
    // drifted apart.
    default:
        ImpossibleState("a concept screen the lesson does not have");
    }
}

CORVANTA_REGISTER_LESSON_CLASS(CheckingAccountDepositsLesson);

}  // namespace corvanta::unit6
