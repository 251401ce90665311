#pragma once
#include "lesson_window/money.h"
#include "lessons/frame/problem_support.h"
#include "lessons/unit3/wage_week.h"

namespace corvanta::unit3 {

inline constexpr const char* kOvertimePayTitle = "Overtime Pay";

struct OvertimePayProblem {
    WageWeek week;
    int WorkerRow = 0;  // PayWorkers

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
    OvertimePayProblem generateProblem() const;
    OvertimePayQuestion generate() const;
};

Text OvertimePayProblemText(const OvertimePayProblem& p);

}  // namespace corvanta::unit3
