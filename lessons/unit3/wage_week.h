#pragma once
#include "lesson_window/money.h"
#include "lesson_window/engine_state.h"

// What the pay lessons of unit 3 share: the week of Overtime Pay and Total
// Pay, the worker's words and the texts of hours. Pure code.

namespace corvanta::unit3 {

// Hours held in halves, so that 37.5 and 12.5 stay exact.
Text HalfHoursText(int halfHours);

// What the regular week, the overtime hours and the rate of Overtime Pay and
// Total Pay draw, in the same order and ranges.
struct WageWeek {
    int RegularHalfHours = 0;   // 75 (37.5 hours) or 80 (40 hours)
    int OvertimeHalfHours = 0;  // 10 to 30: 5 to 15 hours by halves
    int RateCents = 0;          // 426 to 798, last digit 2, 4, 6 or 8

    Money Rate() const { return Money::FromCents(RateCents); }
    // One and a half times the rate: whole cents, the rate being even.
    Money OvertimeRate() const { return Money::FromCents(RateCents * 3 / 2); }
    // The overtime hours at the overtime rate, rounded to cents.
    Money OvertimePay() const;
    // The regular hours at the rate (whole cents for 37.5 hours too).
    Money StraightTimePay() const;
    Text RegularHoursText() const { return HalfHoursText(RegularHalfHours); }
    Text OvertimeHoursText() const { return HalfHoursText(OvertimeHalfHours); }
    Text TotalHoursText() const { return HalfHoursText(RegularHalfHours + OvertimeHalfHours); }
    bool operator==(const WageWeek&) const = default;
};

// Regular week, overtime hours and rate, drawn in that order; the rate is
// drawn again while its last digit is 0 or odd (the loop is capped).
WageWeek DrawWageWeek(const char* lessonTitle);

// The week and the worker that Overtime Pay and Total Pay ask about, drawn
// in that order.
struct WeekProblem {
    WageWeek week;
    int WorkerRow = 0;  // PayWorkers
    bool operator==(const WeekProblem&) const = default;
};
WeekProblem DrawWeekProblem(const char* lessonTitle);

// The worker's words of PayWorkers: name, pronoun, possessive, capitalised possessive.
struct PayWorkerWords {
    Text name, pronoun, possessive, capitalPossessive;
};
PayWorkerWords PayWorker(int row);

// "1" hard space "1/2".
Text OneAndAHalf();

}  // namespace corvanta::unit3
