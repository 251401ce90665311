#pragma once
#include "lessons/unit2/percent_problem.h"

namespace corvanta::unit2 {

inline constexpr const char* kPercentEquationTitle = "Using the Percent Equation";

class PercentEquationGenerator {
public:
    static constexpr const char* kTitle = kPercentEquationTitle;
    // GenerateProblem alone: the draws of the worked solution.
    PercentProblem generateProblem(Random& rng) const;
    // GenerateProblem then BuildChoices.
    PercentQuestion generate(Random& rng) const;
    // BuildChoices on a given problem, drawing from rng.
    PercentQuestion buildChoices(const PercentProblem& problem, Random& rng) const;
};

}  // namespace corvanta::unit2
