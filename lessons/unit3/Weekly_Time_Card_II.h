#pragma once
#include "lesson_window/money.h"
#include "lessons/frame/problem_support.h"
#include "lessons/unit3/time_card.h"

namespace corvanta::unit3 {

inline constexpr const char* kWeeklyTimeCardIIMenuTitle = "Weekly Time Card II";
inline constexpr const char* kWeeklyTimeCardIITitle = "Weekly Time Card - Part 2";

struct WeeklyTimeCardIIProblem {
    TimeCard card;      // always a quarter-hour card
    int RateCents = 0;  // 426 to 648, last digit 2, 4, 6 or 8
    int RegularHours = 0;  // 40 or 37

    Money Rate() const { return Money::FromCents(RateCents); }
    // "$4.26".
    Text RateText() const;
    // The week's hours and minutes, the differences summed and normalised once.
    HoursMinutes WeekTotal() const;
    // Every minute up to the regular week at the rate, every minute beyond at
    // one and a half times it, rounded once.
    Money Pay() const;
    bool operator==(const WeeklyTimeCardIIProblem&) const = default;
};

// The pay as the explanation reaches it, each amount rounded on its own.
struct WeeklyPayWorking {
    bool overtime = false;   // more than the regular week
    int hoursQuarters = 0;   // straight time only: the hours worked, in quarters
    Money straightTime;      // the regular hours (or all hours) at the rate
    int overtimeQuarters = 0;  // OT in quarters of an hour
    Money overtimeRate;      // V
    Money overtimePay;       // P
    Money total;             // T = S + P
};
WeeklyPayWorking WorkPay(const WeeklyTimeCardIIProblem& p, HoursMinutes week);

struct WeeklyTimeCardIIQuestion {
    WeeklyTimeCardIIProblem problem;
    lessons::ChoiceSet choices;
    bool operator==(const WeeklyTimeCardIIQuestion&) const = default;
};

class WeeklyTimeCardIIGenerator {
public:
    static constexpr const char* kTitle = kWeeklyTimeCardIIMenuTitle;
    WeeklyTimeCardIIProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem (printed before it; printing draws nothing).
    WeeklyTimeCardIIQuestion buildChoices(const WeeklyTimeCardIIProblem& problem, Random& rng) const;
    WeeklyTimeCardIIQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

Text WeeklyTimeCardIIProblemText(const WeeklyTimeCardIIProblem& p);
// Hours held in quarters, written with two decimals: 2.50, .25, 40.00.
Text QuarterHoursText(int quarters);

}  // namespace corvanta::unit3
