#pragma once
#include "lessons/unit5/tax_tables.h"

namespace corvanta::unit5 {

inline constexpr const char* kStateTitle = "State Income Tax";

// The annual state tax: a whole percent of the taxable wages, which are the
// gross pay less the exemptions of the filing status and the dependents.
struct StateProblem {
    int GrossPay = 0;       // whole dollars, 15000 to 39999
    int FilingStatus = 0;   // 0 single, 1 married
    int DependentCount = 0; // 0 to 4
    int TaxRatePercent = 0; // 4 to 9
    ExemptionsTable Exemptions;

    int StatusExemption() const;
    int DependentsExemption() const { return DependentCount * Exemptions.DependentExemption; }
    int TotalExemptions() const { return StatusExemption() + DependentsExemption(); }
    int TaxableWages() const { return GrossPay - TotalExemptions(); }
    // A whole percent of whole dollars is whole cents: exact.
    Money AnnualTax() const { return Money::FromCents(static_cast<std::int64_t>(TaxRatePercent) * TaxableWages()); }
    Text StatusWord() const { return FilingStatus == 0 ? "single" : "married"; }
    bool operator==(const StateProblem&) const = default;
};

struct StateQuestion {
    StateProblem problem;
    ChoiceSet choices;  // kind 2: four amounts and "None of the above"

    bool operator==(const StateQuestion&) const = default;
};

class StateGenerator {
public:
    static constexpr const char* kTitle = kStateTitle;
    StateProblem generateProblem(Random& rng) const;
    // BuildChoices, drawn after GenerateProblem: the money choices within a
    // quarter of the tax on either side.
    ChoiceSet buildChoices(const StateProblem& p, Random& rng) const;
    StateQuestion generate(Random& rng) const;
};

// The problem's lines (rows 7, 8 and 9).
Text StateGrossPayLine(const StateProblem& p);     // "Gross pay: $25,123."
Text StateDependentsLine(const StateProblem& p);   // "Married, 3 dependents."
Text StateRateLine(const StateProblem& p);         // "State income tax rate: 5%."
Text StateRateText(const StateProblem& p);         // "5%" (digit and sign)
// The explanation's texts that carry values.
Text StateStatusExemptionComment(const StateProblem& p);
Text StateStatusExemptionLine(const StateProblem& p);   // "Exemptions = $1200"
Text StateDependentExemptionComment(const StateProblem& p);
Text StateDependentsComment(const StateProblem& p);
Text StateExemptionsSumLine(const StateProblem& p);     // "Exemptions = $1200 + $1800"
Text StateTotalExemptionsLine(const StateProblem& p);   // "Exemptions = $3000"
Text StateTaxableWagesLine(const StateProblem& p);      // "Taxable Wages = $22,123"
Text StateDecimalRateText(const StateProblem& p);       // ".05"
Text StateTaxText(const StateProblem& p);               // "$1,106.15"

}  // namespace corvanta::unit5
