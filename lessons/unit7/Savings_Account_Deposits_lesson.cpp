#include "lessons/unit7/Savings_Account_Deposits_lesson.h"

#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "lessons/unit7/savings_form_canvas.h"
#include "panels/wiper_box.h"
#include "shell/lesson_registry.h"

namespace corvanta::unit7 {

using lessons::PrintAt;
using lessons::PrintsAt;

void DrawDepositSlip(const DepositProblem& p)
{
    PrepareSavingsForm(7, 1, 38, 7, 9);
    // The amount table: the CASH label cell spans CURRENCY and COIN; dollars
    // and cents are parted at x 36.5.
    FormBox(kFormCanvas, 18, 0, 39, 8);
    FormLine(kFormCanvas, 22, 1, 39, 1);
    for (int y = 2; y <= 7; ++y)
        FormLine(kFormCanvas, 18, y, 39, y);
    FormLine(kFormCanvas, 22, 0, 22, 2);
    FormLine(kFormCanvas, 31, 0, 31, 8);
    FormLine(kFormCanvas, 36.5, 0, 36.5, 8);

    picGraph2DPrint(kFormCanvas, 19, 0.5, "CASH");
    picGraph2DPrint(kFormCanvas, 23, 0.1, "CURRENCY");
    picGraph2DPrint(kFormCanvas, 24, 1.1, "COIN");
    picGraph2DPrint(kFormCanvas, 19, 2.1, "LIST CHECKS SINGLY");
    picGraph2DPrint(kFormCanvas, 19, 6.1, "LESS CASH RECEIVED");
    SetFormFont("Courier New", 12);
    picGraph2DPrint(kFormCanvas, 19, 5, "TOTAL");
    picGraph2DPrint(kFormCanvas, 19, 7, "NET DEPOSIT");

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

    WritingLine(4.5, 11.5, 2.3, 2.35);  // date
    WritingLine(5.5, 17.5, 6.2, 6.27);  // name
    WritingLine(5.5, 17.5, 7.2, 7.27);  // street
    WritingLine(1, 17.5, 8.2, 8.27);    // city
    DrawAccountNumberBox({.x1 = 4.2, .y1 = 4.1, .x2 = 12.3, .y2 = 5.1,
                          .ix1 = 4.25, .iy1 = 4.15, .ix2 = 12.25, .iy2 = 5.05,
                          .bars = {{5.25, 5.3}, {6.4, 6.47}, {7.6, 7.65}, {8.8, 8.9}, {10, 10.05}, {11.2, 11.25}}});

    SetFormFont("Courier New", 12);
    Surface& canvas = FormSurface(kFormCanvas);
    canvas.setForeColor(kBlack);
    for (const unit6::TicketAmount& cell : unit6::TicketAmounts(p)) {
        picGraph2DPrint(kFormCanvas, cell.dollarsX, cell.y, cell.dollars);
        picGraph2DPrint(kFormCanvas, cell.centsX, cell.y, cell.cents);
    }
    // What the student is to find.
    canvas.setForeColor(kRed);
    for (const double y : {5.0, 7.0}) {
        picGraph2DPrint(kFormCanvas, 35.5, y, "?");
        picGraph2DPrint(kFormCanvas, 36.9, y, "??");
    }
    canvas.setForeColor(kBlack);
    FormCanvasShow(kFormCanvas);
}

SavingsAccountDepositsLesson::SavingsAccountDepositsLesson()
    : LessonFrame({.title = kDepositsTitle,
                   .screenCount = 4,
                   .answerLayout = lessons::StandardAnswerLayout(16),
                   .closingConceptScreen = true})
{
}

void SavingsAccountDepositsLesson::GenerateProblem() { problem_ = SavingsDepositGenerator{}.generateProblem(Random::program()); }

void SavingsAccountDepositsLesson::BuildChoices() { TakeChoices(DepositChoices(Random::program(), problem_)); }

void SavingsAccountDepositsLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap(kDepositQuestion);
    DrawDepositSlip(problem_);
}

void SavingsAccountDepositsLesson::PrintFormula(double middleRow, bool wordWrapped)
{
    const auto piece = [wordWrapped](double row, double col, const Text& text) {
        Locate(row, col);
        if (wordWrapped)
            WordWrap(text);
        else
            voPrint(text);
    };
    SetColor(kCyan);
    piece(middleRow - 0.5, 5, "Net");
    piece(middleRow - 0.5, 33, "Cash");
    piece(middleRow, 11, "= (Cash + Checks) -");
    piece(middleRow + 0.5, 3, "Deposit");
    piece(middleRow + 0.5, 31, "Received");
    SetColor(kWhite);
}

