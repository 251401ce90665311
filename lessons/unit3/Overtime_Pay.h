/*
 * Describes an overtime-pay problem as a week whose asked-for amount is its overtime pay, with the
 * generator that draws it and its choices.
 */
#pragma once
#include "lesson_window/money.h"
#include "lessons/frame/problem_support.h"
#include "lessons/unit3/wage_week.h"

namespace corvanta::unit3 {

inline constexpr const char* kOvertimePayTitle = "Overtime Pay";

// Adds no field to WeekProblem, so one braced value can build it.
struct OvertimePayProblem : WeekProblem {
    Money Pay() const { return week.OvertimePay(); }
    bool operator==(const OvertimePayProblem&) const = default;
};

struct OvertimePayQuestion {
    OvertimePayProblem problem;
    lessons::ChoiceSet choices;
    bool operator==(const OvertimePayQuestion&) const = default;
};

class OvertimePayGenerator {
public:
    static constexpr const char* kTitle = kOvertimePayTitle;
    OvertimePayProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    OvertimePayQuestion buildChoices(const OvertimePayProblem& problem, Random& rng) const;
    // The argument is evaluated before buildChoices runs, so the problem's draws come before those
    // of the choices.
    OvertimePayQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

Text OvertimePayProblemText(const OvertimePayProblem& p);

}  // namespace corvanta::unit3
