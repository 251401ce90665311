/*
 * Teaches the annual state tax: the problem is printed, its exemptions table is drawn above the
 * answer boxes, and the solution is built up on the panel. The solution first completes the
 * taxable wages formula on row 11, then moves that result aside and completes the tax formula on
 * row 12. Values are carried between rows by animations whose start columns and widths are counted
 * from the printed lines. Each helper leaves its result where the next one picks it up, so they
 * must run in the order of WorkedSolution.
 */
#include "lessons/unit5/State_Income_Tax_lesson.h"

#include "lessons/unit5/tax_lesson_steps.h"
#include "lessons/unit5/tax_table_drawing.h"

namespace corvanta::unit5 {
namespace {

Text AnnualTaxFormulaRight() { return Text("= Taxable Wages ") + kTimesSign + " Tax Rate"; }

// The two-line name of the result left of the equals sign, in cyan.
void PrintAnnualTaxFormula(double row)
{
    // The name's two lines sit half a row above and below the row given, so that row must have
    // free space on both sides.
    PrintCyan(row - 0.5, 4, "Annual");
    PrintCyan(row, 14, AnnualTaxFormulaRight());
    PrintCyan(row + 0.5, 1, "Tax Withheld");
}

}  // namespace

void StateIncomeTaxLesson::PrintProblem()
{
    LocateRC(5, 1);
    WordWrap38("Find the annual tax withheld.");
    // The question fits on row 5, so the pay, the dependents and the rate come on rows 7, 8 and 9.
    // The solution lifts the pay from row 7 and the rate from row 9.
    SkipLines();
    voPrint(StateGrossPayLine(problem_));
    voPrint(StateDependentsLine(problem_));
    voPrint(StateRateLine(problem_));
}

void StateIncomeTaxLesson::ShowAnswerBoxes(const ChoiceSet& choices, ChoiceOrder& order)
{
    // The problem's lines do not state the exemptions, so the student needs this table to answer.
    // The frame still draws the boxes themselves, with the row taken from the same options.
    DrawExemptionsTable(problem_.Exemptions, Options().choicesRow);
    LessonFrame::ShowAnswerBoxes(choices, order);
}

void StateIncomeTaxLesson::WorkedSolution()
{
    ShowCommentBox();
    CommentStep("In order to calculate the annual tax withheld, we must first find the \\rtaxable wages\\z.");
    // "Gross Pay" falls in columns 17 to 25 and "Exemptions" in 29 to 38, the places that later
    // animations cover.
    Locate(11, 1);
    voPrint("Taxable Wages = Gross Pay - Exemptions");
    EndOfStep();
    CommentStep("We are given the gross pay in the problem.");
    // A copy of the pay (row 7, column 12) goes round to row 10, column 18,
    // then drops onto "Gross Pay".
    MultiAnim(7, 12, static_cast<double>(FormatWholeDollars(problem_.GrossPay).size()), 1, "U01R16D04L10", 150, 0,
              0);
    // The pay, seven columns wide as in $25,123, lies inside a strip of nine columns, so all of
    // "Gross Pay" is covered.
    Anim(10, 17, 9, 1, 2, 1, 150, 1);
    EndOfStep();
    // The exemptions have to be finished first: their total on row 14 is what FindTaxableWages
    // copies.
    FindExemptions();
    FindTaxableWages();
    FindTax();
}

// Reads the table twice, once for the person and once for a dependent, and hides it each time
// before writing the exemptions line. For a single person with 3 dependents the line grows from
// $1200 to $1200 + $1800 and ends as $3000.
void StateIncomeTaxLesson::FindExemptions()
{
    CommentStep("To find the exemptions, we must look at an appropriate table.");
    DrawExemptionsTable(problem_.Exemptions, 15);
    EndOfStep();
    Comment("First, let's find the exemption for a " + problem_.StatusWord() + " person.");
    EndOfStep();
    CommentStep(StateStatusExemptionComment(problem_));
    HideTaxTable();
    Locate(14.05, 1);
    voPrint("Exemptions =");
    EndOfStep();
    // Printed at the same place as the bare label, so the amount seems to be added to it.
    Locate(14.05, 1);
    voPrint(StateStatusExemptionLine(problem_));
    EndOfStep();
    CommentStep("Now let's find the exemption for each dependent.");
    DrawExemptionsTable(problem_.Exemptions, 14);
    EndOfStep();
    CommentStep(StateDependentExemptionComment(problem_));
    CommentStep(StateDependentsComment(problem_));
    HideTaxTable();
    EndOfStep();
    Locate(14.05, 1);
    voPrint(StateExemptionsSumLine(problem_));
    EndOfStep();
    Locate(16, 1);
    voPrint(StateTotalExemptionsLine(problem_));
    EndOfStep();
    // The total moves up from row 16 over the sum on row 14, where the next step expects it with
    // its dollar sign in column 14.
    Anim(16, 1, 40, 1, 1, 2, 150, 1);
    EndOfStep();
}

void StateIncomeTaxLesson::FindTaxableWages()
{
    CommentStep("Now we can plug this value for exemptions into our equation to calculate the taxable wages.");
    // A copy of the total (row 14 from its dollar sign) moves to row 13,
    // column 31, then up onto "Exemptions".
    MultiAnim(14, 14, static_cast<double>(NumToStr(problem_.TotalExemptions()).size() + 1), 1, "U01R17", 100, 0, 0);
    // Lifts columns 28 to 38 of row 13 by two rows, so that the total takes the place of
    // "Exemptions" in the formula.
    Anim(13, 28, 11, 1, 1, 2, 100, 1);
    EndOfStep();
    // A copy was moved, so the original total is still on row 14 and has to be removed.
    ClearRow(14);
    Locate(13, 1);
    voPrint(StateTaxableWagesLine(problem_));
    EndOfStep();
    // The result replaces the filled-in formula on row 11, with its amount starting at column 17.
    Anim(13, 1, 40, 1, 1, 2, 100, 1);
    EndOfStep();
}

void StateIncomeTaxLesson::FindTax()
{
    CommentStep("Now that we know taxable wages, we can use the formula shown earlier to calculate the annual tax "
            "withheld.");
    // Moves the taxable wages down to row 16 to free the rows around 12 for the new formula. The
    // amount is then copied from there, so this must come before the formula is printed.
    Anim(11, 1, 40, 1, 2, 5, 100, 1);
    PrintAnnualTaxFormula(12);
    EndOfStep();
    CommentStep("Now just substitute in the known values and solve.");
    // The width is measured because the wages may have four or five digits. The copy goes up to
    // row 13, column 19, below "Taxable Wages".
    MultiAnim(16, 17, static_cast<double>(FormatWholeDollars(problem_.TaxableWages()).size() + 1), 1, "U03R02", 100,
              0, 0);
    Anim(13, 16, 13, 1, 1, 1, 100, 1);
    EndOfStep();
    // The rate's digit and percent sign drop onto "Tax Rate".
    MultiAnim(9, 24, 2, 1, "D01R11", 100, 0, 0);
    // The rate reaches row 10 at column 35 and drops two rows within a strip as wide as "Tax
    // Rate", columns 32 to 39.
    Anim(10, 32, 8, 1, 2, 2, 100, 1);
    EndOfStep();
    // The taxable wages are now in the formula, so their line on row 16 is no longer needed.
    ClearRow(16);
    CommentStep("We can't forget to convert the tax rate percent into an equivalent decimal value.");
    // The percent stands in columns 35 and 36. The decimal starts one column before it, and the
    // strip of four columns covers both when it slides up to row 12.
    Bracket(13, 34, 4, 2);
    Locate(14, 34);
    voPrint(StateDecimalRateText(problem_));
    EndOfStep();
    Anim(14, 34, 4, 1, 1, 2, 100, 1);
    EndOfStep();
    Locate(14, 14);
    voPrint("= " + StateTaxText(problem_));
    EndOfStep();
    SetColor(kCyan);
    // The "= " fills columns 14 and 15, so repainting from column 16 colours the amount alone.
    Locate(14, 16);
    voPrint(StateTaxText(problem_));
    SetColor(kWhite);
    CommentStep("This is our final answer.");
}

void StateIncomeTaxLesson::ConceptScreen(int k)
{
    // Sets the starting place for all the screens, so each case begins by printing.
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("Besides federal income tax, most states also have a certain amount of each paycheck withheld "
                   "for state income tax.");
        EndOfStep();
        ParagraphStep("In some states, the amount withheld is a percent of the taxable wages.");
        ParagraphStep("The taxable wages are found by subtracting any \\cpersonal exemptions\\z, or withholding "
                      "allowances, from the gross income.");
        ParagraphStep("These personal exemptions are allowed for supporting yourself and others in your family.");
        break;
    case 2:
        WordWrap38("To calculate the annual tax withheld, we must first calculate the taxable wages with the "
                   "following formula:");
        SkipLines();
        WordWrap("\\cTaxable Wages = Gross Pay - Exemptions\\z");
        EndOfStep();
        SkipLines();
        WordWrap38("The amount of exemptions is found by looking at a table similar to the one below.");
        // Takes fixed sample figures, not those of the drawn problem.
        DrawExemptionsTable(kSampleExemptions, 16);
        EndOfStep();
        break;
    case 3:
        WordWrap38("Once the taxable wages are known, the annual tax withheld is calculated by the following "
                   "formula:");
        // The same formula that FindTax prints on row 12, so the lesson and the solution show it
        // alike.
        PrintAnnualTaxFormula(8);
        EndOfStep();
        Locate(11, 1);
        WordWrap38("The tax rate is likely to be given as a percent, which must first be converted to an "
                   "appropriate decimal value.");
        EndOfStep();
        break;
    default: break;
    }
}

CORVANTA_REGISTER_LESSON_CLASS(StateIncomeTaxLesson);

}  // namespace corvanta::unit5
