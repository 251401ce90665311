/*
 * Draws the passbook page and runs the worked solution that passbooks and statements share. A form
 * is made by PrepareEntryForm, then headings and rules, then FinishEntryForm, which prints the
 * values and shows the canvas. BalanceWalkthrough writes the balance formula in words, replaces
 * the old balance with its amount, and has SumOfKind do the same for interest, deposits and
 * withdrawals before it states the result.
 */
#include "lessons/unit7/Passbooks_lesson.h"

#include "lessons/frame/lesson_steps.h"
#include "lessons/unit7/savings_form_canvas.h"

#include <algorithm>

namespace corvanta::unit7 {

using lessons::Length;

namespace {

// One sum of the worked solution: what is said, and where its total takes
// the place of its name in the formula (the column and the name's width).
struct SumStep {
    EntryKind kind;
    const char* introduction;
    const char* none;
    const char* label;
    int column;
    int width;
};

// Column and width must cover the matching name in kFormula: "Dep." stands at 26 to 29, and its
// total takes 25 to 30. The width is a minimum, so a short 0.00 still wipes out all of "drawals".
constexpr SumStep kSums[] = {
    {EntryKind::Interest, "Now let's add up the amounts of any interest.",
     "There are no interest payments, so the amount of interest is zero.", "Interest = ", 17, 5},
    {EntryKind::Deposit, "Next we can add up the amounts of any deposits.",
     "There are no deposits, so the amount of deposits is zero.", "Deposits = ", 25, 6},
    {EntryKind::Withdrawal, "Finally, let's add up the amounts of any withdrawals.",
     "There are no withdrawals, so the amount of withdrawals is zero.", "Withdrawals = ", 34, 7},
};

// The formula's pieces: each name on two rows, the signs on the half row between.
struct FormulaPiece {
    double row, col;
    const char* text;
};
constexpr FormulaPiece kFormula[] = {
    {15, 1, "New"},   {15, 9, "Old"},    {15, 35, "With-"}, {15.5, 6, "="},  {15.5, 15, "+"}, {15.5, 18, "Int."},
    {15.5, 23, "+"},  {15.5, 26, "Dep."}, {15.5, 32, "-"},   {16, 1, "Bal."}, {16, 9, "Bal."}, {16, 34, "drawals"},
};

constexpr int kUp = 1;

}  // namespace

void PrepareEntryForm(double top, double bottom, double x, double y)
{
    PrepareSavingsForm(7, 1, 38, 7, 10, top, bottom);
    picGraph2DPrint(kFormCanvas, x, y, DepositorLine());
}

void FinishEntryForm(const std::vector<FormEntry>& values)
{
    Surface& canvas = FormSurface(kFormCanvas);
    SetFormFont("Courier New", 11);
    // Red applies to the values alone; black is set again afterwards for whatever is drawn next.
    canvas.setForeColor(kRed);
    PrintFormEntries(values);
    canvas.setForeColor(kBlack);
    FormCanvasShow(kFormCanvas);
}

void EntryTableLesson::SumOfKind(const EntryTable& table, EntryKind kind)
{
    // The result is used without a check, so kSums needs a row for every EntryKind; a new kind
    // must be added there as well.
    const SumStep& s = *std::find_if(std::begin(kSums), std::end(kSums), [kind](const SumStep& x) { return x.kind == kind; });
    CommentStep(s.introduction);
    const int count = table.Count(kind);
    if (count == 0) {
        CommentStep(s.none);
    } else {
        LocateRC(19, 1);
        voPrints(s.label);
        int shown = 0;
        for (const PassbookEntry& e : table.Entries) {
            if (e.kind != kind)
                continue;
            voPrints(AmountText(e.amount));
            // A plus follows each amount but the last: three amounts get two.
            if (++shown < count)
                voPrints(" + ");
        }
        EndOfStep();
        // A single amount is already its own total on row 19, so the second line is needed only
        // for two or more.
        if (count > 1) {
            LocateRC(20, 1);
            voPrint(s.label + AmountText(table.Total(kind)));
            EndOfStep();
        }
    }
    // A kind without entries takes this path too, and 0.00 replaces its name in the formula.
    const Text total = AmountText(table.Total(kind));
    Locate(17.5, s.column);
    voPrints(total);
    EndOfStep();
    // The whole total moves, however long it is.
    Anim(17, s.column, std::max(s.width, Length(total)), 2, kUp, 2, 100, 1);
    EndOfStep();
    // Both rows are emptied for the next kind, and after the last one for the new balance on row
    // 19.
    lessons::BlankRow(19);
    lessons::BlankRow(20);
}

void EntryTableLesson::BalanceWalkthrough(const EntryTable& table, const char* form)
{
    lessons::ShowWiperBox(21.5, 38, 3.5);
    CommentStep(Text("We want to find the new balance for the ") + form + " shown above.");
    CommentStep("We will use the general formula for calculating the new balance.");
    SetColor(kCyan);
    for (const FormulaPiece& p : kFormula) {
        Locate(p.row, p.col);
        WordWrap(p.text);
    }
    SetColor(kWhite);
    EndOfStep();

    CommentStep("Let's start with our initial balance of " + FormatDollars(table.Opening) + ".");
    // The balance replaces "Old Bal." whole: an eight-character $1,000.00
    // starts a column early so that it neither leaves digits behind nor
    // covers the "+" after the name.
    const Text opening = AmountText(table.Opening);
    // 500.00 gives min(8, 15 - 6) = 8; 1,000.00 gives min(8, 15 - 8) = 7 and ends in column 14,
    // just before the "+" in column 15.
    const int col = std::min(8, 15 - Length(opening));
    Locate(17.5, col);
    voPrints(opening);
    EndOfStep();
    Anim(17, col, std::max(6, Length(opening)), 2, kUp, 2, 100, 1);
    EndOfStep();

    // The order follows the wording of the introductions in kSums, which run "Now", "Next",
    // "Finally".
    for (const EntryKind kind : {EntryKind::Interest, EntryKind::Deposit, EntryKind::Withdrawal})
        SumOfKind(table, kind);

    CommentStep("We can now calculate the new balance.");
    // Taken from the table, not from the texts on screen; it uses the same Total that supplied the
    // sums above.
    const Text balance = FormatDollars(table.NewBalance());
    Locate(19, 1);
    voPrints("New Balance = " + balance);
    EndOfStep();
    CommentStep("This is our final answer.  The new balance is \\r" + balance + "\\z.");
}

void DrawPassbook(const EntryTable& table)
{
    PrepareEntryForm(-0.5, 14.5, 3, -0.3);
    picGraph2DPrint(kFormCanvas, 3, 2.5, "DATE");
    picGraph2DPrint(kFormCanvas, 9, 2.5, "WITHDRAWAL");
    picGraph2DPrint(kFormCanvas, 18, 2.5, "DEPOSIT");
    picGraph2DPrint(kFormCanvas, 25.5, 2.5, "INTEREST");
    picGraph2DPrint(kFormCanvas, 34, 2.5, "BALANCE");
    // The first rule carries the opening balance and the other six an entry each, matching the
    // limit of six entries. The spacing must agree with PassbookValues.
    for (const double y : {4.0, 5.5, 7.0, 8.5, 10.0, 11.5, 13.0})
        FormLine(kFormCanvas, 0, y, 40, y);
    // The last three are the right edges from ColumnRight; the balance column runs on to 40.
    for (const double x : {8, 16, 24, 32})
        FormLine(kFormCanvas, x, 4, x, 14.5);
    FinishEntryForm(PassbookValues(table));
}

void PassbooksLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap("Examine the passbook below, and determine the new balance.");
    DrawPassbook(problem_);
}

void PassbooksLesson::ConceptScreen(int k)
{
    // The lesson has a single concept screen, so any other number is a programming error.
    if (k != 1)
        ImpossibleState("a concept screen the lesson does not have");
    LocateRC(3, 1);
    WordWrap38("When you open a savings account, many banks will provide you with a \\cpassbook\\z.");
    EndOfStep();
    ParagraphStep("Any time you make a deposit or withdrawal at the bank, the bank records the transaction in your "
                  "passbook.");
    ParagraphStep("In addition, any interest earned is recorded and your new savings account balance is also updated "
                  "in your passbook.");
}

CORVANTA_REGISTER_LESSON_CLASS(PassbooksLesson);

}  // namespace corvanta::unit7
