/*
 * Ties the shared percent problem code to this lesson's title and turns exact money amounts into
 * dollar text.
 */
#include "lessons/unit2/Percent_Problems_Using_Proportions.h"

namespace corvanta::unit2 {

PercentProblem PercentProportionsGenerator::generateProblem() const
{
    return GeneratePercentProblem(kPercentProportionsTitle);
}

PercentQuestion PercentProportionsGenerator::generate() const { return buildChoices(generateProblem()); }

PercentQuestion PercentProportionsGenerator::buildChoices(const PercentProblem& problem) const
{
    return BuildPercentQuestion(problem, ExponentFallback::EveryQuestion, kPercentProportionsTitle);
}

Text FormatDollarAmount(Money amount)
{
    // The number text of the exact amount, its cents padded to two places.
    const Text t = amount.text();
    const auto point = t.find('.');
    if (point == Text::npos)
        return "$" + t + ".00";
    // A point two characters from the end means one decimal: "26.4" has it at index 2 of 4 and
    // becomes "$26.40". Two decimals, as in "26.45", pass unchanged.
    if (point == t.size() - 2)
        return "$" + t + "0";
    return "$" + t;
}

}  // namespace corvanta::unit2
