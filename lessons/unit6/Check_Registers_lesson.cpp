/*
 * Draws a check register on form canvas 1 and explains its ending balance by going down it one
 * transaction at a time. DrawCheckRegister sets up the canvas and leaves the BALANCE column empty
 * below the starting balance. WorkedSolution then carries a running balance and fills that column
 * through ShowRegisterRow and WriteRegisterBalance. Those two only print onto the existing canvas,
 * in the font left set there, so the register has to be drawn first. Rows count from 1, because
 * the band above row 1 holds the starting balance.
 */
#include "lessons/unit6/Check_Registers_lesson.h"

namespace corvanta::unit6 {

using lessons::Comment;
using lessons::PrintAt;

namespace {

constexpr int kCanvas = 1;

// Dollars and cents are printed as two texts so that each keeps to its own side of the divider
// between them.
void PrintAmount(const RegisterAmount& a, double y)
{
    picGraph2DPrint(kCanvas, a.dollarsX, y, a.dollars);
    picGraph2DPrint(kCanvas, a.centsX, y, a.cents);
}

// The entries of one transaction at its band.
void PrintRegisterRow(const RegisterTransaction& t, std::size_t row)
{
    const double y = RegisterRowY(row);
    // A deposit has an empty check number, so its NUMBER cell is left alone.
    if (!t.IsDeposit())
        picGraph2DPrint(kCanvas, 1, y, t.CheckNum);
    picGraph2DPrint(kCanvas, 5.1, y, t.TransDate);
    picGraph2DPrint(kCanvas, 9.6, y, t.Description);
    PrintAmount(RegisterRowAmount(t), y);
}

}  // namespace

void DrawCheckRegister(const RegisterProblem& p)
{
    picGraph2DPrepare(kCanvas, 7, 1, 38, 8);
    // The headings take -0.5 to 1, and the eight bands from 1 to 9 hold the starting balance and
    // at most seven transactions.
    FormCanvasSetup(kCanvas, {.top = -0.5, .bottom = 9, .fontSize = 9});

    // Column rules: the dividers between dollars and cents stop under the headings.
    for (const double x : {4.5, 9.0, 21.0, 26.0, 28.0, 32.0, 34.0, 38.0}) {
        // These are whole numbers, which a double holds exactly, so comparing with == is reliable
        // here.
        const bool centsDivider = x == 26 || x == 32 || x == 38;
        FormLine(kCanvas, x, centsDivider ? 1 : -0.5, x, 9);
    }
    for (int y = 1; y <= 8; ++y)
        FormLine(kCanvas, 0, y, 40, y);

    picGraph2DPrint(kCanvas, 0.5, -0.2, "NUMBER");
    picGraph2DPrint(kCanvas, 5.3, -0.2, "DATE");
    picGraph2DPrint(kCanvas, 11, -0.4, "DESCRIPTION OF");
    picGraph2DPrint(kCanvas, 11.5, 0.25, "TRANSACTION");
    picGraph2DPrint(kCanvas, 22, -0.4, "PAYMENT/");
    picGraph2DPrint(kCanvas, 22.5, 0.25, "DEBIT");
    picGraph2DPrint(kCanvas, 29, -0.4, "DEPOSIT/");
    picGraph2DPrint(kCanvas, 29.5, 0.25, "CREDIT");
    picGraph2DPrint(kCanvas, 35, -0.2, "BALANCE");

    // Set after the headings and left in force, so rows and balances printed later match the ones
    // printed here.
    SetFormFont(kCanvas, "Courier New", 12);
    PrintAmount(RegisterBalanceAmount(p.InitialBalance), kRegisterBalanceY);
    for (std::size_t i = 0; i < p.Transactions.size(); ++i)
        PrintRegisterRow(p.Transactions[i], i + 1);
    FormCanvasShow(kCanvas);
}

void ShowRegisterRow(const RegisterProblem& p, std::size_t row, bool highlighted)
{
    FormSurface(kCanvas).setForeColor(highlighted ? kRed : kBlack);
    // Row 0 or a row past the last makes at() throw instead of reading outside the list.
    PrintRegisterRow(p.Transactions.at(row - 1), row);
    FormCanvasShow(kCanvas);
}

// Prints in the canvas's current colour, so a highlighted row must be set back to black before its
// balance is written.
void WriteRegisterBalance(std::size_t row, Money balance)
{
    PrintAmount(RegisterBalanceAmount(balance), RegisterRowY(row));
    FormCanvasShow(kCanvas);
}

void CheckRegistersLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38("Find the ending balance for the check register shown below.");
    DrawCheckRegister(problem_);
}

void CheckRegistersLesson::WorkedSolution()
{
    const RegisterProblem& p = problem_;
    lessons::ShowWiperBox(19.5);
    Money balance = p.InitialBalance;
    Comment("Our initial balance is given to us as " + FormatDollars(balance) + ".");
    EndOfStep();
    Comment("Let's go through each transaction in the check register and adjust the balance accordingly.");
    EndOfStep();
    for (std::size_t row = 1; row <= p.Transactions.size(); ++row) {
        const RegisterTransaction& t = p.Transactions[row - 1];
        ShowRegisterRow(p, row, true);
        Comment(t.IsDeposit()
                    ? "The highlighted transaction is a \\rdeposit\\z, so this amount should be \\radded\\z to the "
                      "balance."
                    : "The highlighted transaction is a \\rcheck\\z, so this amount should be \\rsubtracted\\z from "
                      "the balance.");
        EndOfStep();
        // The line needs the balance from before this transaction, so it is printed ahead of the
        // addition below.
        PrintAt(17, 1, RegisterStepLine(balance, t));
        EndOfStep();
        // Checks carry a negative amount, so one addition serves both kinds: 300.00 plus -25.10
        // gives 274.90.
        balance += t.Amount;
        ShowRegisterRow(p, row, false);
        WriteRegisterBalance(row, balance);
        EndOfStep();
        // The next row's line goes to the same place, and a shorter one would leave the end of
        // this one standing.
        lessons::BlankRow(17);
    }
    Comment("So our final balance is " + FormatDollars(balance) + ".");
    EndOfStep();
}

void CheckRegistersLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("A \\ccheck register\\z is used to keep track of the checks you write and the deposits you make.");
        EndOfStep();
        ParagraphStep("In this manner you are able to keep track of your \\cbalance\\z, which is the amount of money "
                      "you have in your account at any particular time.");
        break;
    case 2:
        WordWrap38("When you make a deposit, add the amount of the deposit to your account balance.");
        EndOfStep();
        // Each piece is a row, a column and a text. The half rows set the equals and plus signs
        // midway between the upper and lower words: 5.5, 6 and 6.5.
        lessons::PrintFormulaPieces({{5.5, 17, "Previous   Deposit"},
                                     {6, 3, "New Balance ="},
                                     {6, 26, "+"},
                                     {6.5, 17.5, "Balance"},
                                     {6.5, 28.5, "Amount"}});
        EndOfStep();
        WordWrap38("When you write a check, subtract the amount of the check from your account balance.");
        EndOfStep();
        lessons::PrintFormulaPieces({{11.5, 17, "Previous"},
                                     {11.5, 28.5, "Check"},
                                     {12, 3, "New Balance ="},
                                     {12, 26, "-"},
                                     {12.5, 17.5, "Balance"},
                                     {12.5, 28, "Amount"}});
        EndOfStep();
        break;
    default:
        ImpossibleState("a concept screen the lesson does not have");
    }
}

CORVANTA_REGISTER_LESSON_CLASS(CheckRegistersLesson);

}  // namespace corvanta::unit6
