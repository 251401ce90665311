#include "lessons/unit2/Using_the_Percent_Equation.h"

namespace corvanta::unit2 {

PercentProblem PercentEquationGenerator::generateProblem(Random& rng) const
{
    return GeneratePercentProblem(rng, kPercentEquationTitle);
}

PercentQuestion PercentEquationGenerator::generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }

PercentQuestion PercentEquationGenerator::buildChoices(const PercentProblem& problem, Random& rng) const
{
    return BuildPercentQuestion(rng, problem, ExponentFallback::AmountQuestionOnly, kPercentEquationTitle);
}

}  // namespace corvanta::unit2
