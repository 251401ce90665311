/*
 * Shows the group insurance problem and solves it on the panel step by step, then explains the
 * subject on a concept screen. The solution finds the employee's percent, turns it into a yearly
 * cost and divides that by the pay periods. Its steps share the panel: each animation lifts text
 * from the row and column where an earlier step or the problem printed it. Changing a wording or a
 * position therefore means recounting the columns of the animations that follow.
 */
#include "lessons/unit5/Group_Insurance_lesson.h"

#include "lessons/unit5/tax_lesson_steps.h"

namespace corvanta::unit5 {
namespace {

// The speed of the moves in FindAnnualEmployeeCost; FindDeduction passes its own slower 75.
constexpr double kSpeed = 140;

// Marked-up text at (row, col) in the panel's current colour.
void WrapAt(double row, double col, const Text& text)
{
    Locate(row, col);
    WordWrap(text);
}

}  // namespace

void GroupInsuranceLesson::PrintProblem()
{
    LocateRC(5, 1);
    WordWrap38("Find the deduction per pay period.");
    LocateRC(7, 1);
    // The solution later lifts the cost from row 7 and the pay periods from row 9, so these rows
    // are fixed.
    voPrint(GroupCostLine(problem_));
    LocateRC(8, 1);
    voPrint(GroupEmployerLine(problem_));
    LocateRC(9, 1);
    voPrint(GroupPayPeriodsLine(problem_));
}

void GroupInsuranceLesson::WorkedSolution()
{
    ShowCommentBox(19, 6);
    CommentStep("In order to calculate the deduction per pay period, we must first calculate the annual cost to the "
            "employee.");
    // The order matters: the second step copies the percent the first leaves on row 11, and the
    // third prints where the second has cleared space.
    FindEmployeePercent();
    FindAnnualEmployeeCost();
    FindDeduction();
}

void GroupInsuranceLesson::FindEmployeePercent()
{
    CommentStep(GroupEmployeePercentComment(problem_));
    // With 65% the question mark falls in column 14, which is the length 2 plus 12 used below.
    lessons::PrintAt(11, 1, GroupPercentQuestionLine(problem_));
    EndOfStep();
    // The answer takes the place of the question mark.
    lessons::PrintAt(11, EmployerPercentLength() + 12, GroupEmployeePercentText(problem_));
    EndOfStep();
}

int GroupInsuranceLesson::EmployerPercentLength() const
{
    return static_cast<int>(NumToStr(problem_.EmployerPercent).size());
}

void GroupInsuranceLesson::FindAnnualEmployeeCost()
{
    CommentStep(GroupMultiplyComment(problem_));
    SetColor(kCyan);
    WrapAt(12.5, 4.5, "Annual");
    WrapAt(13, 15, Text("= Annual Cost ") + kTimesSign + " Percent");
    WrapAt(13.5, 1, "Employee Cost");
    SetColor(kWhite);
    EndOfStep();
    // A copy of the employee's percent goes up and right to column 33, then
    // drops onto "Percent".
    const int l = EmployerPercentLength();
    // With a length of 2 this takes three columns from column 14 and moves them 19 to the right,
    // to column 33 of row 10.
    MultiAnim(11, l + 12, l + 1, 1, "U01R" + TwoDigitString(21 - l), kSpeed, 0, 0);
    Anim(10, 30, 10, 1, 2, 3, kSpeed, 1);
    EndOfStep();
    // A copy of the annual cost goes down to row 12, column 19, then drops
    // onto "Annual Cost".
    MultiAnim(7, 27, 5, 1, "D05L08", kSpeed, 0, 0);
    // The strip covers columns 16 to 27 because "Annual Cost" fills 17 to 27, although the amount
    // itself is five columns wide.
    Anim(12, 16, 12, 1, 2, 1, kSpeed, 1);
    EndOfStep();
    Comment("Let's convert " + GroupEmployeePercentText(problem_) + " to an equivalent decimal value.");
    EndOfStep();
    Bracket(14, 33, 3, 2);
    // The fraction may be shorter than the percent: 50% becomes .5. The strip moved next is still
    // three columns wide, so a blank goes along to the percent sign's place.
    lessons::PrintAt(15, 33, GroupEmployeeFractionText(problem_));
    EndOfStep();
    Anim(15, 33, 3, 1, 1, 2, kSpeed, 1);
    EndOfStep();
    WrapAt(15.5, 4.5, "Annual");
    WrapAt(16, 15, "= " + GroupEmployeeCostText(problem_));
    WrapAt(16.5, 1, "Employee Cost");
    EndOfStep();
    // Moves the three rows of the result up from row 15 to row 11, over the formula, which makes
    // room for the division below.
    Anim(15, 1, 40, 3, 1, 4, kSpeed, 1);
    EndOfStep();
    CommentStep(GroupEmployeeCostComment(problem_));
}

void GroupInsuranceLesson::FindDeduction()
{
    CommentStep("Finally, we divide the annual employee cost by the number of pay periods per year to find the "
            "deduction per pay period.");
    WrapAt(14.5, 3.5, "Deduction");
    WrapAt(15, 16, GroupDivisionLine(problem_));
    WrapAt(15.5, 1, "per Pay Period");
    EndOfStep();
    // A copy of the pay periods goes down a row and right to column 32,
    // then drops onto "Pay Periods".
    MultiAnim(9, 1, 2, 1, "D01R31", 75, 0, 0);
    // Columns 28 to 38 are where "Pay Periods" stands after a cost such as $431.90. A cost of four
    // digits would push the words to the right of this strip.
    Anim(10, 28, 11, 1, 2, 5, 75, 1);
    EndOfStep();
    WrapAt(17, 16, "= " + GroupDeductionText(problem_));
    EndOfStep();
    // Column 18 skips the "= " printed at column 16, so the amount alone is repainted.
    PrintCyan(17, 18, GroupDeductionText(problem_));
    CommentStep(GroupAnswerComment(problem_));
}

void GroupInsuranceLesson::ConceptScreen(int k)
{
    // The lesson has one concept screen, so another number is reported as an error instead of
    // leaving an empty panel.
    if (k != 1)
        ImpossibleState("a concept screen outside the lesson's screens");
    LocateRC(2.5, 1);
    WordWrap38("With the cost of insurance rising, employees often benefit from joining the \\cgroup insurance\\z "
               "plans that many businesses offer.");
    EndOfStep();
    ParagraphStep("Insurance bought through a group plan costs less than the same insurance bought by one person.");
    ParagraphStep("Under a group plan, the business pays part of the cost and the employee pays the rest.");
    ParagraphStep("The employee's part is paid by an amount deducted from each paycheck.");
    ParagraphStep("The deduction per pay period is the total annual amount paid by the employee divided by the number "
                  "of pay periods per year.");
}

CORVANTA_REGISTER_LESSON_CLASS(GroupInsuranceLesson);

}  // namespace corvanta::unit5
