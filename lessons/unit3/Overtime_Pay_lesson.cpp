/*
 * Shows the overtime-pay lesson: the problem, two concept screens and a worked solution in two
 * stages. The solution first works out the overtime rate on row 17, then carries it into a copy of
 * the formula on row 14 and adds the hours. The row and column numbers are tied together from step
 * to step, so moving one label means moving the slides that cover it.
 */
#include "lessons/unit3/Overtime_Pay_lesson.h"

namespace corvanta::unit3 {

void OvertimePayLesson::PrintProblem()
{
    Locate(5, 1);
    WordWrap(OvertimePayProblemText(problem_));
}

void OvertimePayLesson::ConceptScreen(int k)
{
    if (k == 1) {
        Locate(3, 1);
        WordWrap("Most hourly workers are expected to work a certain number of hours each week.  This is usually "
                 "between 35 and 40 hours.  These hours are called \\cregular hours\\z.");
        EndOfStep();
        // The literal is split after \xFF because a hex escape takes in every hex digit that
        // follows, and the 1 would become part of it.
        const char* steps[] = {
            "A worker who works more than the regular hours may be paid \\covertime pay\\z for the additional hours.",
            "The hourly rate for overtime pay may be 1\xFF" "1/2 times the regular hourly rate.",
            "Such a rate is known as \\ctime and a half\\z.",
            "A rate of 2 times the regular hourly rate is known as \\cdouble time\\z.",
            "Double time is often paid for overtime on Sundays or holidays."};
        for (const char* text : steps) {
            SkipLines();
            WordWrap(text);
            EndOfStep();
        }
        return;
    }
    Locate(3, 1);
    WordWrapNarrow("To calculate the overtime pay, we use the following formula:", 38);
    FormulaPart(7, 1, "  Overtime   Overtime   Overtime Hours");
    FormulaPart(7.5, 12, "=");
    FormulaPart(7.5, 23, kTimesSign);
    FormulaPart(8, 5.5, "Pay");
    FormulaPart(8, 16, "Rate");
    FormulaPart(8, 29, "Worked");
    EndOfStep();
    PrintAt(11, 1, "Now let's look at some examples.");
    EndOfStep();
}

void OvertimePayLesson::WorkedSolution()
{
    const OvertimePayProblem& p = problem_;
    const PayWorkerWords w = PayWorker(p.WorkerRow);
    const Text rate = FormatDollars(p.week.Rate()), overtimeRate = FormatDollars(p.week.OvertimeRate());
    const Text hours = p.week.OvertimeHoursText(), pay = FormatDollars(p.Pay());

    // Lifts the problem text two rows to make room for the formula, whose top words stand at row
    // 10.5.
    Anim(4, 1, 40, 8, 1, 2, 100, 1);
    ShowWiperBox(20, 5);
    Comment("We want to find " + w.name + "'s overtime pay.");
    Comment("Let's use the formula for overtime pay.");
    Label(10.5, 1, "Overtime");
    Label(10.5, 30, "Overtime");
    Label(11, 10, "= Overtime Rate x");
    Label(11.5, 3, "Pay");
    Label(11.5, 28, "Hours Worked");
    EndOfStep();
    Comment("First let's calculate " + w.name + "'s overtime rate.");
    Comment("The overtime rate is equal to 1.5 times the regular hourly rate.");
    PrintAt(17, 1, "Overtime Rate = 1.5 x Hourly Rate");
    EndOfStep();
    Comment("Let's substitute " + w.name + "'s regular hourly rate in the formula.");
    // Columns 23 to 33 hold "Hourly Rate" in the line just printed.
    Bracket(16.1, 23, 11, 2, 2);
    PrintAt(15, 26, rate);
    EndOfStep();
    // The price drops from row 15 onto row 17 over those words, then moves left from column 26 to
    // 23 to close the gap after the x.
    Anim(14, 22, 21, 2, 2, 2, 150, 1);
    Anim(16, 26, 6, 2, 3, 3, 150, 1);
    EndOfStep();
    PrintAt(17, 29, "= " + overtimeRate);
    EndOfStep();
    Comment("Now let's bring the formula down and plug in the known values.");
    // Copies the formula three rows down, its middle line from row 11 to 14; the original stays.
    Anim(10, 1, 40, 3, 2, 3, 200, 0);
    EndOfStep();
    Comment("First we'll plug in the overtime rate.");
    // The value starts at column 31, after the "= " printed at 29. A copy rises to row 16, goes
    // left to column 15 and then up to row 14, where the 13 columns from 12 cover "Overtime Rate".
    // Row 16, empty by then, sinks over row 17 to wipe the rate line.
    Anim(17, 31, 6, 1, 1, 1, 150, 0);
    Anim(16, 31, 6, 1, 3, 16, 150, 1);
    Anim(16, 12, 13, 1, 1, 2, 150, 1);
    Anim(16, 1, 40, 1, 2, 1, 150, 1);
    // The sweep carries the top pixel row of row 17's glyphs (the dots of its
    // i's) down to row 18: the swept row is blanked whole.
    lessons::BlankRow(17);
    EndOfStep();
    Comment(w.name + " worked " + hours + " overtime hours.  Let's plug in this value.");
    Bracket(15.5, 28, 12, 2, 2);
    PrintAt(17, 33, hours);
    EndOfStep();
    // Goes one row too high on purpose: the label's words stand at rows 13.5 and 14.5, so the
    // two-row block rises to row 13 and sinks back one to cover both. The hours end on row 14.
    Anim(17, 28, 13, 2, 1, 4, 150, 1);
    Anim(13, 28, 13, 2, 2, 1, 150, 1);
    EndOfStep();
    Comment("We'll multiply to find " + w.name + "'s overtime pay.");
    PrintAt(16, 10, "= " + pay);
    EndOfStep();
    Comment(w.name + "'s overtime pay was " + pay + ".");
}

CORVANTA_REGISTER_LESSON_CLASS(OvertimePayLesson);

}  // namespace corvanta::unit3
