/*
 * Draws a graduated tax problem, works out its tax and supplies the texts that show the working.
 * Rates are kept as integers in tenths of a percent, and dollars times such a rate gives
 * thousandths of a dollar, so each bracket's tax is computed without fractions. The flow runs from
 * taxable wages to the four bracket taxes, their annual sum and the amount per pay period. The
 * choices and the explanation's texts call the same methods, so the figures shown agree with the
 * answer.
 */
#include "lessons/unit5/Graduated_State_Income_Tax.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit5 {
namespace {

// The draws' ranges, each as its lowest value and how many values follow:
// the yearly gross pay and the personal exemptions in dollars, the first
// bracket's rate and the step between brackets in tenths of a percent.
constexpr int kLowestGrossPay = 15000, kGrossPayValues = 25000;
constexpr int kLowestExemptions = 1000, kExemptionsValues = 2500;
constexpr int kLowestFirstRateTenths = 10, kFirstRateTenthsValues = 20;
// With the highest draws, 29 and 19, the top bracket's rate is 29 + 3 * 19 = 86, or 8.6%.
constexpr int kLowestStepTenths = 10, kStepTenthsValues = 10;

}  // namespace

// Width 0 marks the open bracket, which gets what the closed ones leave. The drawn ranges keep a
// generated problem's taxable wages between 11501 and 38999, so that remainder is at least 6501.
// An index outside 0 to 3 makes at() throw.
int GraduatedProblem::BracketWages(int i) const
{
    const int width = kStateTaxBrackets.at(static_cast<std::size_t>(i)).Width;
    return width > 0 ? width : TaxableWages() - kTopBracketFrom;
}

// Dollars times thousandths of a unit: thousandths of a dollar, rounded to
// cents (the closed brackets' products are whole dollars already).
Money GraduatedProblem::BracketTax(int i) const
{
    // For $18889 at a rate of 69 the product is 1303341, which becomes $1303.34.
    const std::int64_t mills =
        static_cast<std::int64_t>(BracketWages(i)) * RateTenths.at(static_cast<std::size_t>(i));
    return Money::FromCents(RoundExact(mills, 3, 2));
}

// Adds amounts already rounded to cents, so the total agrees with the four figures on the
// explanation's sum line.
Money GraduatedProblem::AnnualTax() const
{
    Money sum;
    for (int i = 0; i < 4; ++i)
        sum += BracketTax(i);
    return sum;
}

// Rounds once more, after the division: $1513.34 over 26 periods is 58.2054, giving $58.21.
// PayPeriods must not be 0, the value a default-constructed problem holds.
Money GraduatedProblem::TaxPerPayPeriod() const { return Money::Rounded(AnnualTax().dollars() / PayPeriods); }

GraduatedProblem GraduatedGenerator::generateProblem(Random& rng) const
{
    GraduatedProblem p;
    p.GrossPay = DrawBelow(rng, kGrossPayValues) + kLowestGrossPay;
    p.PersonalExemptions = DrawBelow(rng, kExemptionsValues) + kLowestExemptions;
    p.PayPeriods = DrawPayPeriods(rng);
    const int first = DrawBelow(rng, kFirstRateTenthsValues) + kLowestFirstRateTenths;  // 1.0% to 2.9%
    const int step = DrawBelow(rng, kStepTenthsValues) + kLowestStepTenths;            // 1.0 to 1.9 points
    // A first rate of 24 and a step of 15 give 24, 39, 54 and 69. The step is at least 10, so the
    // rate rises with each bracket.
    for (int i = 0; i < 4; ++i)
        p.RateTenths[static_cast<std::size_t>(i)] = first + i * step;
    return p;
}

ChoiceSet GraduatedGenerator::buildChoices(const GraduatedProblem& p, Random& rng) const
{
    const Money tax = p.TaxPerPayPeriod();
    return MoneyChoices(rng, tax);
}

GraduatedQuestion GraduatedGenerator::generate(Random& rng) const
{
    GraduatedQuestion q;
    q.problem = generateProblem(rng);
    q.choices = buildChoices(q.problem, rng);
    return q;
}

