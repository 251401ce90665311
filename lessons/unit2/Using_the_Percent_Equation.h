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
};

}  // namespace corvanta::unit2
