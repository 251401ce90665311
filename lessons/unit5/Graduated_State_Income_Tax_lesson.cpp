/*
 * Shows the graduated tax problem and animates its solution on a grid of text rows and columns.
 * The explanation finds the taxable wages, works the four brackets one after another, adding each
 * tax to a sum on row 13, and divides the total by the pay periods. sumColumn_ carries the end of
 * that sum from one bracket to the next. Many slides use fixed columns counted from the printed
 * wording, so texts and coordinates must be changed together.
 */
#include "lessons/unit5/Graduated_State_Income_Tax_lesson.h"

#include "lessons/unit5/tax_lesson_steps.h"
#include "lessons/unit5/tax_table_drawing.h"

namespace corvanta::unit5 {
namespace {

// Where the table's canvas stands: two rows above this row.
constexpr double kQuestionTableRow = 12.9;
constexpr double kExplanationTableRow = 8;
// Every slide of the explanation runs at this speed.
constexpr double kSpeed = 140;

// The 15 characters up to and including the blank after the equals sign are the same in the
// product and result lines, so what follows starts in column 16 on all three.
Text TaxRateFormula() { return Text("Tax Withheld = Taxable Wages ") + kTimesSign + " Tax Rate"; }

// One character takes one screen column, so a text's length is the width to slide.
double Width(const Text& text) { return static_cast<double>(text.size()); }

}  // namespace

GraduatedStateIncomeTaxLesson::GraduatedStateIncomeTaxLesson()
    : GeneratedLesson({.title = kGraduatedTitle,
                       .screenCount = 3,
                       .answerLayout = {.row = 17.8, .boxHeight = 45, .gap = 20, .fontName = "Courier New",
                                        .fontSize = 20, .textOffset = -3},
                       .choicesRow = kQuestionTableRow,
                       .closingConceptScreen = true})
{
}

// FindTaxableWages lifts the amounts from these lines. "Annual Gross Pay: " is 18 characters, so
// the pay starts in column 19; "Personal exemptions: " is 21, so the exemptions start in column
// 22. Rewording either line means changing the slides.
void GraduatedStateIncomeTaxLesson::PrintProblem()
{
    LocateRC(5, 1);
    WordWrap38("Find the tax withheld per pay period.");
    LocateRC(7, 1);
    voPrint(GraduatedGrossPayLine(problem_));
    LocateRC(8.1, 1);
    voPrint(GraduatedExemptionsLine(problem_));
    LocateRC(9.1, 1);
    voPrint(GraduatedPayPeriodsLine(problem_));
}

void GraduatedStateIncomeTaxLesson::ShowAnswerBoxes(const ChoiceSet& choices, ChoiceOrder& order)
{
    DrawStateTaxTable(kStateTaxTableTitle, kStateTaxTableHeadings, StateTaxTableLines(problem_), kQuestionTableRow);
    LessonFrame::ShowAnswerBoxes(choices, order);
}

void GraduatedStateIncomeTaxLesson::ShowTable()
{
    DrawStateTaxTable(kStateTaxTableTitle, kStateTaxTableHeadings, StateTaxTableLines(problem_),
                      kExplanationTableRow);
}

void GraduatedStateIncomeTaxLesson::WorkedSolution()
{
    ShowCommentBox();
    CommentStep("In order to calculate the tax withheld per pay period, we must first find the \\rtaxable wages\\z.");
    FindTaxableWages();
    CommentStep("Now that we know taxable wages, we need to look at a table that shows the graduated state income tax "
            "rates.");
    for (int i = 0; i < 4; ++i)
        TaxBracket(i);
    FindTaxPerPayPeriod();
}

void GraduatedStateIncomeTaxLesson::FindTaxableWages()
{
    LocateRC(11, 1);
    voPrint("Taxable Wages = Gross Pay - Exemptions");
    EndOfStep();
    CommentStep("We are given the annual gross pay in the problem.");
    // A copy of the pay (row 7 from column 19) goes round to row 10, column
    // 18, then drops onto "Gross Pay".
    MultiAnim(7, 19, Width(FormatWholeDollars(problem_.GrossPay)), 1, "U01R13D04L14", kSpeed, 0, 0);
    // Columns 17 to 25 are those of "Gross Pay" in the formula on row 11, so the block covers the
    // whole phrase even when the amount is shorter.
    Anim(10, 17, 9, 1, 2, 1, kSpeed, 1);
    EndOfStep();
    CommentStep("We are given the personal exemptions in the problem.");
    // "$" and the exemptions (row 8 from column 22) to row 10, column 31,
    // then onto "Exemptions".
    MultiAnim(8, 22, Width(GraduatedExemptionsText(problem_)), 1, "D02R09", kSpeed, 0, 0);
    // The ten columns from 29 are likewise those of "Exemptions".
    Anim(10, 29, 10, 1, 2, 1, kSpeed, 1);
    EndOfStep();
    LocateRC(13, 1);
    voPrint(GraduatedTaxableWagesLine(problem_));
    EndOfStep();
    // Moves up two rows onto the formula, which leaves row 13 free for the running sum.
    Anim(13, 1, 40, 1, 1, 2, kSpeed, 1);
    EndOfStep();
}

// Must be called in order from bracket 0: the first call leaves its result on row 13 as the start
// of the sum and sets sumColumn_, and the later calls append to both. They do their own working
// from row 15 down, so the sum stays in view.
void GraduatedStateIncomeTaxLesson::TaxBracket(int i)
{
    ShowTable();
    EndOfStep();
    Comment(BracketRateComment(problem_, i));
    EndOfStep();
    if (i == 0) {
        CommentStep("We can't forget to convert the tax rate percents into equivalent decimal values before we use them.");
    } else if (i == 3) {
        CommentStep(TopBracketWagesComment(problem_));
        CommentStep(TopBracketRateComment(problem_));
    }
    HideTaxTable();
    EndOfStep();
    // The first bracket is worked on the sum line's own rows.
    const double top = i == 0 ? 13 : 15;
    const Text lines[] = {TaxRateFormula(), BracketProductLine(problem_, i), BracketTaxLine(problem_, i)};
    for (int k = 0; k < 3; ++k) {
        LocateRC(top + k, 1);
        voPrint(lines[k]);
        EndOfStep();
    }
    // The result slides up over the product and the formula, from row 17 to 15, or from 15 to 13
    // for the first bracket.
    Anim(top + 2, 1, 40, 1, 1, 2, kSpeed, 1);
    EndOfStep();
    const Text amount = BracketTaxText(problem_, i);
    if (i == 0) {
        // The amount starts at column 16; the plus sign takes the column after it.
        sumColumn_ = static_cast<int>(amount.size()) + 17;
        return;
    }
    CommentStep("Let's add this to our Tax Withheld amount.");
    // sumColumn_ is the column where the next amount starts. After $24 in columns 16 to 18 it is
    // 20, so $78 moves right by 04 and the plus goes into column 19. The path takes its counts as
    // two digits, hence TwoDigitString.
    MultiAnim(15, 16, Width(amount), 1, "U01R" + TwoDigitString(sumColumn_ - 16) + "U01", kSpeed, 0, 0);
    LocateRC(13, sumColumn_ - 1);
    voPrint("+");
    EndOfStep();
    // $78 fills columns 20 to 22 and the next plus takes 23, so the following amount starts at 24.
    sumColumn_ += static_cast<int>(amount.size()) + 1;
    // Empties the working row for the next bracket, or for the annual tax after the last one.
    ClearRow(15);
}

void GraduatedStateIncomeTaxLesson::FindTaxPerPayPeriod()
{
    CommentStep("Now we add these values to get our total annual tax withheld.");
    LocateRC(15, 1);
    voPrint("Tax Withheld = " + AnnualTaxText(problem_));
    EndOfStep();
    // Goes from row 15 to row 11, where the taxable wages stood.
    Anim(15, 1, 40, 1, 1, 4, kSpeed, 1);
    EndOfStep();
    CommentStep("Now that we have calculated the annual tax withheld, we must divide by the number of pay periods to "
            "find the amount withheld per pay period.");
    // Sets out the division as a fraction. The label is 30 characters long, so the numerator and
    // the line start in column 31, and the line's eight columns fit an amount such as $1513.34.
    lessons::PrintsAt(13, 31, AnnualTaxText(problem_));
    lessons::PrintsAt(14, 1, "Tax Withheld per Pay Period = ");
    lessons::PrintsAt(15, 34, NumToStr(problem_.PayPeriods));
    voDrawHorizLine(14.2, 31, 38, 2);
    EndOfStep();
    LocateRC(17, 1);
    voPrint(PerPeriodLine(problem_));
    EndOfStep();
    // Prints the amount again over itself in cyan; it starts in column 31 because the label before
    // it has 30 characters.
    PrintCyan(17, 31, PerPeriodText(problem_));
    CommentStep("This is our final answer.");
}

void GraduatedStateIncomeTaxLesson::ConceptScreen(int k)
{
    const Text times = Text(" ") + kTimesSign + " ";
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("Some states have a \\cgraduated state income tax\\z, which taxes different levels of income at "
                   "different tax rates.");
        EndOfStep();
        ParagraphStep("For example, a state might tax the first $5000 of taxable wages at a rate of 3.0% and any "
                      "amount over $5000 at a rate of 4.0%.");
        SkipLines();
        // The sum in parentheses is joined by unbreakable blanks.
        WordWrap38("With taxable wages of $6495, the tax would be 3.0% on $5000 and 4.0% on $1495.  "
                   "($5000\xFF+\xFF$1495\xFF=\xFF$6495)");
        EndOfStep();
        SkipLines();
        WordWrap("Tax Withheld = .03" + times + "$5000 + .04" + times + "$1495");
        EndOfStep();
        // .03 of $5000 is $150 and .04 of $1495 is $59.80. The second screen starts from this
        // total, so its figures depend on these.
        ParagraphStep("Tax Withheld = $209.80");
        break;
    case 2:
        WordWrap38("We will now consider state tax withheld per pay period.");
        EndOfStep();
        ParagraphStep("We calculated the annual state income tax withheld in the previous example.  Usually, part of "
                      "it is withheld each pay period.");
        ParagraphStep("The amount withheld each pay period is the annual tax withheld divided by the number of pay "
                      "periods per year.");
        SetColor(kCyan);
        LocateRC(15, 1);
        WordWrap("                     Annual Tax Withheld");
        LocateRC(16, 1);
        WordWrap("Tax per Pay Period =");
        LocateRC(17, 1);
        WordWrap("                      # of Pay Periods");
        // Columns 22 to 40 are the width of "Annual Tax Withheld" on the row above.
        voDrawHorizLineWithColor(16.1, 22, 40, 3, kCyan);
        // Without this the paragraphs that follow would stay cyan.
        SetColor(kWhite);
        EndOfStep();
        LocateRC(19, 1);
        WordWrap38("Let's take the annual tax withheld of $209.80 from the previous example and find the tax "
                   "withheld per pay period for a semimonthly pay.");
        EndOfStep();
        // The formula and the paragraph move up over the screen's text.
        Anim(15, 1, 40, 9, 1, 13, 75, 1);
        EndOfStep();
        LocateRC(13, 1);
        voPrint("                     $209.80");
        voPrint("Tax per Pay Period = ");
        // Column 24.5 centres the two digits under $209.80, which fills columns 22 to 28.
        LocateRC(15, 24.5);
        voPrint("24");
        voDrawHorizLine(14.1, 22, 28, 3);
        EndOfStep();
        LocateRC(17, 1);
        // 209.80 / 24 is about 8.7417, shown to the cent.
        voPrint("Tax per Pay Period = $8.74");
        EndOfStep();
        ParagraphStep("Semimonthly means twice per month.  There are 12 months in a year, so we are paid 2" + times +
                      "12 or 24 times per year.");
        break;
    default: ImpossibleState("a concept screen outside the lesson's screens");
    }
}

CORVANTA_REGISTER_LESSON_CLASS(GraduatedStateIncomeTaxLesson);

}  // namespace corvanta::unit5
