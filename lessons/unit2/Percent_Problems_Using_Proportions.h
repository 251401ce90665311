#pragma once
#include "lessons/unit2/percent_problem.h"

#include "lesson_window/money.h"

namespace corvanta::unit2 {

inline constexpr const char* kPercentProportionsTitle = "Percent Problems Using Proportions";

class PercentProportionsGenerator {
public:
    // GenerateProblem alone: the draws of the worked solution.
    PercentProblem generateProblem() const;
    // GenerateProblem then BuildChoices.
    PercentQuestion generate() const;
    // BuildChoices on a given problem, drawing from the program's generator.
    PercentQuestion buildChoices(const PercentProblem& problem) const;
};

// The dollar text of an amount: "$30.00", "$26.40", "$26.45", "$.50",
// "$1234.50" (no thousands separator, no zero before the point).
Text FormatDollarAmount(Money amount);

}  // namespace corvanta::unit2
