#include "lessons/unit6/Checking_Account_Deposits_lesson.h"

#include "drawing/form_canvas.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "lessons/unit6/unit6_support.h"
#include "shell/lesson_registry.h"

namespace corvanta::unit6 {

using lessons::Comment;
using lessons::Length;
using lessons::PrintAt;
using lessons::PrintsAt;

void DrawDepositTicket(const DepositProblem& p)
{
    constexpr int kCanvas = 1;
    picGraph2DPrepare(kCanvas, 7, 1, 38, 7);
    FormCanvasSetup(kCanvas, {.top = -0.5, .bottom = 9, .fontSize = 9});

    // The amount column: frame, rules between the bands, the CASH label cell
    // spanning CURRENCY and COIN, and the dollars/cents divider.
    FormBox(kCanvas, 18, 0, 39, 8);
    FormLine(kCanvas, 22, 1, 39, 1);
    for (int y = 2; y <= 7; ++y)
        FormLine(kCanvas, 18, y, 39, y);
    FormLine(kCanvas, 22, 0, 22, 2);
    FormLine(kCanvas, 31, 0, 31, 8);
    FormLine(kCanvas, 36.5, 0, 36.5, 8);

    SetFormFont(kCanvas, "Courier New", 9);
    picGraph2DPrint(kCanvas, 19, 0.5, "CASH");
    picGraph2DPrint(kCanvas, 23, 0.1, "CURRENCY");
    picGraph2DPrint(kCanvas, 24, 1.1, "COIN");
    picGraph2DPrint(kCanvas, 19, 2.1, "LIST CHECKS SINGLY");
    picGraph2DPrint(kCanvas, 19, 6.1, "LESS CASH RECEIVED");
    SetFormFont(kCanvas, "Courier New", 12);
    picGraph2DPrint(kCanvas, 19, 5, "TOTAL");
    picGraph2DPrint(kCanvas, 19, 7, "NET DEPOSIT");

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

    SetFormFont(kCanvas, "Courier New", 12);
    Surface& canvas = FormSurface(kCanvas);
    canvas.setForeColor(kBlack);
    for (const TicketAmount& cell : TicketAmounts(p)) {
        picGraph2DPrint(kCanvas, cell.dollarsX, cell.y, cell.dollars);
        picGraph2DPrint(kCanvas, cell.centsX, cell.y, cell.cents);
    }
    // What the student is to find.
    canvas.setForeColor(kRed);
    for (const double y : {5.0, 7.0}) {
        picGraph2DPrint(kCanvas, 35.5, y, "?");
        picGraph2DPrint(kCanvas, 36.9, y, "??");
    }
    canvas.setForeColor(kBlack);
    FormCanvasShow(kCanvas);
}

CheckingAccountDepositsLesson::CheckingAccountDepositsLesson()
    : LessonFrame({.title = kDepositsTitle,
                   .screenCount = 4,
                   .answerLayout = lessons::StandardAnswerLayout(16),
                   .closingConceptScreen = true})
{
}

void CheckingAccountDepositsLesson::GenerateProblem() { problem_ = DepositGenerator{}.generateProblem(Random::program()); }

void CheckingAccountDepositsLesson::BuildChoices() { TakeChoices(DepositChoices(Random::program(), problem_)); }

void CheckingAccountDepositsLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap("Examine the deposit ticket below, and determine the amount of the net deposit.");
    DrawDepositTicket(problem_);
}

void CheckingAccountDepositsLesson::PrintFormula(double middleRow)
{
    SetColor(kCyan);
    PrintAt(middleRow - 0.5, 5, "Net");
    PrintAt(middleRow - 0.5, 33, "Cash");
    PrintAt(middleRow, 11, "= (Cash + Checks) -");
    PrintAt(middleRow + 0.5, 3, "Deposit");
    PrintAt(middleRow + 0.5, 31, "Received");
    SetColor(kWhite);
}

