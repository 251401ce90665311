/*
 * Draws the reconciliation form with its given figures, offers fixed "Yes" and "No" boxes, and
 * explains the answer by filling in the rest of the form. ReconciliationWorkFor supplies the texts
 * that depend on the problem, while WorkedSolution decides their order and place: comments, sums
 * on one text row below the form, and results in the form's cells. The left column runs from the
 * register balance to the new balance, the right one from the statement balance to the adjusted
 * balance, and the last step compares the two. The form must already be drawn, since the
 * explanation prints onto the same canvas.
 */
#include "lessons/unit6/Reconciling_Bank_Statements_lesson.h"

#include <algorithm>

#include "lesson_flow/answer_box_text.h"
#include "lesson_flow/answer_boxes.h"
#include "lesson_window/engine_state.h"
#include "lessons/unit6/unit6_money.h"
#include "lessons/unit6/unit6_support.h"

namespace corvanta::unit6 {

using lessons::Comment;
using lessons::Length;
using lessons::PrintAt;
using lessons::PrintsAt;

namespace {

constexpr int kCanvas = 1;
// The one text row, below the form, that the sums share; it has to be blanked before the next sum
// goes there.
constexpr double kWorkRow = 17;

// The width of one character of the form's font, in form units.
double FormCharWidth()
{
    const Surface& s = FormSurface(kCanvas);
    // Subtracting the position of pixel 0 turns a position into a width; without it the form's own
    // left offset would be counted in.
    return s.fromPixelX(s.textWidth(QStringLiteral("0"))) - s.fromPixelX(0);
}

// A thick rule: two lines close together.
void ThickRule(double x1, double x2, double y1, double y2)
{
    FormLine(kCanvas, x1, y1, x2, y1);
    FormLine(kCanvas, x1, y2, x2, y2);
}

}  // namespace

double CellStart(double x, int columns, double charWidth)
{
    return x - std::max(0, columns - kAmountCellColumns) * charWidth;
}

void PrintReconciliationCell(double x, double y, Money amount, const Text& suffix)
{
    const Text cell = AmountCellText(amount);
    // The suffix is left out of the length, so a trailing sign does not shift the figures out of
    // their column.
    picGraph2DPrint(kCanvas, CellStart(x, Length(cell), FormCharWidth()), y, cell + suffix);
}

void DrawReconciliationStatement(const ReconciliationProblem& p)
{
    picGraph2DPrepare(kCanvas, 7, 1, 38, 8);
    // The height is in form units, not text rows, so 12.2 units share the eight rows of the
    // canvas.
    FormCanvasSetup(kCanvas, {.top = -0.5, .bottom = 12.2, .fontSize = 10});

    picGraph2DPrint(kCanvas, 14, 0, "RECONCILIATION STATEMENT");
    picGraph2DPrint(kCanvas, 2, 2, "CHECK REGISTER BALANCE");
    picGraph2DPrint(kCanvas, 24, 2, "STATEMENT BALANCE");
    picGraph2DPrint(kCanvas, 24, 3.5, "OUTSTANDING CHECKS");
    picGraph2DPrint(kCanvas, 2, 4, "INTEREST");
    picGraph2DPrint(kCanvas, 2, 6, "SERVICE CHARGE");
    picGraph2DPrint(kCanvas, 2, 8, "NEW BALANCE");
    picGraph2DPrint(kCanvas, 24, 7.9, "OUTSTANDING DEPOSITS");
    picGraph2DPrint(kCanvas, 24, 11.1, "ADJUSTED BALANCE");

    // Every rule, whatever the counts: under each figure and each row.
    ThickRule(17, 21, 2.85, 2.95);
    ThickRule(17, 21, 4.85, 4.9);
    ThickRule(17, 21, 6.85, 6.93);
    ThickRule(17, 21, 8.85, 8.9);
    ThickRule(35, 39, 2.85, 2.95);
    ThickRule(35, 39, 4.35, 4.4);
    // Three rules for up to three checks, 1.1 apart like the rows they underline; changing one
    // spacing means changing the other.
    ThickRule(24, 31, 5.2, 5.3);
    ThickRule(24, 31, 6.3, 6.35);
    ThickRule(24, 31, 7.4, 7.45);
    ThickRule(35, 39, 7.4, 7.45);
    // Two rules for up to two deposits, whose rows are printed at 8.7 and 9.8.
    ThickRule(24, 31, 9.7, 9.75);
    ThickRule(24, 31, 10.7, 10.78);
    ThickRule(35, 39, 10.7, 10.78);
    ThickRule(35, 39, 11.8, 11.85);

    // The given figures, in red.
    FormSurface(kCanvas).setForeColor(kRed);
    for (std::size_t i = 0; i < p.OutstandingChecks.size(); ++i) {
        // The first check stands at 3.2 + 1.1 = 4.3 and the third at 6.5, each just above its
        // rule.
        const double y = 3.2 + 1.1 * static_cast<double>(i + 1);
        picGraph2DPrint(kCanvas, 24, y, RightAligned(p.OutstandingChecks[i].CheckNum, 3));
        PrintReconciliationCell(27, y, p.OutstandingChecks[i].Amount);
    }
    for (std::size_t i = 0; i < p.OutstandingDeposits.size(); ++i)
        PrintReconciliationCell(27, 7.6 + 1.1 * static_cast<double>(i + 1), p.OutstandingDeposits[i]);
    // Only the given balances are entered. The new balance, the two totals, the subtotal and the
    // adjusted balance stay blank for the explanation to fill.
    PrintReconciliationCell(17.5, 1.9, p.RegisterBalance);
    PrintReconciliationCell(17.5, 3.9, p.InterestEarned);
    PrintReconciliationCell(17.5, 5.9, p.ServiceCharge);
    PrintReconciliationCell(35.5, 1.9, p.StatementBalance);
    // Back to black before the explanation, so that the results it adds stand apart from the given
    // red figures.
    FormSurface(kCanvas).setForeColor(kBlack);
    FormCanvasShow(kCanvas);
}

void ReconcilingBankStatementsLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38("Do the check register balance and bank statement adjusted balance agree?");
    DrawReconciliationStatement(problem_);
}

