/*
 * Presents the weekly pay lesson: an introduction, the problem beside its time card, and a working
 * that goes from hours to pay. GenerateProblem copies the drawn card into card_, which the drawing
 * and the names in the explanation use. WorkedSolution takes the week's hours from
 * ExplainWeekHours and passes them to WorkPay, whose result supplies the amounts shown. It then
 * follows one of two paths, straight time only or straight time plus overtime.
 */
#include "lessons/unit3/Weekly_Time_Card_II_lesson.h"

#include "lessons/unit3/time_card_form.h"

namespace corvanta::unit3 {
namespace {

// Printed from column 27, fourteen blanks reach column 40, just past the right edge of the hour
// boxes at 39.5.
const Text kBlanks14(14, ' ');

// The row of the working to the right of the card, cleared.
void ClearRight(int firstRow, int lastRow)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        Locate(row, 27);
        voPrints(kBlanks14);
    }
}

}  // namespace

void WeeklyTimeCardIILesson::GenerateProblem()
{
    // The base call comes first because it fills problem_; copied earlier, card_ would not belong
    // to the new problem.
    GeneratedLesson::GenerateProblem();
    card_ = problem_.card;
}

void WeeklyTimeCardIILesson::PrintProblem()
{
    Locate(4, 1);
    WordWrap38(WeeklyTimeCardIIProblemText(problem_));
    DrawTimeCard(card_, 9.25, 7.5);
}

// The screen number goes unused, since the constructor asks for a single concept screen.
void WeeklyTimeCardIILesson::ConceptScreen(int)
{
    Locate(3, 1);
    WordWrap38("In this lesson we will use an employee's \\ctime card\\z to determine the number of hours worked.  "
               "We will then use the number of hours worked to calculate the employee's pay.");
    EndOfStep();
    ParagraphStep("Let's look at some examples.");
}

