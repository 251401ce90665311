/*
 * Draws a random week of punches for one employee and does the arithmetic and wording that the
 * time-card lessons need. MakeTimeCard fills the numeric punch table first and derives the printed
 * texts from it, while the calculations read the numbers only. Hours and minutes are reckoned in
 * two ways: SummedDifferences adds raw differences and normalises once for the answer, and WorkDay
 * and WorkWeek keep the borrows and carries for the explanation. Both ways lead to the same total.
 */
#include "lessons/unit3/time_card.h"

#include "lesson_window/number_format.h"
#include "lessons/frame/problem_support.h"
#include "lessons/frame/wage_words.h"
#include "platform/fatal.h"

#include <cstdlib>

namespace corvanta::unit3 {
namespace {

// Each day's punches, by the hour: arrival at 7 or 8; lunch at 11 or noon
// after an arrival at 7, at noon or 1 after one at 8; departure at 4 or 5 in
// the afternoon. Lunch lasts two to five quarter hours on a card of quarter
// hours, 30 to 75 minutes on any other. The week starts on the 3rd to the
// 20th of the month.
constexpr int kWorkerRows = 6, kSurnameRows = 6;
constexpr int kEarlyArrivalHour = 7, kLateArrivalHour = 8;
constexpr int kEarlyLunchHour = 11, kNoonHour = 12, kLateLunchHour = 13;
constexpr int kShortestLunchQuarters = 2, kLongestLunchQuarters = 5;
constexpr int kShortestLunchMinutes = 30, kLongestLunchMinutes = 75;
constexpr int kEarlyDepartureHour = 16, kLateDepartureHour = 17;
// The dates on the card are StartDay + 1 to StartDay + 5, from the 4th to the 25th at the outside,
// so no week runs past the end of a month.
constexpr int kEarliestStartDay = 3, kLatestStartDay = 20;

// A text shorter than n comes back as it is, without padding, so callers put any blanks they need
// in front first.
Text LastChars(const Text& text, std::size_t n) { return text.size() <= n ? text : text.substr(text.size() - n); }

int ClockMinutes(HoursMinutes t) { return t.hours * 60 + t.minutes; }

}  // namespace

// For punches 7:30, 12:00, 12:45 and 16:30 this is 270 + 225 = 495 minutes.
int TimeCard::WorkedMinutes(int day) const
{
    return ClockMinutes(PunchTime(day, kLunchOut)) - ClockMinutes(PunchTime(day, kArrival)) +
           ClockMinutes(PunchTime(day, kDeparture)) - ClockMinutes(PunchTime(day, kLunchReturn));
}

Text TimeCard::FirstName() const { return lessons::Row(lessons::TimeCardWorkers, EmployeeRow).name; }
Text TimeCard::Pronoun() const { return lessons::Row(lessons::TimeCardWorkers, EmployeeRow).pronoun; }
Text TimeCard::Possessive() const { return lessons::Row(lessons::TimeCardWorkers, EmployeeRow).possessive; }
Text TimeCard::FullName() const { return FirstName() + " " + lessons::Row(lessons::TimeCardSurnames, SurnameRow); }

bool TimeCard::operator==(const TimeCard& o) const
{
    return EmployeeRow == o.EmployeeRow && SurnameRow == o.SurnameRow && QuarterHours == o.QuarterHours &&
           CardTimes.cells == o.CardTimes.cells && CardTimeTexts.cells == o.CardTimeTexts.cells &&
           CardDates.cells == o.CardDates.cells && Month == o.Month && StartDay == o.StartDay;
}

TimeCard MakeTimeCard(Random& rng, bool quarterHoursOnly)
{
    TimeCard c;
    c.EmployeeRow = RandInt(rng, 1, kWorkerRows);
    c.SurnameRow = RandInt(rng, 1, kSurnameRows);
    // Draw stands to the left of || so that it is taken even when quarterHoursOnly is true; the
    // other way round, the flag would skip it and shift every later draw.
    c.QuarterHours = Draw(rng) > 0.5 || quarterHoursOnly;
    // Reads the card's flag at each call, so QuarterHours must be set before the first minute is
    // drawn.
    const auto minute = [&c, &rng] { return c.QuarterHours ? 15 * RandInt(rng, 0, 3) : RandInt(rng, 0, 59); };

    for (int day = 1; day <= kWeekdays; ++day) {
        const int arrivalHour = RandInt(rng, kEarlyArrivalHour, kLateArrivalHour);
        const int arrivalMinute = minute();
        const int lunchHour = arrivalHour == kEarlyArrivalHour ? RandInt(rng, kEarlyLunchHour, kNoonHour)
                                                              : RandInt(rng, kNoonHour, kLateLunchHour);
        const int lunchMinute = minute();
        const int lunchLength = c.QuarterHours ? 15 * RandInt(rng, kShortestLunchQuarters, kLongestLunchQuarters)
                                            : RandInt(rng, kShortestLunchMinutes, kLongestLunchMinutes);
        int returnHour = lunchHour;
        int returnMinute = lunchMinute + lunchLength;
        // The sum is at most 59 + 75 = 134, so two hours cover every case. Lunch at 12:50 for 75
        // minutes gives 125, a return at 14:05; 12:45 for 30 minutes gives 75, a return at 13:15.
        if (returnMinute > 119) {
            returnHour += 2;
            returnMinute -= 120;
        } else if (returnMinute > 59) {
            returnHour += 1;
            returnMinute -= 60;
        }
        int departureHour = RandInt(rng, kEarlyDepartureHour, kLateDepartureHour);
        const int departureMinute = minute();
        // The leading 0 is a filler that lets the index equal the table's 1-based column.
        const int values[9] = {0,          arrivalHour,    arrivalMinute, lunchHour,       lunchMinute,
                               returnHour, returnMinute,   departureHour, departureMinute};
        for (int col = 1; col <= 8; ++col)
            c.CardTimes(day, col) = values[col];
        // DayTooLong reads the table, so the row has to be stored before the test. One hour off is
        // always enough: the longest day, 7:00 to 17:59 with a 30-minute lunch, is 629 minutes and
        // drops to 569, under the limit.
        if (c.DayTooLong(day)) {
            --departureHour;
            c.CardTimes(day, 7) = departureHour;
        }
    }
    for (int day = 1; day <= kWeekdays; ++day)
        for (int col = 2; col <= 8; col += 2)
            if (c.CardTimes(day, col) > 59)
                fatalEnd(QStringLiteral("The time card drew a minute above 59."));
    // Written only after the departures are final; otherwise a departure moved from 17:20 to 16:20
    // would still read 5:20 on the card.
    for (int day = 1; day <= kWeekdays; ++day)
        for (int punch = 1; punch <= 4; ++punch)
            c.CardTimeTexts(day, punch) = PunchText(c.Hour(day, punch), c.Minute(day, punch));

    c.Month = RandInt(rng, 1, 12);
    c.StartDay = RandInt(rng, kEarliestStartDay, kLatestStartDay);
    for (int day = 1; day <= kWeekdays; ++day)
        c.CardDates[day] = CardDateText(c.Month, c.StartDay + day);
    return c;
}

// Adding 100 to the minute keeps its leading zero: for 13 and 5, the hour gives " 1" and 105 gives
// "05", so the text is " 1:05". Noon stays 12.
Text PunchText(int hour, int minute)
{
    const int clockHour = hour <= 12 ? hour : hour - 12;
    Text text = LastChars(NumberText(clockHour), 2);
    text += ':';
    text += LastChars(NumToStr(minute + 100), 2);
    return text;
}

Text CardDateText(int month, int day)
{
    Text text = LastChars(NumberText(month), 2);
    text += '/';
    text += NumToStr(day);
    return text;
}

// Minutes below ten get a second blank in place of the tens digit, which keeps the cells aligned.
Text CardTotalText(HoursMinutes total)
{
    return NumToStr(total.hours) + "h" + (total.minutes > 9 ? " " : "  ") + NumToStr(total.minutes) + "m";
}

// From 7:45 to 12:10 the later time becomes 11h 70m, and the result is 4h 25m. The parameters are
// copies, so the borrow does not reach the caller's punches.
HoursMinutes TimeBetween(HoursMinutes earlier, HoursMinutes later)
{
    if (later.minutes < earlier.minutes) {
        later.hours -= 1;
        later.minutes += 60;
    }
    return {later.hours - earlier.hours, later.minutes - earlier.minutes};
}

// Two values of 0-59 minutes add up to 118 at most, so a second carry cannot arise.
HoursMinutes AddWithCarry(HoursMinutes a, HoursMinutes b)
{
    HoursMinutes s{a.hours + b.hours, a.minutes + b.minutes};
    if (s.minutes >= 60) {
        s.hours += 1;
        s.minutes -= 60;
    }
    return s;
}

// A sum of 38h 130m carries 2 hours and becomes 40h 10m. It expects minutes of zero or more: the
// division drops the fraction, so -30 would stay negative, and raw differences go through
// NormaliseOnce instead.
HoursMinutes CarryMinutes(HoursMinutes sum)
{
    const int carried = sum.minutes / 60;
    return {sum.hours + carried, sum.minutes - 60 * carried};
}

// After the carry the minutes lie between -59 and 59, so one borrow finishes the job. 10h -75m
// carries -1 to 9h -15m, then borrows to 8h 45m.
HoursMinutes NormaliseOnce(HoursMinutes t)
{
    // -45 carries nothing, -75 carries -1.
    const int carried = (t.minutes < 0 ? -1 : 1) * (std::abs(t.minutes) / 60);
    t.minutes -= 60 * carried;
    t.hours += carried;
    if (t.minutes < 0) {
        t.minutes += 60;
        t.hours -= 1;
    }
    return t;
}

// For the punches 7:45, 12:10, 12:50 and 16:30 the hours give 9 and the minutes 10 - 45 + 30 - 50
// = -55, which normalises to 8h 5m. If firstDay is after lastDay, the result is zero.
HoursMinutes SummedDifferences(const TimeCard& card, int firstDay, int lastDay)
{
    HoursMinutes t;
    for (int d = firstDay; d <= lastDay; ++d) {
        t.hours += card.Hour(d, kLunchOut) - card.Hour(d, kArrival) + card.Hour(d, kDeparture) -
                   card.Hour(d, kLunchReturn);
        t.minutes += card.Minute(d, kLunchOut) - card.Minute(d, kArrival) + card.Minute(d, kDeparture) -
                     card.Minute(d, kLunchReturn);
    }
    return NormaliseOnce(t);
}

// The borrow flags repeat the test inside TimeBetween, so they must change together with it. The
// punches 7:45, 12:10, 12:50 and 16:30 borrow on both sides: 4h 25m and 3h 40m, a sum of 7h 65m
// and a total of 8h 5m. The sum is kept uncarried so that the carry can be shown as a step.
DayWorking WorkDay(const TimeCard& card, int day)
{
    DayWorking w;
    const HoursMinutes arrival = card.PunchTime(day, kArrival), lunchOut = card.PunchTime(day, kLunchOut);
    const HoursMinutes back = card.PunchTime(day, kLunchReturn), departure = card.PunchTime(day, kDeparture);
    w.borrowBefore = lunchOut.minutes < arrival.minutes;
    w.before = TimeBetween(arrival, lunchOut);
    w.borrowAfter = departure.minutes < back.minutes;
    w.after = TimeBetween(back, departure);
    w.sum = {w.before.hours + w.after.hours, w.before.minutes + w.after.minutes};
    w.total = AddWithCarry(w.before, w.after);
    return w;
}

// Adds the day totals, already at 0-59 minutes each, so the minutes reach at most 295 and the
// carry at most 4 hours. The carried count uses the same division as CarryMinutes and has to agree
// with it.
WeekWorking WorkWeek(const TimeCard& card)
{
    WeekWorking w;
    for (int d = 1; d <= kWeekdays; ++d) {
        w.days[d] = WorkDay(card, d).total;
        w.sum.hours += w.days[d].hours;
        w.sum.minutes += w.days[d].minutes;
    }
    w.carried = w.sum.minutes / 60;
    w.total = CarryMinutes(w.sum);
    return w;
}

Text ClockText(const TimeCard& card, int day, int punch)
{
    Text t = card.CardTimeTexts(day, punch);
    while (!t.empty() && t[0] == ' ')
        t.erase(0, 1);
    // The card's text has lost the half of the day, so a lunch punch is judged by its 24-hour
    // value: 11:40 stays AM, 12:10 is PM.
    const bool pm = punch == kDeparture || (punch != kArrival && card.Hour(day, punch) > 11);
    return t + (pm ? "PM" : "AM");
}

Text QuotedTime(int hours, int minutes)
{
    return "\"" + NumToStr(hours) + "h" + kHardSpace + NumToStr(minutes) + "m\"";
}

Text SpokenTotal(int hours, int minutes)
{
    return NumToStr(hours) + kHardSpace + "hours" + kHardSpace + NumToStr(minutes) + kHardSpace + "minutes";
}

// NumberText brings its own leading blank, which fills the width for a single digit and is cut off
// for two: R2(12) is "12". The width is strict, so a longer number loses its leading digits, and
// R2(123) would give "23".
Text R2(int n) { return LastChars(NumberText(n), 2); }
Text R3(int n) { return LastChars(" " + NumberText(n), 3); }
Text R4(int n) { return LastChars("    " + NumberText(n), 4); }
Text R7(int n) { return LastChars("       " + NumberText(n), 7); }

// The day number that selects a row of the card's tables also selects the name, so both lists have
// to keep the same order.
Text ShortDayName(int day) { return lessons::Row(lessons::WeekdayNames, day).shortName; }
Text LongDayName(int day) { return lessons::Row(lessons::WeekdayNames, day).longName; }

}  // namespace corvanta::unit3
