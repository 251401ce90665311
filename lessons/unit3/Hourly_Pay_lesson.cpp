/*
 * Shows the hourly-pay lesson: the problem, two concept screens and a worked solution. The
 * solution copies the right side of the formula down, then slides the rate and the hours over
 * their words. The steps share the screen as their state, so each slide depends on the rows and
 * columns where earlier steps printed.
 */
#include "lessons/unit3/Hourly_Pay_lesson.h"

namespace corvanta::unit3 {

void HourlyPayLesson::PrintProblem()
{
    Locate(4, 1);
    WordWrap(HourlyPayProblemText(problem_));
}

void HourlyPayLesson::ConceptScreen(int k)
{
    if (k == 1) {
        Locate(3, 1);
        WordWrap38("Many workers earn a fixed amount of money for each hour they work.  The amount they earn for "
                   "each hour is called the \\chourly rate\\z.");
        EndOfStep();
        ParagraphStep("Other workers are paid differently.  Some earn a fixed yearly \\csalary\\z, and others earn a "
                      "\\ccommission\\z on what they sell.");
        SkipLines();
        WordWrap("In this lesson we will learn about hourly pay.");
        EndOfStep();
        return;
    }
    Locate(3, 1);
    WordWrap("\\cStraight-time pay\\z is the amount of money an hourly worker earns in a pay period at the hourly "
             "rate.");
    EndOfStep();
    Locate(7, 1);
    WordWrap("Here is the formula for calculating straight-time pay:");
    // The two-line terms stand on rows 11 and 12, with the equals sign and the x halfway between.
    // The three blanks leave columns 29 to 31 free for the x at column 30.
    FormulaPart(11, 23, "Hourly   Hours");
    FormulaPart(11.5, 3, "Straight-Time Pay =");
    FormulaPart(11.5, 30, "x");
    FormulaPart(12, 24, "Rate");
    FormulaPart(12, 32, "Worked");
    EndOfStep();
}

void HourlyPayLesson::WorkedSolution()
{
    const HourlyPayProblem& p = problem_;
    const Text rate = FormatDollars(p.Rate()), hours = NumToStr(p.Hours), pay = FormatDollars(p.Pay());

    ShowWiperBox(19.5, 5);
    Comment("We want to find " + p.Name() + "'s straight-time pay.");
    Comment("Let's use the formula for straight-time pay.");
    Label(10.5, 1, "Straight");
    Label(11.5, 1, "Time Pay");
    Label(11, 10, "= Hourly Rate x Hours Worked");
    EndOfStep();
    Comment("Let's bring the formula down so we can work with it.");
    // Starting at column 9 leaves out the eight-letter words on the left. Nothing is erased, so
    // the formula stays on row 11 and its copy lands on row 13.
    Anim(11, 9, 32, 3, 2, 2, 100, 0);
    EndOfStep();
    Comment("Let's plug the values into the formula.");
    Comment(p.Name() + "'s hourly rate is " + rate + ".");
    PrintAt(15, 15, rate);
    EndOfStep();
    // Columns 12 to 22 are exactly "Hourly Rate" in the copy; moving the whole width covers the
    // words, not just the price's own cells.
    Anim(15, 12, 11, 1, 1, 2, 150, 1);
    EndOfStep();
    Comment(p.Name() + " worked " + hours + " hours.");
    PrintAt(15, 30, hours);
    EndOfStep();
    Anim(15, 26, 15, 1, 1, 2, 150, 1);
    EndOfStep();
    Comment("Let's multiply the two numbers.");
    // Row 15 is free again because both slides erased behind them; column 10 puts this equals sign
    // under the one on row 13.
    PrintAt(15, 10, "= " + pay);
    EndOfStep();
    Comment(p.Name() + "'s straight-time pay was " + pay + ".");
}

CORVANTA_REGISTER_LESSON_CLASS(HourlyPayLesson);

}  // namespace corvanta::unit3
