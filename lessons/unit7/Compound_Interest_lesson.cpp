/*
 * Asks for the amount in a compounding account and works it out on screen one period at a time.
 * PrintProblem states the time in months; WorkedSolution divides it back into periods, writes the
 * starting principal on row 13 and calls Period for each interest in turn. Period adds the
 * interest to the running principal and slides the new amount up to row 13, so the calls must run
 * in order, each starting from the principal and the screen the one before left.
 */
#include "lessons/unit7/Compound_Interest_lesson.h"

#include "lesson_window/engine_state.h"
#include "lessons/frame/lesson_steps.h"
#include "platform/surface.h"

#include <cmath>

namespace corvanta::unit7 {

using lessons::WholeNumberText;

void CompoundInterestLesson::PrintProblem()
{
    const CompoundInterestProblem& p = problem_;
    LocateRC(4, 1);
    // The question gives the total time, not the number of periods: three quarterly periods are
    // asked as 9 months, and finding the 3 again is part of the solution.
    WordWrap38("There is " + FormatDollars(p.Principal) + " in a savings account.  The account earns " +
               RateText(p.RateTenths) + "% compounded " + kPeriodNames.at(static_cast<std::size_t>(p.Period)) +
               ".  If no deposits or withdrawals are made, what is the amount in the account after " +
               WholeNumberText(p.Months()) + " months?");
}

// The interest comes in already calculated and is not worked out again here. The caller's
// principal is changed through the reference, which is how the next period gets its starting
// amount.
void CompoundInterestLesson::Period(Money& current, Money interest, bool last)
{
    const CompoundInterestProblem& p = problem_;
    const Text perPeriod = WholeNumberText(p.MonthsPerPeriod());
    CommentStep("Let's write the formula for interest.");
    FormulaWalkthrough({.row = 15,
                        .col = 1,
                        .formulaInCyan = true,
                        .principal = current,
                        .rateTenths = p.RateTenths,
                        .months = p.MonthsPerPeriod(),
                        .timeComment = Text("Each time period is ") +
                                       kPeriodWords.at(static_cast<std::size_t>(p.Period)) + ".",
                        .wholeYearsComment = "Since there are 12 months in a year, each time period can be expressed "
                                             "in whole years as " + perPeriod + "/12.",
                        .annualComment = "We must express the time this way (as a fraction of a full year) because "
                                         "we are given an \\rannual\\z interest rate."});
    CommentStep("Now we multiply to find the interest.");
    lessons::ColorPrintsAt(17, 1, "Interest = ", kCyan);
    voPrint(FormatDollars(interest));
    EndOfStep();

    CommentStep("We now add this interest to the principal to get the new principal.");
    LocateRC(19, 1);
    voPrints("Principal = " + FormatDollars(current) + " + " + FormatDollars(interest));
    // Reads the cursor just after the sum is printed, so that the result can continue the same
    // line once the step has ended. The column is rounded because the animation below needs whole
    // columns.
    GetCursorColRow();
    const double savedRow = engine().gCurRow;
    const int savedCol = static_cast<int>(std::lround(engine().gCurCol));
    EndOfStep();
    // Added only after the old principal has been printed in the sum; from here on the texts show
    // the new one.
    current += interest;
    LocateRC(savedRow, savedCol);
    voPrint(" = " + FormatDollars(current));
    EndOfStep();
    CommentStep("So our new principal is " + FormatDollars(current) + ".");

    // A copy of the new principal rises to the principal line and slides
    // left onto the old amount after "Principal = ".
    lessons::BlankRow(17);
    // Rows 17 and 15 lie on the way from row 19 up to row 13, so both are emptied before the
    // amount moves.
    lessons::BlankRow(15);
    // Up 6 rows from 19 to 13, then left to column 12, just after the "=" of the principal line.
    // For "Principal = $500.00 + $5.00" savedCol is 28, so the move starts at column 30 and goes
    // 18 to the left.
    MultiAnim(savedRow, savedCol + 2, 8, 1, "U06L" + TwoDigitString(savedCol - 10), 100, 0, 0);
    EndOfStep();
    // Cleared after the move, since the moving amount starts on this row; the next period writes
    // here again.
    lessons::BlankRow(19);
    if (!last)
        CommentStep("Let's use this new principal to calculate the interest for the next period.");
}

void CompoundInterestLesson::WorkedSolution()
{
    const CompoundInterestProblem& p = problem_;
    const Text months = WholeNumberText(p.Months());
    const Text perPeriod = WholeNumberText(p.MonthsPerPeriod()) + " months";
    const Text periods = WholeNumberText(p.PeriodCount);
    lessons::ShowWiperBox(21.2, 38, 3.8);
    CommentStep("We want to find the amount of money in the account after " + months + " months.");
    CommentStep(Text("We know the interest is compounded ") + kPeriodNames.at(static_cast<std::size_t>(p.Period)) + ".");
    CommentStep("This means the interest will be compounded every " + perPeriod + ", so there are " + perPeriod +
         " in one period.");
    CommentStep("Next, we must find how many times we must calculate the interest.");
    CommentStep("To find this, divide the total number of months by the number of months in one period.");
    LocateRC(11, 13);
    // For 9 months compounded quarterly this prints 9 ÷ 3 = 3.
    voPrint(months + " " + lessons::kDivisionSign + " " + WholeNumberText(p.MonthsPerPeriod()) + " = " + periods);
    EndOfStep();
    CommentStep("So we will calculate the interest " + periods + " times.");
    CommentStep("Our starting principal is " + FormatDollars(p.Principal) + ".");
    Money current = p.Principal;
    // Period's animation ends on this row and just after this label, so the position and the
    // label's length must stay in step with it.
    LocateRC(13, 1);
    voPrint("Principal = " + FormatDollars(current));
    EndOfStep();

    // These are the same interests that Amount sums, so the running principal ends at the amount
    // offered as the right choice.
    const std::vector<Money> interests = p.PeriodInterests();
    for (std::size_t k = 0; k < interests.size(); ++k)
        Period(current, interests[k], k + 1 == interests.size());

    CommentStep("We calculated the compound interest for each of the " + periods + " periods, so this is our final "
         "answer.");
    CommentStep("The amount in the account after " + months + " months is \\r" + FormatDollars(current) + "\\z.");
}

void CompoundInterestLesson::ConceptScreen(int k)
{
    // Both screens start on row 3; a number other than 1 or 2 ends in ImpossibleState.
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("With many savings accounts, the interest earned on the principal is added back into the "
                   "account.");
        EndOfStep();
        ParagraphStep("This gives a new, larger principal.");
        ParagraphStep("The next time interest is calculated, it is calculated on this new principal.");
        ParagraphStep("When interest is calculated in this way it is known as \\ccompound interest\\z.");
        break;
    case 2:
        WordWrap38("Besides the annual interest rate, a bank states how often the interest is compounded.");
        EndOfStep();
        ParagraphStep("Interest compounded \\cmonthly\\z will be calculated every month.");
        ParagraphStep("Interest compounded \\cquarterly\\z will be calculated every 3 months.");
        ParagraphStep("Interest compounded \\csemiannually\\z will be calculated every 6 months.");
        ParagraphStep("Interest compounded \\cannually\\z will be calculated every 12 months.");
        break;
    default: ImpossibleState("a concept screen the lesson does not have");
    }
}

CORVANTA_REGISTER_LESSON_CLASS(CompoundInterestLesson);

}  // namespace corvanta::unit7