void SavingsAccountDepositsLesson::Step(const Text& comment)
{
    lessons::Comment(comment);
    EndOfStep();
}

void SavingsAccountDepositsLesson::WorkedSolution()
{
    const DepositWork w = DepositWorkFor(problem_);
    constexpr int kUp = 1, kRight = 4;
    const Text labelBlanks(16, ' ');  // "Cash + Checks = " and "Cash Received = "

    lessons::ShowWiperBox(21, 38, 4);
    Step("Let's examine our formula for determining the net deposit.");
    PrintFormula(15, true);
    EndOfStep();

    Step("The cash is equal to the currency plus the coin.");
    Step(w.cashComment);
    // The working lines stand on whole rows, so the slides hold their glyphs
    // whole and the amounts land level with the formula's signs.
    if (!w.cashSumLine.empty()) {
        PrintAt(17, 1, w.cashSumLine);
        EndOfStep();
    }
    PrintAt(17, w.cashTotalCol, w.cashTotalLine);
    EndOfStep();

    Step("Now let's determine the amount of checks.");
    Step(w.checksComment);
    PrintAt(18, 1, w.checksSumLine);
    EndOfStep();
    if (!w.checksTotalLine.empty()) {
        PrintAt(18, w.checksTotalCol, w.checksTotalLine);
        EndOfStep();
    }

    Step("Let's add these two amounts to get our amount for \\rcash plus checks\\z.");
    PrintAt(19, 1, w.cashPlusChecksSumLine);
    EndOfStep();
    // The sum rises over the cash and checks lines; then its amount alone
    // takes the place of "(Cash + Checks)" in the formula.
    AnimateValue(19, 1, 40, 1, kUp, 2, 100, 1);
    PrintAt(18, 1, w.cashPlusChecksLine);
    EndOfStep();
    PrintsAt(18, 1, labelBlanks);
    AnimateValue(18, 1, 40, 1, kUp, 1, 120, 1);
    AnimateValue(17, 13, 15, 1, kUp, 2, 120, 1);
    EndOfStep();

    Step("Now let's subtract the amount of cash received.");
    PrintAt(18, 1, w.cashReceivedLine);
    EndOfStep();
    // The amount slides right under "Cash Received", then up over it.
    PrintsAt(18, 1, labelBlanks);
    AnimateValue(18, 17, lessons::Length(w.cashReceivedAmount), 1, kRight, 16, 75, 1);
    AnimateValue(17, 30, 9, 2, kUp, 3, 120, 1);
    EndOfStep();

    PrintAt(18, 3, w.netDepositLine);
    EndOfStep();
    SetColor(kCyan);
    LocateRC(18, 17);
    WordWrap(w.netDepositAmount);
    SetColor(kWhite);
    Step(w.finalComment);
}

void SavingsAccountDepositsLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("Many people open a \\csavings account\\z at a local bank.  A savings account is a convenient way "
                   "to keep money in a safe place, and to earn \\cinterest\\z on that money.");
        EndOfStep();
        SkipLines();
        WordWrap38("To open a savings account, you must make a \\cdeposit\\z.  Each time you make a deposit, money "
                   "is added to your account.");
        EndOfStep();
        SkipLines();
        WordWrap38("If you wish to take money from your account, you can do so by using a \\cwithdrawal slip\\z.");
        EndOfStep();
        SkipLines();
        WordWrap38("The subject of this lesson is \\cdeposits\\z.");
        EndOfStep();
        break;
    case 2:
        WordWrap38("In order to record the amounts of currency, coins, and checks that you wish to deposit, a "
                   "\\cdeposit slip\\z is required.");
        EndOfStep();
        SkipLines();
        WordWrap38("Often, a certain portion of the deposit will be requested as \\ccash received\\z.");
        EndOfStep();
        SkipLines();
        WordWrap38("In these cases, the person making the deposit is required to sign the deposit slip.  The amount "
                   "of cash received is subtracted to arrive at the \\cnet deposit\\z.");
        EndOfStep();
        break;
    case 3:
        WordWrap38("To calculate the net deposit, use the following formula:");
        PrintFormula(7, false);
        EndOfStep();
        LocateRC(10, 1);
        WordWrap38("Remember that \\cCash\\z is made up of both \\cCurrency\\z and \\cCoin\\z.");
        EndOfStep();
        break;
    default: ImpossibleState("a concept screen the lesson does not have");
    }
}

namespace Savings_Account_Deposits {
void RunLesson() { lessons::RunOnce<SavingsAccountDepositsLesson>(); }
}  // namespace Savings_Account_Deposits

CORVANTA_REGISTER_LESSON(kDepositsTitle, Savings_Account_Deposits::RunLesson);

}  // namespace corvanta::unit7
