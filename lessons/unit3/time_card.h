#pragma once
#include "lesson_window/engine_state.h"

// The employee time card of the two weekly time-card lessons: one week,
// Monday to Friday, four punches a day. How a card is drawn from the seeded
// generator, how its times are written, and the arithmetic of hours and
// minutes that its explanation walks through. Pure code: no widget header.

namespace corvanta::unit3 {

// The lesson font's hard space: printed as a blank, never a line break.
inline constexpr char kHardSpace = '\xFF';

// A length of time in whole hours and minutes. A sum may hold 60 minutes or
// more, or a negative number of minutes, until it is normalised.
struct HoursMinutes {
    int hours = 0;
    int minutes = 0;

    int TotalMinutes() const { return hours * 60 + minutes; }
    bool operator==(const HoursMinutes&) const = default;
};

// The four punches of a day, in the order of the card's columns.
enum CardPunch { kArrival = 1, kLunchOut = 2, kLunchReturn = 3, kDeparture = 4 };

// A day's time worked must stay under 9.95 hours: 597 minutes. Compared in
// whole minutes, so that a day of 9 h 57 min is caught (597 / 60 in floating
// point falls just short of 9.95).
inline constexpr int kDayMinutesLimit = 597;

struct TimeCard {
    int EmployeeRow = 0;  // row of TimeCardWorkers, 1-6
    int SurnameRow = 0;   // row of TimeCardSurnames, 1-6
    bool QuarterHours = false;
    // Rows 1-5 Monday to Friday; columns 1-8 the hour and the minute of each
    // punch in turn, hours on the 24-hour clock.
    Table2<int, 1, 5, 1, 8> CardTimes;
    // The punch texts as the card shows them (always five characters).
    Table2<Text, 1, 5, 1, 4> CardTimeTexts;
    Table1<Text, 1, 5> CardDates;
    int Month = 0;
    int StartDay = 0;

    int Hour(int day, int punch) const { return CardTimes(day, 2 * punch - 1); }
    int Minute(int day, int punch) const { return CardTimes(day, 2 * punch); }
    HoursMinutes PunchTime(int day, int punch) const { return {Hour(day, punch), Minute(day, punch)}; }
    // Minutes worked on a day: before lunch plus after lunch.
    int WorkedMinutes(int day) const;
    // A day of 9.95 hours or more gets its departure moved an hour earlier.
    bool DayTooLong(int day) const { return WorkedMinutes(day) >= kDayMinutesLimit; }

    Text FirstName() const;
    Text Pronoun() const;
    Text Possessive() const;
    // First name, a blank and the surname.
    Text FullName() const;

    bool operator==(const TimeCard& o) const;
};

// Draws the employee and a whole card from the program's generator, in the
// fixed order that lets a seed rebuild it. quarterHoursOnly makes every card
// a quarter-hour card (the flag's draw is taken all the same).
TimeCard MakeTimeCard(bool quarterHoursOnly);

// A punch as the card writes it: 12-hour clock without AM or PM, five
// characters (" 7:05", "12:30", " 1:45").
Text PunchText(int hour, int minute);
// A date as the card writes it: " 3/15", "11/4".
Text CardDateText(int month, int day);
// The text of a TOTAL cell: "8h 30m", "8h  5m", "41h 12m".
Text CardTotalText(HoursMinutes total);

// --- Hours and minutes ---

// From an earlier to a later punch of one day, borrowing 60 minutes from
// the later hour when its minutes are fewer.
HoursMinutes TimeBetween(HoursMinutes earlier, HoursMinutes later);
// Two times of 0-59 minutes added, with at most one carry into an hour.
HoursMinutes AddWithCarry(HoursMinutes a, HoursMinutes b);
// Minutes of any size carried into hours: Int(minutes / 60) of them.
HoursMinutes CarryMinutes(HoursMinutes sum);
// A raw sum of differences (minutes of any sign) brought to 0-59 minutes:
// the carry takes the minutes' sign, then one borrow if still negative.
HoursMinutes NormaliseOnce(HoursMinutes raw);
// The hour and minute differences of the days firstDay..lastDay summed raw
// and normalised once (the answer of the time-card lessons).
HoursMinutes SummedDifferences(const TimeCard& card, int firstDay, int lastDay);

// The working of one day as its explanation shows it.
struct DayWorking {
    bool borrowBefore = false;  // lunch-out minutes fewer than arrival minutes
    HoursMinutes before;        // arrival to lunch-out
    bool borrowAfter = false;   // departure minutes fewer than return minutes
    HoursMinutes after;         // return to departure
    HoursMinutes sum;           // before + after, up to 118 minutes
    HoursMinutes total;         // after the carry
};
DayWorking WorkDay(const TimeCard& card, int day);

// The working of the week: the day totals, their raw sum, the hours carried
// and the week's total.
struct WeekWorking {
    Table1<HoursMinutes, 1, 5> days;
    HoursMinutes sum;
    int carried = 0;
    HoursMinutes total;
};
WeekWorking WorkWeek(const TimeCard& card);

// --- Texts of the explanation ---

// "7:05AM", "12:30PM": the punch without leading blanks, arrival AM,
// departure PM, lunch punches PM from noon.
Text ClockText(const TimeCard& card, int day, int punch);
// "12h 5m" between double quotes, a hard space after the h.
Text QuotedTime(int hours, int minutes);
// "4 hours 15 minutes" with hard spaces.
Text SpokenTotal(int hours, int minutes);
// The number text of n (a blank before a value of zero or more) right-aligned
// in 2, 3, 4 or 7 characters: R2(7) " 7", R3(65) " 65", R4(8) "   8".
Text R2(int n);
Text R3(int n);
Text R4(int n);
Text R7(int n);

// The word lists of the time-card lessons.
inline constexpr int kWeekdays = 5;
Text ShortDayName(int day);
Text LongDayName(int day);

}  // namespace corvanta::unit3
