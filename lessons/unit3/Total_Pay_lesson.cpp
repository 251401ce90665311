/*
 * Shows the total-pay lesson: the problem, one concept screen and a long worked solution. The
 * total-pay formula stays on row 11 while the rows below serve as a work area, used in turn for
 * the straight-time pay, the overtime hours and the overtime pay. Both amounts are carried up into
 * row 11, and the area is cleared before the next stage prints there. The order of the steps
 * matters, since each slide picks up what an earlier one left behind.
 */
#include "lessons/unit3/Total_Pay_lesson.h"

namespace corvanta::unit3 {

void TotalPayLesson::PrintProblem()
{
    Locate(5, 1);
    WordWrap(TotalPayProblemText(problem_));
}

// The screen number is ignored: the same text appears whatever k is.
void TotalPayLesson::ConceptScreen(int)
{
    Locate(3, 1);
    WordWrap("In earlier lessons we learned how to calculate a worker's \\cstraight-time pay\\z and "
             "\\covertime pay\\z.");
    EndOfStep();
    SkipLines();
    WordWrap("A worker's \\ctotal pay\\z is the straight-time pay plus any overtime pay.");
    EndOfStep();
    SkipLines();
    WordWrap("Here is the formula for calculating total pay:");
    FormulaPart(14, 15, "Straight-Time   Overtime");
    FormulaPart(14.5, 3, "Total Pay =");
    FormulaPart(14.5, 29, "+");
    FormulaPart(15, 20, "Pay");
    FormulaPart(15, 33.5, "Pay");
    EndOfStep();
    PrintAt(18, 1, "Now let's look at some examples.");
    EndOfStep();
}

void TotalPayLesson::WorkedSolution()
{
    const TotalPayProblem& p = problem_;
    const WageWeek& week = p.week;
    const PayWorkerWords w = PayWorker(p.WorkerRow);
    const Text rate = FormatDollars(week.Rate()), regular = week.RegularHoursText();
    const Text straight = FormatDollars(week.StraightTimePay()), overtimeRate = FormatDollars(week.OvertimeRate());
    const Text overtimePay = FormatDollars(week.OvertimePay());
    // The same sum as TotalPayProblem::Pay, so the closing sentence agrees with the amount the
    // choices are built from.
    const Text total = FormatDollars(week.StraightTimePay() + week.OvertimePay());

    // Moves the problem text up two rows, clear of the formula that starts at row 10.5.
    Anim(4, 1, 40, 8, 1, 2, 100, 1);
    ShowWiperBox(19.5, 5);
    Comment("We want to find " + w.name + "'s total pay.");
    Comment(w.name + " worked more than " + regular + " hours, so " + w.pronoun +
            " received both straight-time pay and overtime pay.");
    Comment("Total pay is equal to straight-time pay plus overtime pay.");
    Label(10.5, 13, "Straight");
    Label(11, 1, "Total Pay = ");
    Label(11, 22, "+ Overtime Pay");
    Label(11.5, 13, "Time Pay");
    EndOfStep();

    // The straight-time pay, brought into the total-pay formula.
    Comment("First let's first calculate " + w.name + "'s straight-time pay.");
    // These columns set the later slides: "Hourly Rate" fills 13 to 23 and "Hours Worked" 27 to
    // 38, the ranges that are bracketed and covered below.
    Label(13.5, 2, "Straight");
    Label(14, 11, "= Hourly Rate x Hours Worked");
    Label(14.5, 2, "Time Pay");
    EndOfStep();
    Comment("Let's plug the values into the formula.");
    Comment(w.name + "'s hourly rate is " + rate + ".");
    Bracket(15, 13, 11, 2, 2);
    PrintAt(16, 16, rate);
    EndOfStep();
    Anim(16, 13, 11, 1, 1, 2, 150, 1);
    EndOfStep();
    Comment(w.name + " worked " + regular + " regular time hours.");
    Bracket(15, 27, 12, 2, 2);
    PrintAt(16, 31, regular);
    EndOfStep();
    Anim(16, 27, 12, 1, 1, 2, 150, 1);
    EndOfStep();
    Comment("Let's multiply the two numbers.");
    Bracket(15, 16, 19, 2, 2);
    PrintAt(16, 21, straight);
    EndOfStep();
    Comment(w.name + "'s straight-time pay was " + straight + ".");
    // The product rises over the two factors on row 14, then moves left from column 21 to 13, next
    // to the equals sign.
    Anim(16, 14, 22, 1, 1, 2, 150, 1);
    Delay(0.5);
    Anim(14, 21, 8, 1, 3, 8, 150, 1);
    EndOfStep();
    Comment("Let's plug this into the formula for Total Pay.");
    // A copy rises to row 10 and sinks back to row 11. The extra row covers both lines of
    // "Straight Time Pay", which stand at rows 10.5 and 11.5; the amount on row 14 stays for now.
    Anim(14, 12, 10, 1, 1, 4, 150, 0);
    Anim(10, 12, 10, 1, 2, 1, 150, 1);
    EndOfStep();

    // The overtime hours, saved on row 18.
    Anim(18, 1, 40, 1, 1, 5, 150, 0);
    Comment("Next we should calculate " + w.name + "'s overtime pay.");
    Comment("To calculate overtime pay we need to know " + w.name + "'s overtime hours.");
    Comment("We will calculate overtime hours by subtracting regular time hours from total hours.");
    // Set out as a written subtraction: total hours, regular hours, a rule, and the difference
    // below it.
    PrintsAt(14, 10, " " + week.TotalHoursText());
    PrintAt(14, 16, "<-- Total Hours");
    PrintsAt(15, 10, " " + regular);
    PrintAt(15, 16, "<-- Regular Time Hours");
    voDrawHorizLine(16, 11, 14, 2);
    EndOfStep();
    PrintsAt(17, 10, " " + week.OvertimeHoursText());
    PrintAt(17, 16, "<-- Overtime Hours");
    EndOfStep();
    Comment("Let's save this information.");
    // Row 17 is copied to row 18 to keep the overtime hours, then the empty row 13 sinks four rows
    // and wipes the subtraction from rows 14 to 17.
    Anim(17, 1, 40, 1, 2, 1, 150, 0);
    Anim(13, 1, 40, 1, 2, 4, 150, 0);
    // A swept row carries the pixel row its glyphs share with the row below
    // along: the tops of row 14 stay behind and land on the saved line. The
    // cleared rows are blanked whole and the saved line printed anew.
    lessons::BlankRow(14);
    lessons::BlankRow(17);
    PrintsAt(18, 10, " " + week.OvertimeHoursText());
    PrintAt(18, 16, "<-- Overtime Hours");
    EndOfStep();

    // The overtime pay, brought into the total-pay formula.
    Comment("Now let's use the formula for overtime pay.");
    // Laid out on the same rows as the straight-time formula, with "Overtime Rate" in columns 13
    // to 25 and "Hours Worked" in 29 to 40.
    Label(13.5, 1, "Overtime");
    Label(13.5, 31, "Overtime");
    Label(14, 11, "= Overtime Rate x");
    Label(14.5, 3, "Pay");
    Label(14.5, 29, "Hours Worked");
    EndOfStep();
    Comment(w.name + "'s overtime rate is equal to 1.5 times " + w.possessive + " regular hourly rate.");
    Comment(w.name + "'s overtime rate is 1.5 x " + rate + ", or " + overtimeRate + ".");
    Bracket(15, 13, 13, 2, 2);
    PrintAt(16, 16, overtimeRate);
    EndOfStep();
    Anim(16, 13, 13, 1, 1, 2, 150, 1);
    EndOfStep();
    Comment("Now let's plug " + w.name + "'s overtime hours into the formula.");
    // A copy of the saved hours rises to row 17, goes right 23 columns to stand under "Hours
    // Worked", and climbs to row 13. It then sinks to row 14, so both lines of the label are
    // covered.
    Anim(18, 10, 5, 1, 1, 1, 150, 0);
    Anim(17, 10, 5, 1, 4, 23, 150, 1);
    Anim(17, 29, 12, 1, 1, 4, 150, 1);
    Anim(13, 29, 12, 1, 2, 1, 150, 1);
    EndOfStep();
    // The saved hours have been used: the empty row 17 sinks over row 18 and wipes them.
    Anim(17, 1, 40, 1, 2, 1, 150, 0);
    Comment("Let's multiply to find " + w.name + "'s overtime pay.");
    Bracket(15, 14, 23, 2, 2);
    PrintAt(16, 22, overtimePay);
    EndOfStep();
    // The product covers the factors on row 14, then moves left nine columns, from 22 to 13.
    Anim(16, 13, 24, 1, 1, 2, 150, 1);
    Anim(14, 22, 7, 1, 3, 9, 150, 1);
    EndOfStep();
    Comment("Let's plug this into the formula for Total Pay.");
    // The copy uses row 13 as a free lane: up one row, right from column 13 to 26, then up two
    // rows into the total-pay formula. The last slide is 15 columns wide from column 24, enough to
    // cover "Overtime Pay".
    Anim(14, 13, 7, 1, 1, 1, 150, 0);
    Anim(13, 13, 7, 1, 4, 13, 150, 1);
    Anim(13, 24, 15, 1, 1, 2, 150, 1);
    EndOfStep();

    Comment("Finally, add the two numbers to find " + w.name + "'s total pay.");
    // The empty row 12 sinks five rows and clears the overtime working, leaving the two amounts on
    // row 11.
    Anim(12, 1, 40, 1, 2, 5, 150, 1);
    // The sweep takes the tail of the "y" of "Pay" on row 11 along to row 16:
    // the label is printed anew and row 16 blanked.
    Label(11, 1, "Total Pay = ");
    lessons::BlankRow(16);
    // Column 11 puts this equals sign under the one in "Total Pay = ".
    PrintAt(13, 11, "= " + total);
    EndOfStep();
    Comment(w.name + "'s total pay was " + total + ".");
}

CORVANTA_REGISTER_LESSON_CLASS(TotalPayLesson);

}  // namespace corvanta::unit3
