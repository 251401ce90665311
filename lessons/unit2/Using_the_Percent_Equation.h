#pragma once
#include "lessons/unit2/percent_problem.h"

namespace corvanta::unit2 {

inline constexpr const char* kPercentEquationTitle = "Using the Percent Equation";

class PercentEquationGenerator {
public:
    // GenerateProblem alone: the draws of the worked solution.
    PercentProblem generateProblem() const;
    // GenerateProblem then BuildChoices.
    PercentQuestion generate() const;
    // BuildChoices on a given problem, drawing from the program's generator.
    PercentQuestion buildChoices(const PercentProblem& problem) const;
};

}  // namespace corvanta::unit2
