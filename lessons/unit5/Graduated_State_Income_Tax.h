#pragma once
#include "lessons/unit5/tax_tables.h"

namespace corvanta::unit5 {

inline constexpr const char* kGraduatedTitle = "Graduated State Income Tax";

// The STATE TAX table: four brackets with fixed limits and drawn rates. Each
// label is 20 characters as the table prints it, the rate following; a
// bracket taxes Width dollars, the last one everything above the others.
struct TaxBracket {
    const char* Label;
    int Width;  // 0 for the open top bracket
};
inline constexpr std::array<TaxBracket, 4> kStateTaxBrackets{{
    {"First $1000         ", 1000},
    {"Next  $2000         ", 2000},
    {"Next  $2000         ", 2000},
    {"Over  $5000         ", 0},
}};
// Where the top bracket starts: the three closed brackets together.
inline constexpr int kTopBracketFrom = 5000;
inline constexpr const char* kStateTaxTableTitle = "STATE TAX";
inline constexpr const char* kStateTaxTableHeadings = "Gross Pay           Tax Rate";

// The tax withheld per pay period under graduated rates: each bracket of
// the taxable wages (gross pay less exemptions) at its own rate, the annual
// sum divided among the pay periods.
struct GraduatedProblem {
    int GrossPay = 0;            // whole dollars, 15000 to 39999
    int PersonalExemptions = 0;  // whole dollars, 1000 to 3499
    int PayPeriods = 0;          // 12, 24, 26 or 52
    // Rate1 to Rate4 in tenths of a percent (24 is 2.4%): also the decimal
    // rates in thousandths (.024), so every bracket's tax is exact.
    std::array<int, 4> RateTenths{};

    int TaxableWages() const { return GrossPay - PersonalExemptions; }
    // The dollars bracket i (0 to 3) taxes.
    int BracketWages(int i) const;
    // Bracket i's tax: whole dollars for the closed brackets, the top one
    // rounded to cents.
    Money BracketTax(int i) const;
    Money AnnualTax() const;
    // The annual tax over the pay periods, rounded to cents: the answer.
    Money TaxPerPayPeriod() const;
    bool operator==(const GraduatedProblem&) const = default;
};

struct GraduatedQuestion {
    GraduatedProblem problem;
    ChoiceSet choices;  // kind 2: four amounts and "None of the above"

    bool operator==(const GraduatedQuestion&) const = default;
};

class GraduatedGenerator {
public:
    static constexpr const char* kTitle = kGraduatedTitle;
    // Five draws, no redraws: pay, exemptions, pay periods, first rate, step.
    GraduatedProblem generateProblem(Random& rng) const;
    // The money choices within a quarter of the answer on either side.
    ChoiceSet buildChoices(const GraduatedProblem& p, Random& rng) const;
    GraduatedQuestion generate(Random& rng) const;
};

// The problem's lines (rows 7, 8.1 and 9.1).
Text GraduatedGrossPayLine(const GraduatedProblem& p);     // "Annual Gross Pay: $25,123."
Text GraduatedExemptionsLine(const GraduatedProblem& p);   // "Personal exemptions: $1234."
Text GraduatedPayPeriodsLine(const GraduatedProblem& p);   // "26 pay periods."
// The exemptions' text as the explanation carries it: "$1234".
Text GraduatedExemptionsText(const GraduatedProblem& p);
// The four rows of the STATE TAX table: label and rate ("Next  $2000         3.9%").
std::array<Text, 4> StateTaxTableLines(const GraduatedProblem& p);
// Rate i as a percent ("2.4", "3") and as a decimal (".024", ".03").
Text RateText(const GraduatedProblem& p, int i);
Text DecimalRateText(const GraduatedProblem& p, int i);
// The explanation's texts that carry values.
Text GraduatedTaxableWagesLine(const GraduatedProblem& p);  // "Taxable Wages = $23,889"
Text BracketRateComment(const GraduatedProblem& p, int i);
Text TopBracketWagesComment(const GraduatedProblem& p);
Text TopBracketRateComment(const GraduatedProblem& p);
Text BracketProductLine(const GraduatedProblem& p, int i);  // "Tax Withheld = $2000 x .039"
Text BracketTaxText(const GraduatedProblem& p, int i);      // "$78"
Text BracketTaxLine(const GraduatedProblem& p, int i);      // "Tax Withheld = $78"
// The sum line once all four amounts are on it: "Tax Withheld = $24+$78+$114+$1328.41".
Text BracketSumLine(const GraduatedProblem& p);
Text AnnualTaxText(const GraduatedProblem& p);              // "$1544.41"
Text PerPeriodLine(const GraduatedProblem& p);              // "Tax Withheld per Pay Period = $59.40"
Text PerPeriodText(const GraduatedProblem& p);              // "$59.40"

}  // namespace corvanta::unit5
