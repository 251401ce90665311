#pragma once
#include "lesson_window/money.h"
#include "lessons/frame/problem_support.h"
#include "lessons/unit3/wage_week.h"

namespace corvanta::unit3 {

inline constexpr const char* kTotalPayTitle = "Total Pay";

struct TotalPayProblem : WeekProblem {

    // The straight-time pay of the regular week plus the overtime pay, each
    // rounded to cents on its own, as the explanation adds them.
    Money Pay() const { return week.StraightTimePay() + week.OvertimePay(); }
    bool operator==(const TotalPayProblem&) const = default;
};

struct TotalPayQuestion {
    TotalPayProblem problem;
    lessons::ChoiceSet choices;
    bool operator==(const TotalPayQuestion&) const = default;
};

class TotalPayGenerator {
public:
    static constexpr const char* kTitle = kTotalPayTitle;
    TotalPayProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    TotalPayQuestion buildChoices(const TotalPayProblem& problem, Random& rng) const;
    TotalPayQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

Text TotalPayProblemText(const TotalPayProblem& p);

}  // namespace corvanta::unit3
