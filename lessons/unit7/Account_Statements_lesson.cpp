/*
 * Shows a month's savings statement on the form canvas and asks for its new balance. PrintProblem
 * writes the question, then DrawStatement prepares the canvas, adds headings and rules, and leaves
 * the values to FinishEntryForm. The entry table fills the upper part and the summary of the two
 * statements the lower.
 */
#include "lessons/unit7/Account_Statements_lesson.h"

#include "lessons/unit7/savings_form_canvas.h"

namespace corvanta::unit7 {

namespace {

struct Heading {
    double x, y;
    const char* text;
};
// Positions are in the form's own scale and sit between the rules drawn in DrawStatement:
// WITHDRAWAL at 9 lies between 8 and 16. Moving a rule means moving its heading too.
constexpr Heading kHeadings[] = {
    {1.5, 2.4, "  DATE"},
    {9, 2.4, "WITHDRAWAL"},
    {18, 2.4, "DEPOSIT"},
    {26, 2.4, "INTEREST"},
    {34, 2.4, "BALANCE"},
    {5, 9.85, "PREVIOUS STATEMENT"},
    {26, 9.85, "THIS STATEMENT"},
    {4, 11.2, "DATE"},
    {13, 11.2, "BALANCE"},
    {24, 11.2, "DATE"},
    {33, 11.2, "BALANCE"},
};

}  // namespace

void DrawStatement(const StatementProblem& p)
{
    PrepareEntryForm(0.5, 13.6, 4, 0.85);
    for (const Heading& h : kHeadings)
        picGraph2DPrint(kFormCanvas, h.x, h.y, h.text);
    for (const double y : {2.0, 3.5, 9.85})
        FormLine(kFormCanvas, 0, y, 40, y);
    // 16, 24 and 32 are also the right edges ColumnRight gives, so the amounts end just inside
    // these rules.
    for (const double x : {8, 16, 24, 32})
        FormLine(kFormCanvas, x, 2, x, 9.85);
    for (const double y : {11.0, 12.4})
        FormLine(kFormCanvas, 0, y, 40, y);
    for (const double x : {10, 30})
        FormLine(kFormCanvas, x, 11, x, 13.6);
    // The bar between the previous statement and this one.
    FormBoxFilled(kFormCanvas, 19.95, 9.85, 20.05, 13.6, kBlack);
    // Comes last, because the canvas stays hidden until this call.
    FinishEntryForm(StatementValues(p));
}

void AccountStatementsLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap("Examine the savings account statement below, and determine the new balance.");
    DrawStatement(problem_);
}

void AccountStatementsLesson::ConceptScreen(int k)
{
    if (k != 1)
        ImpossibleState("a concept screen the lesson does not have");
    LocateRC(3, 1);
    WordWrap38("Sometimes, but not always, a bank will send you a periodic \\cstatement\\z for your savings account.");
    EndOfStep();
    ParagraphStep("This statement is usually issued monthly or quarterly.");
    ParagraphStep("Similar to a checking account statement, this statement shows all deposits, withdrawals, and "
                  "interest credited to your account.");
}

CORVANTA_REGISTER_LESSON_CLASS(AccountStatementsLesson);

}  // namespace corvanta::unit7
