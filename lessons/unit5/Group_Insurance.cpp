/*
 * Draws the three figures of a group insurance question, works out the deduction and words the
 * lines that show them. The generator draws a problem first and then, from the same Random, the
 * answer choices built around its deduction. The text functions read a finished problem and
 * compute their amounts from it on each call, so the question, the worked steps and the answer
 * agree.
 */
#include "lessons/unit5/Group_Insurance.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit5 {
namespace {

// The yearly cost of the plan in dollars and the employer's share in
// percent: the lowest and how many values are drawn from.
constexpr int kLowestAnnualCost = 1000, kAnnualCostValues = 2000;
// 50 to 79 percent from the employer leaves the employee 21 to 50 percent.
constexpr int kLowestEmployerPercent = 50, kEmployerPercentValues = 30;

}  // namespace

Money GroupInsuranceProblem::DeductionPerPeriod() const
{
    // The yearly cost is exact, so rounding happens once, here: $431.90 over 26 periods is
    // 16.6115..., kept as $16.61. PayPeriods must have been drawn, since its initial 0 cannot
    // divide.
    return Money::Rounded(AnnualEmployeeCost().dollars() / PayPeriods);
}

GroupInsuranceProblem GroupInsuranceGenerator::generateProblem(Random& rng) const
{
    GroupInsuranceProblem p;
    RedrawGuard guard(kGroupInsuranceTitle);
    // $2400 with 58% from the employer leaves $1008 and is drawn again; with 60% it leaves $960
    // and stays. The limit also keeps the employee's cost at three digits of dollars, which the
    // lesson's fixed columns count on.
    do {
        guard.nextTry();
        p.AnnualCost = DrawBelow(rng, kAnnualCostValues) + kLowestAnnualCost;
        p.EmployerPercent = DrawBelow(rng, kEmployerPercentValues) + kLowestEmployerPercent;
        p.PayPeriods = DrawPayPeriods(rng);
    } while (p.AnnualEmployeeCost() > Money::FromDollars(kMostAnnualEmployeeCost));
    return p;
}

ChoiceSet GroupInsuranceGenerator::buildChoices(const GroupInsuranceProblem& p, Random& rng) const
{
    const Money deduction = p.DeductionPerPeriod();
    return MoneyChoices(rng, deduction);
}

GroupInsuranceQuestion GroupInsuranceGenerator::generate(Random& rng) const
{
    GroupInsuranceQuestion q;
    q.problem = generateProblem(rng);
    // The choices surround the deduction, so the problem must be complete before they are drawn.
    q.choices = buildChoices(q.problem, rng);
    return q;
}

Text GroupCostLine(const GroupInsuranceProblem& p)
{
    return "Annual cost of insurance: " + FormatDollarsNoCents(Money::FromDollars(p.AnnualCost)) + ".";
}

Text GroupEmployerLine(const GroupInsuranceProblem& p) { return "Employer pays " + NumToStr(p.EmployerPercent) + "%."; }

Text GroupPayPeriodsLine(const GroupInsuranceProblem& p) { return NumToStr(p.PayPeriods) + " pay periods."; }

Text GroupEmployeePercentComment(const GroupInsuranceProblem& p)
{
    const Text e = NumToStr(p.EmployerPercent);
    return "We know that the employer pays " + e + "% of the insurance cost, " +
           "so to find the percent of insurance cost that the employee pays, we subtract " + e + " from 100.";
}

Text GroupPercentQuestionLine(const GroupInsuranceProblem& p)
{
    return "100% - " + NumToStr(p.EmployerPercent) + "% = ?";
}

Text GroupEmployeePercentText(const GroupInsuranceProblem& p) { return NumToStr(p.EmployeePercent()) + "%"; }

Text GroupMultiplyComment(const GroupInsuranceProblem& p)
{
    return "To find the annual employee cost, let's multiply the annual cost by " + GroupEmployeePercentText(p) + ".";
}

// Dividing by 100.0 keeps the fraction: 35 gives .35, where whole-number division would give 0.
Text GroupEmployeeFractionText(const GroupInsuranceProblem& p) { return NumToStr(p.EmployeePercent() / 100.0); }

Text GroupEmployeeCostText(const GroupInsuranceProblem& p) { return FormatDollars(p.AnnualEmployeeCost()); }

Text GroupEmployeeCostComment(const GroupInsuranceProblem& p)
{
    return "So the annual employee cost for group insurance is " + GroupEmployeeCostText(p) + ".";
}

Text GroupDivisionLine(const GroupInsuranceProblem& p)
{
    // The length of the cost sets where "Pay Periods" begins: 12 columns into the line for
    // $431.90.
    return "= " + GroupEmployeeCostText(p) + " " + kDivisionSign + " Pay Periods";
}

Text GroupDeductionText(const GroupInsuranceProblem& p) { return FormatDollarsNoCents(p.DeductionPerPeriod()); }

Text GroupAnswerComment(const GroupInsuranceProblem& p)
{
    return "This is our final answer.  " + GroupDeductionText(p) +
           " will be deducted each pay period for group insurance.";
}

}  // namespace corvanta::unit5
