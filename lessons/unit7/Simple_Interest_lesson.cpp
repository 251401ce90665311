/*
 * Presents the simple interest lesson: the question, the worked solution and two concept screens.
 * The middle of the solution is FormulaWalkthrough, which gets its numbers and comment texts in a
 * FormulaWalk and so does not need this lesson's problem type. It prints the formula, slides
 * principal, rate and time up into it one after another, and then replaces the rate and the time
 * with decimals. Its positions are all counted from the row and column passed in, so the caller
 * has to keep the rows around the formula free.
 */
#include "lessons/unit7/Simple_Interest_lesson.h"

#include "panels/other_printing.h"
#include "lessons/frame/lesson_steps.h"

namespace corvanta::unit7 {

using lessons::PrintAt;
using lessons::WholeNumberText;

// The walkthrough's column offsets depend on this exact text: Principal starts 11 places in, Rate
// 23 and Time 30. A changed word or space here means changing those offsets.
const Text kInterestFormula = "Interest = Principal " + lessons::kTimesSign + " Rate " + lessons::kTimesSign + " Time";

namespace {
constexpr int kUp = 1;
}

void InterestLesson::FormulaWalkthrough(const FormulaWalk& w)
{
    const int R = w.row, C = w.col;
    LocateRC(R, C);
    if (w.formulaInCyan) {
        SetColor(kCyan);
        voPrint(kInterestFormula);
        // White goes back on at once, so the values printed later are not cyan as well.
        SetColor(kWhite);
    } else {
        WordWrap(kInterestFormula);
    }
    EndOfStep();

    const Text principal = FormatDollars(w.principal);
    CommentStep("The principal is " + principal + ".");
    PrintAt(R + 2, C + 12, principal);
    EndOfStep();
    // The rectangle starts one column left of the amount and is 9 wide, the length of "Principal".
    // Moved up two rows, it covers the whole word, its blank ends wiping the letters the shorter
    // amount would leave.
    Anim(R + 2, C + 11, 9, 1, kUp, 2, 100, 1);
    EndOfStep();

    const Text rate = RateText(w.rateTenths);
    CommentStep("The annual interest rate is " + rate + "%.");
    PrintAt(R + 2, C + 23, rate + "%");
    EndOfStep();
    // Five columns cover "Rate" even when the value is as short as "4%".
    Anim(R + 2, C + 23, 5, 1, kUp, 2, 100, 1);
    EndOfStep();

    CommentStep(w.timeComment);
    CommentStep(w.wholeYearsComment);
    LocateRC(R + 3, C + 30);
    PrintFraction(WholeNumberText(w.months), "12");
    EndOfStep();
    CommentStep(w.annualComment);
    // The fraction is three rows high, so it rises three rows and its numerator ends up in the row
    // above the formula.
    Anim(R + 2, C + 30, 5, 3, kUp, 3, 100, 1);
    EndOfStep();

    CommentStep("Let's convert the annual interest rate into a decimal number.");
    // The decimal goes where the percent was printed and takes the same path up: 45 tenths, shown
    // as 4.5%, is replaced by .045.
    PrintAt(R + 2, C + 23, DecimalRateText(w.rateTenths));
    EndOfStep();
    Anim(R + 2, C + 23, 5, 1, kUp, 2, 100, 1);
    EndOfStep();

    CommentStep("Let's convert the time period into a decimal number.");
    PrintAt(R + 3, C + 30, YearsText(w.months));
    EndOfStep();
    // The blank row above the decimal clears the numerator; the passing
    // rectangle wipes the denominator.
    Anim(R + 2, C + 30, 5, 2, kUp, 3, 100, 1);
    EndOfStep();
}

void SimpleInterestLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap("Principal: " + FormatDollars(problem_.Principal));
    WordWrap("Annual interest rate: " + RateText(problem_.RateTenths) + "%");
    SkipLines();
    // The generator draws 2 to 11 months, so the plural is right for each of its problems.
    WordWrap38("What is the amount of interest earned after " + WholeNumberText(problem_.Months) + " months?");
}

void SimpleInterestLesson::WorkedSolution()
{
    const SimpleInterestProblem& p = problem_;
    const Text months = WholeNumberText(p.Months);
    lessons::ShowWiperBox(19.8, 38, 5);
    CommentStep("We want to find the amount of interest earned after " + months + " months.");
    CommentStep("Let's write the formula for interest.");
    FormulaWalkthrough({.row = 11,
                        .col = 4,
                        .principal = p.Principal,
                        .rateTenths = p.RateTenths,
                        .months = p.Months,
                        .timeComment = "We are given a time period of " + months + " months.",
                        .wholeYearsComment = "Since there are 12 months in a year, the time period in whole years is " +
                                             months + "/12.",
                        .annualComment = "We show time as a fraction because we are given an \\rannual\\z interest "
                                         "rate."});
    CommentStep("Now we multiply to calculate the amount of interest earned.");
    // The answer comes from months / 12, not from the three-place decimal
    // shown: the product of the row may be a cent away.
    const Text interest = FormatDollars(p.Interest());
    // Row 13 is where the values waited before they moved up, and column 13 puts the sign under
    // the formula's own equals sign. For $480.00 at 6% for 2 months this prints $4.80, while .06
    // and .167 multiplied out would give $4.81.
    lessons::ColorPrintAt(13, 13, "= " + interest, kCyan);
    EndOfStep();
    CommentStep("This is our final answer.  The amount of interest earned is \\r" + interest + "\\z.");
}

void SimpleInterestLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("When money is deposited in a savings account, the bank can use that money until it is "
                   "withdrawn.");
        EndOfStep();
        ParagraphStep("The bank pays the depositor for allowing it to use the money.");
        ParagraphStep("The amount the bank pays you is called \\cinterest\\z.");
        ParagraphStep("The money in the account that earns interest is referred to as the \\cprincipal\\z.");
        ParagraphStep("The amount of interest is determined by a percent called the \\cannual interest rate\\z.");
        break;
    case 2:
        WordWrap38("For example, if you deposit $100 for one year at an annual interest rate of 15%, you earn $15 "
                   "of interest.");
        EndOfStep();
        SkipLines();
        WordWrap38("Here is the formula we used to calculate the interest:");
        // The same row and column as in the worked solution, so the formula stands in one place on
        // both screens.
        LocateRC(11, 4);
        SetColor(kCyan);
        WordWrap(kInterestFormula);
        SetColor(kWhite);
        EndOfStep();
        Locate(14, 1);
        WordWrap38("This interest that is paid on the principal is referred to as \\csimple interest\\z.");
        EndOfStep();
        break;
    default: ImpossibleState("a concept screen the lesson does not have");
    }
}

CORVANTA_REGISTER_LESSON_CLASS(SimpleInterestLesson);

}  // namespace corvanta::unit7
