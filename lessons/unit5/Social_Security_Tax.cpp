#include "lessons/unit5/Social_Security_Tax.h"

#include "lesson_flow/choice_generation.h"
#include "lesson_window/number_format.h"

namespace corvanta::unit5 {

// Tenths of a cent are exact (6.2 cents a dollar); the money rounding adds
// half a cent and keeps whole cents.
Cents SocialSecurityProblem::SocialSecurityTax() const
{
    const long long tenthsOfCents = static_cast<long long>(MonthlyGrossPay) * 62;
    return (tenthsOfCents + 5) / 10;
}

SocialSecurityProblem SocialSecurityGenerator::generateProblem() const
{
    SocialSecurityProblem p;
    p.MonthlyGrossPay = DrawBelow(1500) + 1000;
    p.EarningsToDate = DrawBelow(25000) + 5000;
    return p;
}

SocialSecurityQuestion SocialSecurityGenerator::generate() const
{
    SocialSecurityQuestion q;
    q.problem = generateProblem();
    const double tax = CentsValue(q.problem.SocialSecurityTax());
    q.choices.ChoiceKind = 2;
    for (int c = 1; c <= 5; ++c)
        q.choices.ChoiceText[c] = NumToStr(tax);
    MakeMoneyChoices(q.choices.ChoiceText, q.choices.CorrectChoice, tax * 0.25);
    return q;
}

Text SocialSecurityPayLine(const SocialSecurityProblem& p)
{
    return "Monthly Gross Pay: " + FormatDollarsNoCents(p.MonthlyGrossPay) + ".";
}

Text SocialSecurityEarningsLine(const SocialSecurityProblem& p)
{
    return "Earnings to date: " + FormatDollarsNoCents(p.EarningsToDate) + ".";
}

Text SocialSecurityEarningsComment(const SocialSecurityProblem& p)
{
    return "Because the earnings to date are " + FormatDollarsNoCents(p.EarningsToDate) +
           ", which is less than $106,800, we can go ahead and calculate the social security tax withheld.";
}

Text SocialSecurityResultLine(const SocialSecurityProblem& p)
{
    return "Tax Withheld = " + FormatDollarsNoCents(CentsValue(p.SocialSecurityTax()));
}

Text SocialSecurityAnswerComment(const SocialSecurityProblem& p)
{
    return "This is our final answer.  The social security tax withheld is " +
           FormatDollarsNoCents(CentsValue(p.SocialSecurityTax())) + ".";
}

}  // namespace corvanta::unit5
