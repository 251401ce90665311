#pragma once
#include "lessons/unit5/tax_tables.h"

namespace corvanta::unit5 {

inline constexpr const char* kGroupInsuranceTitle = "Group Insurance";

// The most an employee pays a year for the plan: a dearer share is drawn again.
inline constexpr int kMostAnnualEmployeeCost = 999;

// The deduction per pay period for group insurance: the employer pays a
// percent of the annual cost, the employee the rest, shared among the pay
// periods.
struct GroupInsuranceProblem {
    int AnnualCost = 0;       // whole dollars, 1000 to 2999
    int EmployerPercent = 0;  // 50 to 79
    int PayPeriods = 0;       // 12, 24, 26 or 52

    int EmployeePercent() const { return 100 - EmployerPercent; }
    // A whole percent of whole dollars: exact cents.
    Money AnnualEmployeeCost() const
    {
        return Money::FromCents(static_cast<std::int64_t>(AnnualCost) * EmployeePercent());
    }
    // The annual employee cost over the pay periods, rounded to cents: the answer.
    Money DeductionPerPeriod() const;
    bool operator==(const GroupInsuranceProblem&) const = default;
};

struct GroupInsuranceQuestion {
    GroupInsuranceProblem problem;
    ChoiceSet choices;  // kind 2: four amounts and "None of the above"

    bool operator==(const GroupInsuranceQuestion&) const = default;
};

class GroupInsuranceGenerator {
public:
    static constexpr const char* kTitle = kGroupInsuranceTitle;
    // Cost, employer percent and pay periods, all drawn again while the
    // employee's share is above $999 a year.
    GroupInsuranceProblem generateProblem(Random& rng) const;
    // The money choices within a quarter of the answer on either side.
    ChoiceSet buildChoices(const GroupInsuranceProblem& p, Random& rng) const;
    GroupInsuranceQuestion generate(Random& rng) const;
};

// The problem's lines (rows 7 to 9).
Text GroupCostLine(const GroupInsuranceProblem& p);        // "Annual cost of insurance: $1234."
Text GroupEmployerLine(const GroupInsuranceProblem& p);    // "Employer pays 65%."
Text GroupPayPeriodsLine(const GroupInsuranceProblem& p);  // "26 pay periods."
// The explanation's texts that carry values.
Text GroupEmployeePercentComment(const GroupInsuranceProblem& p);
Text GroupPercentQuestionLine(const GroupInsuranceProblem& p);  // "100% - 65% = ?"
Text GroupEmployeePercentText(const GroupInsuranceProblem& p);  // "35%"
Text GroupMultiplyComment(const GroupInsuranceProblem& p);
Text GroupEmployeeFractionText(const GroupInsuranceProblem& p);  // ".35", ".5"
Text GroupEmployeeCostText(const GroupInsuranceProblem& p);      // "$431.90"
Text GroupEmployeeCostComment(const GroupInsuranceProblem& p);
Text GroupDivisionLine(const GroupInsuranceProblem& p);          // "= $431.90 / Pay Periods" (division sign)
Text GroupDeductionText(const GroupInsuranceProblem& p);         // "$16.61", "$24"
Text GroupAnswerComment(const GroupInsuranceProblem& p);

}  // namespace corvanta::unit5
