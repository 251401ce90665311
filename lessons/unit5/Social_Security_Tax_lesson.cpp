/*
 * Presents a month's pay and the earnings to date, then works out the social security tax by
 * filling in a formula on row 12. The words of the formula are replaced one after another, first
 * the rate as a percent, then as a decimal, then the gross pay, before the result appears on row
 * 14. ReplaceInFormula does the two rate steps, while the pay is copied from the problem's own
 * line. The columns passed to the animations are counted from the printed texts and must change
 * with them.
 */
#include "lessons/unit5/Social_Security_Tax_lesson.h"

#include "lessons/unit5/tax_lesson_steps.h"

namespace corvanta::unit5 {

void SocialSecurityTaxLesson::PrintProblem()
{
    // The question wraps onto rows 5 and 6 and a blank row follows, which puts the pay on row 8.
    // WorkedSolution copies it from there, so a wording of another length would misplace the copy.
    Locate(5, 1);
    WordWrap38("Find the social security tax withheld for this monthly pay period.");
    SkipLines();
    voPrint(SocialSecurityPayLine(problem_));
    voPrint(SocialSecurityEarningsLine(problem_));
}

void SocialSecurityTaxLesson::WorkedSolution()
{
    ShowCommentBox();
    CommentStep("In order to calculate the social security tax withheld for this period, we must first ensure that we "
            "are only taxing the first $106,800 of income.");
    // Earnings are drawn below $30,000, so the explanation has no case for pay above the wage
    // base.
    CommentStep(SocialSecurityEarningsComment(problem_));
    CommentStep("To find the amount to be withheld, we must multiply the gross pay for this pay period by the social "
            "security tax rate of 6.20%.");
    LocateRC(12, 1);
    voPrint(Text("Tax Withheld = Gross Pay ") + kTimesSign + " Tax Rate");
    EndOfStep();
    // "Tax Rate" fills columns 28 to 35 of the formula. The percent lands in 30 to 34, which is
    // why the next call starts at column 30 with width 5.
    ReplaceInFormula(28, 8, "6.20%");
    CommentStep("Let's convert this percent to a decimal number.");
    // One column shorter than the percent, so the fifth column of the strip puts a blank where the
    // percent sign was.
    ReplaceInFormula(30, 5, ".062");
    CommentStep("We are given the gross pay in the problem.");
    // A copy of the pay (row 8 from column 20) travels round to row 11,
    // column 18, then drops onto "Gross Pay".
    const double payWidth =
        static_cast<double>(FormatDollarsNoCents(Money::FromDollars(problem_.MonthlyGrossPay)).size());
    // The path goes out to column 27 before descending, just past the end of a line such as
    // "Earnings to date: $12,345.", and then back left to column 18.
    MultiAnim(8, 20, payWidth, 1, "U01R07D04L09", 140, 0, 0);
    // Columns 16 to 24 are exactly those of "Gross Pay", so the whole of the words is covered.
    Anim(11, 16, 9, 1, 2, 1, 140, 1);
    EndOfStep();
    Locate(14, 1);
    voPrint(SocialSecurityResultLine(problem_));
    EndOfStep();
    // "Tax Withheld = " takes 15 columns, so the amount starts at column 16. $1500 of pay shows
    // $93 here.
    PrintCyan(14, 16, FormatDollarsNoCents(problem_.SocialSecurityTax()));
    CommentStep(SocialSecurityAnswerComment(problem_));
}

// The value printed from column 30 of row 14 under a bracket over columns
// col to col + width - 1 of the formula; then that strip slides up into the
// formula's row 12 in place of what stood there.
void SocialSecurityTaxLesson::ReplaceInFormula(double col, double width, const Text& value)
{
    Bracket(13, col, width, 2);
    // The print column is fixed, so the strip from col must include column 30 and have room for
    // the value.
    Locate(14, 30);
    voPrint(value);
    EndOfStep();
    Anim(14, col, width, 1, 1, 2, 140, 1);
    EndOfStep();
}

void SocialSecurityTaxLesson::ConceptScreen(int k)
{
    switch (k) {
    case 1:
        LocateRC(2.5, 1);
        WordWrap38("Federal and state income taxes are usually withheld from paychecks.  This lesson is about the "
                   "deductions for \\cSocial Security Tax\\z.");
        EndOfStep();
        ParagraphStep("Federal law requires employers to deduct social security tax from paychecks.  They must deduct "
                      "6.20% of the first $106,800 of annual income.  Nothing is deducted on income over $106,800.");
        ParagraphStep("Social security taxes pay for hospitalization insurance for people over 65, retirement income, "
                      "survivor's benefits and disability benefits.");
        ParagraphStep("Employers must also contribute an amount equal to the employee's social security tax.");
        break;
    case 2:
        LocateRC(3, 1);
        WordWrap38("Use the following formula to calculate the social security tax withheld:");
        SetColor(kCyan);
        // The name is split half a row above and half a row below row 7, so that the equals sign
        // stands level with its middle.
        Locate(6.5, 2);
        WordWrap("Social Security");
        Locate(7, 18);
        WordWrap(Text("= Gross Pay ") + kTimesSign + " Tax Rate");
        Locate(7.5, 3.5);
        WordWrap("Tax Withheld");
        // Later text prints in the current colour, so white has to be restored before the next
        // step.
        SetColor(kWhite);
        EndOfStep();
        Locate(10, 1);
        WordWrap("Now let's look at some examples.");
        EndOfStep();
        break;
    default: break;
    }
}

CORVANTA_REGISTER_LESSON_CLASS(SocialSecurityTaxLesson);

}  // namespace corvanta::unit5
