#pragma once
#include "lessons/unit2/percent_problem.h"

#include "lesson_window/money.h"

namespace corvanta::unit2 {

inline constexpr const char* kPercentProportionsTitle = "Percent Problems Using Proportions";

class PercentProportionsGenerator {
public:
    static constexpr const char* kTitle = kPercentProportionsTitle;
    // GenerateProblem alone: the draws of the worked solution.
    PercentProblem generateProblem(Random& rng) const;
    // GenerateProblem then BuildChoices.
    PercentQuestion generate(Random& rng) const;
    // BuildChoices on a given problem, drawing from rng.
    PercentQuestion buildChoices(const PercentProblem& problem, Random& rng) const;
};

// The dollar text of an amount: "$30.00", "$26.40", "$26.45", "$.50",
// "$1234.50" (no thousands separator, no zero before the point).
Text FormatDollarAmount(Money amount);

}  // namespace corvanta::unit2
