/*
 * Draws a state income tax question, picks its answer choices and words the lines of the problem
 * and its explanation. A problem holds its own small exemptions table, drawn along with the pay,
 * status, dependents and rate. The tax follows from these by subtracting the exemptions from the
 * pay and taking the percent. The text functions derive their amounts from the same problem, so
 * the steps lead to the tax the choices were built on.
 */
#include "lessons/unit5/State_Income_Tax.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit5 {
namespace {

// The draws' ranges, each as its lowest value and how many values follow:
// the yearly gross pay, the dependents, the tax rate in percent, and the
// exemptions in hundreds of dollars (the married one around twice the
// single one).
constexpr int kLowestGrossPay = 15000, kGrossPayValues = 25000;
// The status is drawn as 0 or 1 and the dependents as 0 to 4, so a person without dependents is a
// normal case.
constexpr int kFilingStatuses = 2, kDependentCounts = 5;
// Rates run from 4 to 9 percent. They stay at one digit, and the lesson's animation of the rate
// relies on that.
constexpr int kLowestRatePercent = 4, kRatePercentValues = 6;
constexpr int kLowestSingleHundreds = 10, kSingleHundredsValues = 8;
// The married exemption lies between 400 below and 400 above twice the single one.
constexpr int kMarriedHundredsBelowTwice = 4, kMarriedHundredsValues = 9;
constexpr int kLowestDependentHundreds = 3, kDependentHundredsValues = 7;

// Sets no thousands comma, so 3000 gives "$3000". The lesson measures the total exemptions as
// their digits plus one for the dollar sign and would be off if a comma were added.
Text Dollars(int amount) { return "$" + NumToStr(amount); }
}  // namespace

int StateProblem::StatusExemption() const
{
    // Any status other than 0 counts as married, as in StatusWord.
    return FilingStatus == 0 ? Exemptions.SingleExemption : Exemptions.MarriedExemption;
}

StateProblem StateGenerator::generateProblem(Random& rng) const
{
    StateProblem p;
    p.GrossPay = DrawBelow(rng, kGrossPayValues) + kLowestGrossPay;
    p.FilingStatus = DrawBelow(rng, kFilingStatuses);
    p.DependentCount = DrawBelow(rng, kDependentCounts);
    p.TaxRatePercent = DrawBelow(rng, kRatePercentValues) + kLowestRatePercent;
    // The single exemption comes first because the married one is computed from it: 1200 gives
    // 2000 to 2800. At their highest the exemptions reach 3800 + 4 * 900 = 7400, below the lowest
    // pay of 15000, so the taxable wages stay positive.
    p.Exemptions.SingleExemption = (DrawBelow(rng, kSingleHundredsValues) + kLowestSingleHundreds) * 100;
    p.Exemptions.MarriedExemption =
        2 * p.Exemptions.SingleExemption + (DrawBelow(rng, kMarriedHundredsValues) - kMarriedHundredsBelowTwice) * 100;
    p.Exemptions.DependentExemption = (DrawBelow(rng, kDependentHundredsValues) + kLowestDependentHundreds) * 100;
    return p;
}

ChoiceSet StateGenerator::buildChoices(const StateProblem& p, Random& rng) const
{
    const Money tax = p.AnnualTax();
    return MoneyChoices(rng, tax);
}

StateQuestion StateGenerator::generate(Random& rng) const
{
    StateQuestion q;
    q.problem = generateProblem(rng);
    // The choices depend on the tax, so they can be drawn only once the problem is complete.
    q.choices = buildChoices(q.problem, rng);
    return q;
}

Text StateGrossPayLine(const StateProblem& p) { return "Gross pay: " + FormatWholeDollars(p.GrossPay) + "."; }

Text StateDependentsLine(const StateProblem& p)
{
    return Text(p.FilingStatus == 0 ? "Single, " : "Married, ") + NumToStr(p.DependentCount) + " dependent" +
           PluralS(p.DependentCount) + ".";
}

Text StateRateText(const StateProblem& p) { return NumToStr(p.TaxRatePercent) + "%"; }

Text StateRateLine(const StateProblem& p) { return "State income tax rate: " + StateRateText(p) + "."; }

Text StateStatusExemptionComment(const StateProblem& p)
{
    return "The exemption for a " + p.StatusWord() + " person is " + Dollars(p.StatusExemption()) + ".";
}

Text StateStatusExemptionLine(const StateProblem& p) { return "Exemptions = " + Dollars(p.StatusExemption()); }

Text StateDependentExemptionComment(const StateProblem& p)
{
    return "The exemption for each dependent is " + Dollars(p.Exemptions.DependentExemption) + ".";
}

Text StateDependentsComment(const StateProblem& p)
{
    // The times sign between unbreakable blanks keeps the product on one line.
    const Text times = "\xFF\x8D\xFF";
    const Text n = NumToStr(p.DependentCount);
    const Text each = Dollars(p.Exemptions.DependentExemption);
    // One dependent needs "there is" and a total equal to the single amount. No dependents takes
    // the general wording below, with a product by 0 and a total of $0.
    if (p.DependentCount == 1)
        return "Since there is 1 dependent, the exemption for all dependents is " + each + times + "1, or " + each + ".";
    return "Since there are " + n + " dependent" + PluralS(p.DependentCount) +
           ", the exemption for all dependents is " + each + times + n + ", or " + Dollars(p.DependentsExemption()) +
           ".";
}

Text StateExemptionsSumLine(const StateProblem& p)
{
    // The second term is printed for 0 dependents too, as "+ $0".
    return "Exemptions = " + Dollars(p.StatusExemption()) + " + " + Dollars(p.DependentsExemption());
}

Text StateTotalExemptionsLine(const StateProblem& p) { return "Exemptions = " + Dollars(p.TotalExemptions()); }

Text StateTaxableWagesLine(const StateProblem& p) { return "Taxable Wages = " + FormatWholeDollars(p.TaxableWages()); }

// The divisor 100.0 avoids whole-number division, which would turn every rate into 0.
Text StateDecimalRateText(const StateProblem& p) { return NumToStr(p.TaxRatePercent / 100.0); }

// Taxable wages of $22,123 at 5% make 110615 cents, shown as $1,106.15.
Text StateTaxText(const StateProblem& p) { return FormatDollars(p.AnnualTax()); }

}  // namespace corvanta::unit5