void WeeklyTimeCardIILesson::WorkedSolution()
{
    const WeeklyTimeCardIIProblem& p = problem_;
    const Text first = card_.FirstName(), pronoun = card_.Pronoun(), possessive = card_.Possessive();
    const Text rate = p.RateText(), regular = NumToStr(p.RegularHours);
    // Each item of a line of working, then a short pause.
    const auto item = [](double row, double col, const Text& text) {
        Locate(row, col);
        voPrint(text);
        Delay(0.5);
    };

    ShowWiperBox(19.6, 5.4);
    Comment("To calculate " + first + "'s total pay for the week, " + "we must first calculate total hours worked.");
    ExplainTimeNotation();
    const HoursMinutes week = ExplainWeekHours(0.6, false);
    // With overtime, only the overtime pay can need rounding. The regular hours are whole, and the
    // rate is an even number of cents, so one and a half times it is whole too: 426 gives 639.
    const WeeklyPayWorking w = WorkPay(p, week);
    ClearRight(10, 16);
    Comment("Now that we know " + first + "'s total hours, " + "we can calculate " + possessive + " pay.");

    // A week of exactly the regular length counts as straight time: 40h 0m is 160 quarters, which
    // is not more than 4 x 40.
    if (!w.overtime) {
        Comment("Since " + first + " did not work more than " + regular + " hours, " + pronoun +
                " will receive only straight-time pay.");
        Comment("We calculate " + first + "'s straight-time pay by " + " multiplying hourly rate by regular time hours.");
        item(17, 1, " REGULAR PAY: ");
        item(17, 16, rate);
        item(17, 22, "x");
        item(17, 24, QuarterHoursText(w.hoursQuarters));
        item(17, 30, "=");
        item(17, 32, FormatDollars(w.straightTime));
        EndOfStep();
        Comment(first + "'s straight-time pay (and total pay) is " + FormatDollars(w.total) + ".");
        // The straight-time amount is already the total, so the overtime steps below are left out.
        return;
    }

    // The regular week is a whole number of hours, so the minutes carry over unchanged. 41h 15m
    // against 40 hours leaves 1h 15m, which WorkPay holds as 165 - 160 = 5 quarters and the line
    // of working shows as 1.25.
    const HoursMinutes beyond{week.hours - p.RegularHours, week.minutes};
    const Text overtimeHours = QuarterHoursText(w.overtimeQuarters);
    Comment("Since " + first + " worked more than " + regular + " hours, " + pronoun +
            " will receive both straight-time pay and overtime pay.");
    Comment(first + " worked a total of " + SpokenTotal(week.hours, week.minutes) + ".  " + "This is " +
            SpokenTotal(beyond.hours, beyond.minutes) + " more than the regular " + regular + "-hour week.");
    Comment("So " + first + " worked " + regular + " hours of regular time " + "and " +
            SpokenTotal(beyond.hours, beyond.minutes) + " of overtime.  We will show overtime hours " + "as " +
            overtimeHours + " hours.");
    PrintAt(9, 28, "REGULAR HRS");
    PrintAt(10, 30, QuarterHoursText(4 * p.RegularHours));
    PrintAt(12, 28, "OVERTIME HRS");
    PrintAt(13, 30, overtimeHours);
    voDrawBox(8.5, 27, 10.5, 39.5, kWhite, 2);
    voDrawBox(11.5, 27, 13.5, 39.5, kWhite, 2);
    EndOfStep();
    Comment("Now we are ready to calculate straight-time pay, overtime pay, " + Text("and total pay."));
    Comment("We calculate " + first + "'s straight-time pay by " +
            " multiplying regular hourly rate by regular time hours.");
    const Text straight = FormatDollars(w.straightTime), overtimeRate = FormatDollars(w.overtimeRate);
    const Text overtimePay = FormatDollars(w.overtimePay);
    item(17, 1, "STRAIGHT-TIME:");
    item(17, 16, rate);
    item(17, 22, "x");
    item(17, 24, QuarterHoursText(4 * p.RegularHours));
    item(17, 30, "=");
    item(17, 32, straight);
    EndOfStep();
    Comment(first + "'s overtime pay rate is 1.5 times " + possessive + " regular hourly rate.  So " + possessive +
            " overtime rate " + "is 1.5 x " + FormatDollars(p.Rate()) + " = " + overtimeRate + ".");
    // Gives the starting column that makes a text end in lastCol. "1.25" ending in column 28
    // starts at 28 + 1 - 4 = 25, under the last digits of the regular hours, which start at 24 as
    // "40.00". The size is made a double before the subtraction, so the result is a plain column
    // number rather than unsigned arithmetic.
    const auto endingAt = [](const Text& text, int lastCol) { return lastCol + 1 - static_cast<double>(text.size()); };
    item(18, 1, "     OVERTIME:");
    item(18, 16, overtimeRate);
    item(18, 22, "x");
    item(18, endingAt(overtimeHours, 28), overtimeHours);
    item(18, 30, "=");
    item(18, endingAt(overtimePay, 38), overtimePay);
    EndOfStep();
    // Starts at row 8, higher than the first clearing, because the upper box begins at 8.5 and its
    // heading stands in row 9.
    ClearRight(8, 16);
    Comment("We can find total pay by adding straight-time pay and overtime pay.");
    PrintAt(10, 32, straight);
    Delay(0.6);
    PrintAt(11, 30, "+");
    // Both addends end in column 38 when the straight-time pay has seven characters, such as
    // $170.40 from column 32, so the decimal points line up.
    PrintAt(11, endingAt(overtimePay, 38), overtimePay);
    Delay(0.6);
    voDrawHorizLineWithColor(12, 30, 38, 2, kWhite);
    PrintAt(13, 30, "=");
    PrintAt(13, 32, FormatDollars(w.total));
    EndOfStep();
    Comment(first + "'s total pay is " + FormatDollars(w.total) + ".");
}

CORVANTA_REGISTER_LESSON_CLASS(WeeklyTimeCardIILesson, kWeeklyTimeCardIITitle);

}  // namespace corvanta::unit3