Text GraduatedGrossPayLine(const GraduatedProblem& p)
{
    return "Annual Gross Pay: " + FormatWholeDollars(p.GrossPay) + ".";
}

// Has no thousands separator, unlike the gross pay. The lesson measures this text to know how many
// columns to slide, so the printed line has to be built from it too.
Text GraduatedExemptionsText(const GraduatedProblem& p) { return "$" + NumToStr(p.PersonalExemptions); }

Text GraduatedExemptionsLine(const GraduatedProblem& p)
{
    return "Personal exemptions: " + GraduatedExemptionsText(p) + ".";
}

Text GraduatedPayPeriodsLine(const GraduatedProblem& p) { return NumToStr(p.PayPeriods) + " pay periods."; }

Text RateText(const GraduatedProblem& p, int i)
{
    // The divisor is a double so that the fraction survives: 24 gives 2.4, where integer division
    // would give 2.
    return NumToStr(p.RateTenths.at(static_cast<std::size_t>(i)) / 10.0);
}

Text DecimalRateText(const GraduatedProblem& p, int i)
{
    return NumToStr(p.RateTenths.at(static_cast<std::size_t>(i)) / 1000.0);
}

std::array<Text, 4> StateTaxTableLines(const GraduatedProblem& p)
{
    std::array<Text, 4> lines;
    for (int i = 0; i < 4; ++i)
        lines[static_cast<std::size_t>(i)] = kStateTaxBrackets[static_cast<std::size_t>(i)].Label + RateText(p, i) + "%";
    return lines;
}

Text GraduatedTaxableWagesLine(const GraduatedProblem& p)
{
    return "Taxable Wages = " + FormatWholeDollars(p.TaxableWages());
}

// The dollar limits are written out in these sentences, so they have to change together with
// kStateTaxBrackets. Brackets 1 and 2 share a text because both are $2000 wide.
Text BracketRateComment(const GraduatedProblem& p, int i)
{
    const Text rate = RateText(p, i) + "%.";
    switch (i) {
    case 0: return "The first $1000 of our taxable wages will be taxed at a rate of " + rate;
    case 3: return "Any wages over $5000 will be taxed at a rate of " + rate;
    default: return "The next $2000 of our taxable wages will be taxed at a rate of " + rate;
    }
}

Text TopBracketWagesComment(const GraduatedProblem& p)
{
    return "Since our taxable wages are " + FormatWholeDollars(p.TaxableWages()) + ", if we subtract $5000, we get " +
           FormatWholeDollars(p.BracketWages(3)) + ".";
}

Text TopBracketRateComment(const GraduatedProblem& p)
{
    return "We will be taxed at a rate of " + RateText(p, 3) + "% on this " + FormatWholeDollars(p.BracketWages(3)) +
           ".";
}

Text BracketProductLine(const GraduatedProblem& p, int i)
{
    const Text wages = i == 3 ? FormatWholeDollars(p.BracketWages(3)) : "$" + NumToStr(p.BracketWages(i));
    return "Tax Withheld = " + wages + " " + kTimesSign + " " + DecimalRateText(p, i);
}

// Whole amounts are shown without cents and others with them, as in $78 and $1303.34, so the
// length varies; the lesson uses it to place the next term of the sum.
Text BracketTaxText(const GraduatedProblem& p, int i) { return FormatDollarsNoCents(p.BracketTax(i)); }

Text BracketTaxLine(const GraduatedProblem& p, int i) { return "Tax Withheld = " + BracketTaxText(p, i); }

Text BracketSumLine(const GraduatedProblem& p)
{
    Text line = "Tax Withheld = " + BracketTaxText(p, 0);
    for (int i = 1; i < 4; ++i)
        line += "+" + BracketTaxText(p, i);
    return line;
}

Text AnnualTaxText(const GraduatedProblem& p) { return FormatDollarsNoCents(p.AnnualTax()); }

Text PerPeriodText(const GraduatedProblem& p) { return FormatDollarsNoCents(p.TaxPerPayPeriod()); }

Text PerPeriodLine(const GraduatedProblem& p) { return "Tax Withheld per Pay Period = " + PerPeriodText(p); }

}  // namespace corvanta::unit5
