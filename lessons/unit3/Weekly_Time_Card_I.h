#pragma once
#include "lessons/frame/problem_support.h"
#include "lessons/unit3/time_card.h"

namespace corvanta::unit3 {

// The menu lists the lesson by the first title; its window shows the second.
inline constexpr const char* kWeeklyTimeCardIMenuTitle = "Weekly Time Card I";
inline constexpr const char* kWeeklyTimeCardITitle = "Weekly Time Card - Part 1";

struct WeeklyTimeCardIProblem {
    int TimeCardProblemKind = 0;  // 1 the hours of one day, 2 of the week
    TimeCard card;
    int AskedDay = 0;  // kind 1: 1-5

    // The hours and minutes asked for.
    HoursMinutes CorrectTotal() const;
    bool operator==(const WeeklyTimeCardIProblem&) const = default;
};

struct WeeklyTimeCardIQuestion {
    WeeklyTimeCardIProblem problem;
    // gTimeChoices: the four choices as hours and minutes, the right one first.
    Table1<HoursMinutes, 1, 4> TimeChoices;
    lessons::ChoiceSet choices;

    bool operator==(const WeeklyTimeCardIQuestion& o) const
    {
        return problem == o.problem && TimeChoices.cells == o.TimeChoices.cells && choices == o.choices;
    }
};

class WeeklyTimeCardIGenerator {
public:
    static constexpr const char* kTitle = kWeeklyTimeCardIMenuTitle;
    WeeklyTimeCardIProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem (printed before it; printing draws nothing).
    WeeklyTimeCardIQuestion buildChoices(const WeeklyTimeCardIProblem& problem, Random& rng) const;
    WeeklyTimeCardIQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

Text WeeklyTimeCardIProblemText(const WeeklyTimeCardIProblem& p);
// The four choices: the right total, k minutes off it (minuteStep = k or
// -k), and both of them an hour off (hourStep = 1 or -1), each brought back
// to 0-59 minutes.
Table1<HoursMinutes, 1, 4> TimeChoices(HoursMinutes right, int minuteStep, int hourStep);
// "8 hours 5 minutes".
Text TimeChoiceText(HoursMinutes t);

}  // namespace corvanta::unit3