void ReconcilingBankStatementsLesson::ShowAnswerBoxes(const ChoiceSet& choices, ChoiceOrder& order)
{
    // "Yes" in box A and "No" in box B, never shuffled.
    engine().gChoiceCount = 2;
    picAnswerLayout();
    // Slots 1 to 5 are all mapped to themselves although two boxes are used, so a choice number is
    // also its box number and CorrectChoice needs no translation.
    for (int i = 1; i <= 5; ++i)
        order[i] = i;
    for (int i = 1; i <= 2; ++i) {
        picAnswerLocate(i, 8, 55);
        picAnswervoPrint(i, choices.ChoiceText[i]);
    }
}

void ReconcilingBankStatementsLesson::Say(const Text& comment)
{
    Comment(comment);
    EndOfStep();
}

// Does not blank the row first, so the caller clears it before a second line is shown.
void ReconcilingBankStatementsLesson::ShowWorkLine(const Text& line)
{
    PrintAt(kWorkRow, 1, line);
    EndOfStep();
}

void ReconcilingBankStatementsLesson::WorkedSolution()
{
    const ReconciliationProblem& p = problem_;
    const ReconciliationWork w = ReconciliationWorkFor(p);
    const auto clearWorkRow = [] { lessons::BlankRow(kWorkRow); };
    // Prints an operator on the form, shows the canvas and then pauses, so that the mark is
    // visible during the pause.
    const auto formMark = [this](double x, double y, const char* text) {
        picGraph2DPrint(kCanvas, x, y, text);
        FormCanvasShow(kCanvas);
        EndOfStep();
    };
    const auto formCell = [this](double x, double y, Money amount, const Text& suffix = {}) {
        PrintReconciliationCell(x, y, amount, suffix);
        FormCanvasShow(kCanvas);
        EndOfStep();
    };

    lessons::ShowWiperBox(19.5, 38, 5.5);
    Say("Let's begin by calculating our adjusted check register balance (NEW BALANCE on the form above).");
    Say(w.registerComment);
    Say("To this amount we need to add the interest we have earned.");
    // The operators sit left of the figures already on the form and at the same height: interest
    // at 3.9, service charge at 5.9.
    formMark(15.5, 3.9, "+");
    Say("We must also subtract any service charge that has been incurred.");
    formMark(15.5, 5.9, "-");
    Say("Let's calculate our new balance.");
    ShowWorkLine(w.newBalanceLine);
    formCell(17.5, 7.9, p.NewBalance());

    // Cleared when a new stage begins, not straight after the sum, so that the sum stays readable
    // while its result is entered on the form.
    clearWorkRow();
    Say("Now we need to calculate our adjusted statement balance (ADJUSTED BALANCE on the form above).");
    Say(w.statementComment);
    Say("To this amount we need to subtract the total amount of outstanding checks.");
    Say(w.checksComment);
    // With a single check there is no sum to show, and the sentence that refers to the sum is left
    // out with it.
    if (!w.checksSumLine.empty()) {
        ShowWorkLine(w.checksSumLine);
        Say("This amount will be subtracted from the statement balance.");
    }
    // The minus sign follows the figure, and the cell starts half a unit further left than those
    // without a sign.
    formCell(35, 3.4, p.OutstandingChecksTotal(), "-");

    clearWorkRow();
    Say("Let's find our subtotal to this point.");
    ShowWorkLine(w.subtotalLine);
    formCell(35.5, 6.4, p.StatementSubtotal());

    clearWorkRow();
    Say("Now we must find the total amount of outstanding deposits and add this to our subtotal.");
    Say(w.depositsComment);
    if (!w.depositsSumLine.empty()) {
        ShowWorkLine(w.depositsSumLine);
        Say("This amount will be added to the subtotal.");
    }
    // Entered even when there are no deposits; the form then shows a zero total with its plus
    // sign.
    formCell(35, 9.8, p.OutstandingDepositsTotal(), "+");

    clearWorkRow();
    Say("We can now find our adjusted balance.");
    // Without deposits the sum is skipped, but the adjusted balance is still entered below and
    // equals the subtotal.
    if (!w.adjustedLine.empty())
        ShowWorkLine(w.adjustedLine);
    formCell(35.5, 10.8, p.AdjustedBalance());
    Say(w.finalComment);
}

void ReconcilingBankStatementsLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("One of the main uses of the bank statement is to make sure that the balance in your check "
                   "register is correct.");
        EndOfStep();
        ParagraphStep("To check it, compare it with the balance on the bank statement, after first adjusting the "
                      "statement balance for any \\coutstanding checks\\z or \\coutstanding deposits\\z.");
        ParagraphStep("Outstanding checks are checks that are recorded in your check register but have not yet been "
                      "processed by the bank, so they do not appear on the statement.");
        ParagraphStep("Outstanding deposits, likewise, are deposits recorded in your check register that do not yet "
                      "appear on the bank statement.");
        break;
    case 2:
        WordWrap38("The balance you reach after adjusting the statement balance for outstanding checks and "
                   "outstanding deposits is called the \\cadjusted balance\\z.");
        EndOfStep();
        ParagraphStep("The adjusted statement balance is then compared with the check register balance.  (NOTE: "
                      "Before comparing, you may first need to update your check register balance for any interest "
                      "earned and service charges.)");
        ParagraphStep("Making the adjusted statement balance agree with the check register balance is called "
                      "\\creconciling\\z the bank statement.");
        break;
    case 3:
        WordWrap38("Remember that the statement balance must be adjusted for outstanding checks and outstanding "
                   "deposits.");
        EndOfStep();
        ParagraphStep("Since outstanding checks are in your check register but not yet on the statement, their "
                      "amounts are \\csubtracted\\z from the statement balance.");
        ParagraphStep("Since outstanding deposits are in your check register but not yet on the statement, their "
                      "amounts are \\cadded\\z to the statement balance.");
        // The upper words are a single text whose blanks place "Stmt" at column 13 and the two
        // "Outstdg" at 22 and 33, over the separate words of the lower row. Changing a word's
        // length means adjusting those blanks.
        lessons::PrintFormulaPieces({{21, 1, "Adjusted    Stmt     Outstdg    Outstdg"},
                                     {21.5, 10, "="},
                                     {21.5, 20, "-"},
                                     {21.5, 30, "+"},
                                     {22, 1.5, "Balance"},
                                     {22, 12, "Balance"},
                                     {22, 22.5, "Checks"},
                                     {22, 32.5, "Deposits"}});
        EndOfStep();
        break;
    case 4:
        WordWrap38("Besides adjusting the statement balance, you may also need to update your check register "
                   "balance.");
        EndOfStep();
        ParagraphStep("Any service charges or interest shown on the bank statement must be accounted for in your check "
                      "register.");
        ParagraphStep("Service charges are \\csubtracted\\z from the check register balance, and interest is "
                      "\\cadded\\z to it.");
        // The formula takes off the service charge before adding interest, while the worked line
        // adds interest first; both orders give the same new balance.
        lessons::PrintFormulaPieces({{15, 1, "  New     Register   Service"},
                                     {15.5, 9, "="},
                                     {15.5, 20, "-"},
                                     {15.5, 30, "+"},
                                     {15.5, 32, "Interest"},
                                     {16, 0.9, "Balance"},
                                     {16, 11.7, "Balance"},
                                     {16, 22.5, "Charge"}});
        EndOfStep();
        break;
    // Screens 1 to 4 exist; a new one needs its own case here, or it ends in this branch.
    default:
        ImpossibleState("a concept screen the lesson does not have");
    }
}

CORVANTA_REGISTER_LESSON_CLASS(ReconcilingBankStatementsLesson);

}  // namespace corvanta::unit6
