/*
 * Draws commission problems and builds their texts. The generator fixes the amounts first, then
 * the names, and buildChoices goes on with the same random stream, so the order of draws decides
 * which question a given stream yields. Amounts stay in whole cents and rates in quarters of a
 * percent, with no floating point here. The problem text, the comments and the print column are
 * all derived from the finished problem.
 */
#include "lessons/unit4/Commission.h"

#include "lesson_window/number_format.h"
#include "lessons/unit4/unit4_support.h"

namespace corvanta::unit4 {

using lessons::Row;

// A quarter of a percent is 250000 millionths of a percent, so 21 quarters make 5250000, or 5.25.
// As a plain fraction the same quarter is 2500 millionths, and 21 of them make 52500, or 0.0525.
Text CommissionProblem::RateText() const { return lessons::MicrosText(RateQuarters * 250000); }
Text CommissionProblem::RateDecimal() const { return lessons::MicrosGeneralText(RateQuarters * 2500); }
Text CommissionProblem::SalesText() const { return FormatDollarsNoCents(Sales); }
Text CommissionProblem::Name() const { return Row(lessons::CommissionWorkers, WorkerRow).name; }
Text CommissionProblem::FullName() const { return Name() + " " + Row(lessons::CommissionSurnames, SurnameRow); }
Text CommissionProblem::Pronoun() const { return Row(lessons::CommissionWorkers, WorkerRow).pronoun; }
Text CommissionProblem::Possessive() const { return Row(lessons::CommissionWorkers, WorkerRow).possessive; }
Text CommissionProblem::CapitalPronoun() const { return Row(lessons::CommissionWorkers, WorkerRow).capitalPronoun; }
Text CommissionProblem::Product() const { return Row(lessons::CommissionProducts, ProductRow); }

CommissionProblem CommissionGenerator::generateProblem(Random& rng) const
{
    CommissionProblem p;
    p.Kind = RandInt(rng, 1, 2);
    p.RateQuarters = RandInt(rng, kRateQuartersLow, kRateQuartersHigh);
    // A draw of 65 gives $6500, or 650000 cents; at 21 quarters the commission is 650000 x 21 /
    // 400 = 34125 cents. A hundred dollars is 10000 cents, a multiple of 400, so the division
    // drops nothing.
    p.Sales = Money::FromDollars(RandInt(rng, kSalesHundredsLow, kSalesHundredsHigh) * 100);
    // rate% of sales: quarters / 400 of the sales, whole cents for whole hundreds.
    p.Commission = Money::FromCents(p.Sales.cents() * p.RateQuarters / 400);
    p.Answer = p.Commission;
    if (p.Kind == 2) {
        // The nearest multiple of the step, halves upwards.
        const std::int64_t step = kMinimumStepDollars * 100;
        // A commission of 34125 cents gives (34125 + 1250) / 2500 = 14 steps, a minimum of $350,
        // which becomes the answer. One of $360 also rounds to $350, but there the commission
        // stays the answer. The two never differ by more than $12.50.
        p.Salary = Money::FromCents((p.Commission.cents() + step / 2) / step * step);
        if (p.Commission < p.Salary)
            p.Answer = p.Salary;
    }
    // Row looks up the word tables with these numbers, so each table needs rows 1 to 6.
    p.WorkerRow = RandInt(rng, 1, 6);
    p.SurnameRow = RandInt(rng, 1, 6);
    p.ProductRow = RandInt(rng, 1, 6);
    return p;
}

CommissionQuestion CommissionGenerator::buildChoices(const CommissionProblem& problem, Random& rng) const
{
    CommissionQuestion q;
    q.problem = problem;
    q.choices = lessons::DollarRunChoices(rng, q.problem.Answer, FormatDollarsNoCents);
    return q;
}

Text CommissionProblemText(const CommissionProblem& p)
{
    if (p.Kind == 1)
        return p.FullName() + " sells " + p.Product() + ".  " + p.CapitalPronoun() +
               " receives a straight commission of " + p.RateText() + "% of sales.  " + "If " + p.Name() +
               " has sales of " + p.SalesText() + " during the week, " + "what is " + p.Possessive() +
               " commission?";
    return p.FullName() + " is guaranteed a minimum of " + FormatDollarsNoCents(p.Salary) + " a week " + "or " +
           p.RateText() + "% of " + p.Possessive() + " total sales, " + "whichever is greater.  If " + p.Pronoun() +
           " has total sales of " + p.SalesText() + " during the week, " + "what is " + p.Possessive() +
           " gross pay?";
}

// The lesson picks these comments by position, so adding, removing or moving one means changing
// the indexes in StraightCommission or MinimumOrCommission as well.
std::vector<Text> CommissionComments(const CommissionProblem& p)
{
    const Text name = p.FullName();
    const Text substitute = "Let's substitute " + name + "'s total sales and commission rate into the formula.";
    const Text multiply = "Let's multiply to calculate " + name + "'s commission.";
    const Text formula = "Let's use the formula for commission.";
    if (p.Kind == 1)
        return {"We want to find " + name + "'s commission.", formula,
                "Let's bring this formula down so we can work with it.", substitute, multiply,
                name + "'s commission was " + FormatDollarsNoCents(p.Commission) + "."};
    const Text greater = name + "'s gross pay is the greater of " + p.Possessive();
    return {greater + " weekly salary or " + p.Possessive() + " commission.",
            name + "'s weekly salary is " + FormatDollars(p.Salary) + ".",
            "Now let's calculate " + name + "'s commission.",
            formula,
            substitute,
            multiply,
            name + "'s commission is " + FormatDollars(p.Commission) + ".",
            greater + " salary or " + p.Possessive() + " commission.",
            name + "'s gross pay is " + FormatDollars(p.Answer) + "."};
}

int CommissionColumn(const CommissionProblem& p)
{
    // Centres the amount in the 21 columns from column 15: 7 characters give (21 - 7) / 2 + 15 =
    // 22. The cast keeps the subtraction signed.
    return (21 - static_cast<int>(FormatDollarsNoCents(p.Commission).size())) / 2 + 15;
}

}  // namespace corvanta::unit4