void CheckingAccountDepositsLesson::WorkedSolution()
{
    const DepositWork w = DepositWorkFor(problem_);
    constexpr int kUp = 1, kRight = 4;
    const Text labelBlanks(16, ' ');  // "Cash + Checks = " and "Cash Received = "

    lessons::ShowWiperBox(21, 38, 4);
    Comment("Let's examine our formula for determining the net deposit.");
    EndOfStep();
    PrintFormula(15);
    EndOfStep();
    Comment("The cash is equal to the currency plus the coin.");
    EndOfStep();
    Comment(w.cashComment);
    EndOfStep();
    // The working lines stand on whole rows, so the slides hold their glyphs
    // whole and the amounts land level with the formula's signs.
    if (!w.cashSumLine.empty()) {
        PrintAt(17, 1, w.cashSumLine);
        EndOfStep();
    }
    PrintAt(17, w.cashTotalCol, w.cashTotalLine);
    EndOfStep();

    Comment("Now let's determine the amount of checks.");
    EndOfStep();
    Comment(w.checksComment);
    EndOfStep();
    PrintAt(18, 1, w.checksSumLine);
    EndOfStep();
    if (!w.checksTotalLine.empty()) {
        PrintAt(18, w.checksTotalCol, w.checksTotalLine);
        EndOfStep();
    }

    Comment("Let's add these two amounts to get our amount for \\rcash plus checks\\z.");
    EndOfStep();
    PrintAt(19, 1, w.cashPlusChecksSumLine);
    EndOfStep();
    // The sum rises over the cash and checks lines, then its amount alone
    // moves into the formula in place of "(Cash + Checks)".
    AnimateValue(19, 1, 40, 1, kUp, 2, 100, 1);
    PrintAt(18, 1, w.cashPlusChecksLine);
    EndOfStep();
    PrintsAt(18, 1, labelBlanks);
    AnimateValue(18, 1, 40, 1, kUp, 1, 120, 1);
    AnimateValue(17, 13, 15, 1, kUp, 2, 120, 1);
    EndOfStep();

    Comment("Now let's subtract the amount of cash received.");
    EndOfStep();
    PrintAt(18, 1, w.cashReceivedLine);
    EndOfStep();
    // The amount slides right under "Cash Received", then up over it.
    PrintsAt(18, 1, labelBlanks);
    AnimateValue(18, 17, Length(w.cashReceivedAmount), 1, kRight, 16, 75, 1);
    AnimateValue(17, 30, 9, 2, kUp, 3, 120, 1);
    EndOfStep();

    PrintAt(18, 3, w.netDepositLine);
    EndOfStep();
    SetColor(kCyan);
    LocateRC(18, 17);
    WordWrap(w.netDepositAmount);
    SetColor(kWhite);
    Comment(w.finalComment);
    EndOfStep();
}

void CheckingAccountDepositsLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("Most people keep a \\cchecking account\\z at a local bank.  A checking account lets you pay for "
                   "goods and services with a \\ccheck\\z rather than with cash.");
        EndOfStep();
        SkipLines();
        WordWrap38("A check is a way of paying another person.  When the check reaches your bank, the bank takes "
                   "its amount out of your account and pays it to the person named on the check.");
        EndOfStep();
        SkipLines();
        WordWrap38("To open a checking account, you must make a \\cdeposit\\z.  Every deposit adds money to your "
                   "account.");
        EndOfStep();
        SkipLines();
        WordWrap38("The subject of this lesson is \\cdeposits\\z.");
        EndOfStep();
        break;
    case 2:
        WordWrap38("In order to record the amounts of currency, coins, and checks that you wish to "
                   "deposit, a \\cdeposit slip\\z is required.");
        EndOfStep();
        SkipLines();
        WordWrap38("Often, a certain portion of the deposit will be requested as \\ccash received\\z.");
        EndOfStep();
        SkipLines();
        WordWrap38("Whoever takes cash back this way must sign the deposit slip.  The cash received is "
                   "subtracted to give the net deposit.");
        EndOfStep();
        break;
    case 3:
        WordWrap38("To calculate the net deposit, use the following formula:");
        PrintFormula(7);
        EndOfStep();
        LocateRC(10, 1);
        WordWrap38("Remember that \\cCash\\z is made up of both \\cCurrency\\z and \\cCoin\\z.");
        EndOfStep();
        break;
    default:
        ImpossibleState("a concept screen the lesson does not have");
    }
}

CORVANTA_REGISTER_LESSON(kDepositsTitle, Checking_Account_Deposits::RunLesson);

}  // namespace corvanta::unit6
