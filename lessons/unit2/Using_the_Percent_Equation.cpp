/*
 * Ties this lesson to the shared percent problem code: problems are generated under the lesson's
 * own title, and their choices are built with the AmountQuestionOnly fallback.
 */
#include "lessons/unit2/Using_the_Percent_Equation.h"

namespace corvanta::unit2 {

PercentProblem PercentEquationGenerator::generateProblem() const
{
    return GeneratePercentProblem(kPercentEquationTitle);
}

PercentQuestion PercentEquationGenerator::generate() const { return buildChoices(generateProblem()); }

PercentQuestion PercentEquationGenerator::buildChoices(const PercentProblem& problem) const
{
    return BuildPercentQuestion(problem, ExponentFallback::AmountQuestionOnly, kPercentEquationTitle);
}

}  // namespace corvanta::unit2
