/*
 * Plays out, step by step, how the hours on a weekly time card are worked out. A day is split into
 * two punch pairs: each is subtracted on the working rows and set aside further down, then the two
 * results are added on those same rows. The week repeats this for every day, keeps the results in
 * dayTotals_, then lists and adds them. Totals go into the cells of the drawn card, so card_ must
 * be filled and DrawTimeCard called first. Comment ends with its own pause, while prints and
 * animations need an EndOfStep.
 */
#include "lessons/unit3/time_card_explanation.h"

#include "drawing/animation.h"
#include "drawing/lines_boxes.h"
#include "lesson_window/helpers.h"
#include "lesson_window/text_grid.h"
#include "lessons/unit3/time_card_form.h"
#include "panels/move_strings.h"

namespace corvanta::unit3 {
namespace {

// Twelve blanks wipe columns 28 to 39. Fourteen wipe columns 1 to 14, which removes the lunch
// labels but spares the amounts that start at column 15.
const Text kBlanks12(12, ' ');
const Text kBlanks14(14, ' ');

// "   8h  30m": the form of the working rows.
Text WorkingRow(HoursMinutes t) { return "  " + R2(t.hours) + "h " + R3(t.minutes) + "m"; }
// With a two-character lead this row is 10 characters wide, like WorkingRow, and has h and m in
// the same columns. A rewritten time therefore lands exactly over the old one; change the spacing
// of both together.
Text SubtractionRow(const Text& lead, HoursMinutes t) { return lead + R2(t.hours) + "h  " + R2(t.minutes) + "m"; }

}  // namespace

void TimeCardLesson::InitTables() { HideTimeCard(); }

void TimeCardLesson::ClearWorkingRows()
{
    for (int row = 11; row <= 14; ++row)
        PrintsAt(row, 28, kBlanks12);
}

// The slide covers two rows, so `row` must lie two rows from the old form: a borrow printed on row
// 9 drops to 11, a day's carry printed on row 16 rises to 14. The pause before the slide leaves
// both forms on view together.
void TimeCardLesson::ShowRewriting(const Text& lead, HoursMinutes from, HoursMinutes to, double row, double col,
                                   const Text& rowText, Slide slide)
{
    Comment(lead + QuotedTime(from.hours, from.minutes) + " as " + QuotedTime(to.hours, to.minutes) + ".");
    PrintAt(row, col, rowText);
    EndOfStep();
    Anim(row, slide.col, slide.width, 1, slide.direction, 2, 150, 1);
    EndOfStep();
}

void TimeCardLesson::ExplainTimeNotation()
{
    Comment("It will be easier to calculate hours worked if we write the times using ~h~ and ~m~ to show "
            "the hours and minutes parts separately.");
    Comment("Also, we will show a time such as 1:30PM in the form ~13h 30m~ to make calculations easier.");
}

HoursMinutes TimeCardLesson::SubtractTimes(HoursMinutes later, HoursMinutes earlier)
{
    PrintAt(11, 28, SubtractionRow("  ", later));
    PrintAt(12, 28, SubtractionRow("- ", earlier));
    voDrawHorizLine2(13, 28, 37);
    EndOfStep();
    // One borrowed hour is enough because clock minutes stay below 60. For 12h 15m less 8h 30m, 15
    // < 30 gives 11h 75m, and 75 - 30 leaves 45.
    if (later.minutes < earlier.minutes) {
        const HoursMinutes rewritten{later.hours - 1, later.minutes + 60};
        ShowRewriting("In order to subtract the minutes, we should rewrite ", later, rewritten, 9, 28,
                      WorkingRow(rewritten), {30, 10, 2});
    }
    Comment("Now let's subtract.");
    // Worked from the original times, not from the rewritten one: the borrow is for display only.
    const HoursMinutes difference = TimeBetween(earlier, later);
    PrintAt(14, 28, SubtractionRow("  ", difference));
    EndOfStep();
    return difference;
}

HoursMinutes TimeCardLesson::ExplainDayPart(int day, const DayPart& part)
{
    const int ending = part.firstPunch + 1;
    Comment(Text(part.opening) + " the hours worked " + part.name + ".");
    Comment("We can see from the time card that " + card_.FirstName() + part.firstVerb +
            ClockText(card_, day, part.firstPunch) + part.secondVerb + ClockText(card_, day, ending) + ".");
    Comment("To find the hours worked " + Text(part.name) + ", we should subtract the first " +
            "time from the second time.");
    const HoursMinutes worked = SubtractTimes(card_.PunchTime(day, ending), card_.PunchTime(day, part.firstPunch));
    Comment("So " + card_.FirstName() + " worked " + SpokenTotal(worked.hours, worked.minutes) + " " + part.name + ".");
    return worked;
}

HoursMinutes TimeCardLesson::ExplainDayHours(int day, bool finalAnswerComment)
{
    const Text first = card_.FirstName(), dayName = LongDayName(day);
    Comment("To find the total hours worked on " + dayName + ", " +
            "we should add the hours worked before lunch and the " + "hours worked after lunch.");

    const HoursMinutes before = ExplainDayPart(day, {"Let's first calculate", "before lunch", kArrival,
                                                    " came to work at ", " and left for lunch at "});
    Comment("Let's save this information.");
    // The difference leaves row 14 for row 17, column 15, before the working rows are cleared for
    // the second half of the day. The afternoon's result goes to row 18 in the same way.
    MultiAnim(14, 31, 10, 1, "D03L16", 150, 0, 0.5);
    PrintAt(17, 1, "Before lunch:");
    EndOfStep();
    ClearWorkingRows();

    const HoursMinutes after = ExplainDayPart(day, {"Now let's calculate", "after lunch", kLunchReturn,
                                                   " returned from lunch at ", " and left work at "});
    MultiAnim(14, 31, 10, 1, "D04L16", 150, 0, 0.5);
    PrintAt(18, 1, " After lunch:");
    EndOfStep();

    Comment("To find the total hours worked on " + dayName + ", let's add the two amounts.");
    // The working rows must be empty before the two amounts come up from rows 17 and 18 to be
    // added.
    ClearWorkingRows();
    PrintsAt(17, 1, kBlanks14);
    PrintsAt(18, 1, kBlanks14);
    MultiAnim(17, 15, 10, 2, "R16U06", 150, 1, 0.5);
    PrintsAt(12, 28, "+");
    voDrawHorizLine2(13, 28, 37);
    EndOfStep();
    HoursMinutes total{before.hours + after.hours, before.minutes + after.minutes};
    PrintAt(14, 28, WorkingRow(total));
    EndOfStep();
    // 3h 45m and 4h 30m add up to 7h 75m, which is carried to 8h 15m. The carried form is also
    // what the card and the caller get.
    if (total.minutes >= 60) {
        const HoursMinutes carried = CarryMinutes(total);
        ShowRewriting("We should rewrite ", total, carried, 16, 28, WorkingRow(carried), {30, 10, 1});
        total = carried;
    }
    if (finalAnswerComment)
        Comment("Now we know our final answer.");
    Comment("On " + dayName + " " + first + " worked a total of " + SpokenTotal(total.hours, total.minutes) + ".");
    WriteCardTotal(day, total);
    EndOfStep();
    return total;
}

HoursMinutes TimeCardLesson::ExplainWeekHours(double rowDelay, bool finalAnswerComment)
{
    Comment("To find the total hours worked for the week, first calculate the hours " +
            Text("worked for each day.  Then add these together to find the total for the week."));
    for (int day = 1; day <= kWeekdays; ++day) {
        // The previous day's sum still stands on these rows when the next day begins.
        ClearWorkingRows();
        dayTotals_[day] = ExplainDayHours(day, finalAnswerComment);
    }
    Comment("Now let's add the hours for each of the five days.");
    ClearWorkingRows();
    HoursMinutes week;
    for (int day = 1; day <= kWeekdays; ++day) {
        const HoursMinutes t = dayTotals_[day];
        PrintAt(day + 9, 27, ShortDayName(day) + R4(t.hours) + "h" + R4(t.minutes) + "m");
        Delay(rowDelay);
        week.hours += t.hours;
        week.minutes += t.minutes;
    }
    voDrawHorizLineWithColor(15, 30, 39, 2, kWhite);
    EndOfStep();
    // R7 fills the space of a three-letter day name plus R4, so the sum lines up under the list of
    // days.
    const auto weekRow = [](HoursMinutes t) { return R7(t.hours) + "h" + R4(t.minutes) + "m"; };
    PrintAt(16, 27, weekRow(week));
    EndOfStep();
    // Five days of 8h 15m add up to 40h 75m, which is carried to 41h 15m.
    if (week.minutes / 60 >= 1) {
        const HoursMinutes carried = CarryMinutes(week);
        ShowRewriting("We should rewrite ", week, carried, 18, 27, weekRow(carried), {27, 13, 1});
        week = carried;
    }
    if (finalAnswerComment)
        Comment("Now we know our final answer.");
    Comment("In the week, " + card_.FirstName() + " worked a total of " + SpokenTotal(week.hours, week.minutes) + ".");
    WriteCardTotal(kCardWeekLine, week);
    EndOfStep();
    return week;
}

}  // namespace corvanta::unit3
