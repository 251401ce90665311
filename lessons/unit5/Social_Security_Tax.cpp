#include "lessons/unit5/Social_Security_Tax.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit5 {
namespace {

// The month's gross pay and the earnings to date, in whole dollars: the
// lowest and how many values are drawn from.
constexpr int kLowestMonthlyPay = 1000, kMonthlyPayValues = 1500;
constexpr int kLowestEarningsToDate = 5000, kEarningsToDateValues = 25000;

}  // namespace

// 6.2 cents a dollar: the product is exact in thousandths of a dollar, and
// the money rounding keeps whole cents.
Money SocialSecurityProblem::SocialSecurityTax() const
{
    return Money::FromCents(RoundExact(static_cast<std::int64_t>(MonthlyGrossPay) * 62, 3, 2));
}

SocialSecurityProblem SocialSecurityGenerator::generateProblem(Random& rng) const
{
    SocialSecurityProblem p;
    p.MonthlyGrossPay = DrawBelow(rng, kMonthlyPayValues) + kLowestMonthlyPay;
    p.EarningsToDate = DrawBelow(rng, kEarningsToDateValues) + kLowestEarningsToDate;
    return p;
}

ChoiceSet SocialSecurityGenerator::buildChoices(const SocialSecurityProblem& p, Random& rng) const
{
    const Money tax = p.SocialSecurityTax();
    return MoneyChoices(rng, tax);
}

SocialSecurityQuestion SocialSecurityGenerator::generate(Random& rng) const
{
    SocialSecurityQuestion q;
    q.problem = generateProblem(rng);
    q.choices = buildChoices(q.problem, rng);
    return q;
}

Text SocialSecurityPayLine(const SocialSecurityProblem& p)
{
    return "Monthly Gross Pay: " + FormatDollarsNoCents(Money::FromDollars(p.MonthlyGrossPay)) + ".";
}

Text SocialSecurityEarningsLine(const SocialSecurityProblem& p)
{
    return "Earnings to date: " + FormatDollarsNoCents(Money::FromDollars(p.EarningsToDate)) + ".";
}

Text SocialSecurityEarningsComment(const SocialSecurityProblem& p)
{
    return "Because the earnings to date are " + FormatDollarsNoCents(Money::FromDollars(p.EarningsToDate)) +
           ", which is less than $106,800, we can go ahead and calculate the social security tax withheld.";
}

Text SocialSecurityResultLine(const SocialSecurityProblem& p)
{
    return "Tax Withheld = " + FormatDollarsNoCents(p.SocialSecurityTax());
}

Text SocialSecurityAnswerComment(const SocialSecurityProblem& p)
{
    return "This is our final answer.  The social security tax withheld is " +
           FormatDollarsNoCents(p.SocialSecurityTax()) + ".";
}

}  // namespace corvanta::unit5
