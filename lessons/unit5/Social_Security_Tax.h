#pragma once
#include "lessons/unit5/tax_tables.h"

namespace corvanta::unit5 {

inline constexpr const char* kSocialSecurityTitle = "Social Security Tax";

// The tax is 6.20% of the month's pay; the year's earnings so far stay far
// below the $106,800 wage base, so the whole pay is taxed.
struct SocialSecurityProblem {
    int MonthlyGrossPay = 0;  // whole dollars, 1000 to 2499
    int EarningsToDate = 0;   // whole dollars, 5000 to 29999

    // 6.2% of the pay rounded to cents.
    Money SocialSecurityTax() const;
    bool operator==(const SocialSecurityProblem&) const = default;
};

struct SocialSecurityQuestion {
    SocialSecurityProblem problem;
    ChoiceSet choices;  // kind 2: four amounts and "None of the above"

    bool operator==(const SocialSecurityQuestion&) const = default;
};

class SocialSecurityGenerator {
public:
    static constexpr const char* kTitle = kSocialSecurityTitle;
    SocialSecurityProblem generateProblem(Random& rng) const;
    // BuildChoices, drawn after GenerateProblem: the money choices within a
    // quarter of the tax on either side.
    ChoiceSet buildChoices(const SocialSecurityProblem& p, Random& rng) const;
    SocialSecurityQuestion generate(Random& rng) const;
};

// The two given amounts as the problem prints them.
Text SocialSecurityPayLine(const SocialSecurityProblem& p);       // "Monthly Gross Pay: $1500."
Text SocialSecurityEarningsLine(const SocialSecurityProblem& p);  // "Earnings to date: $12,345."
// The explanation's texts that carry values.
Text SocialSecurityEarningsComment(const SocialSecurityProblem& p);
Text SocialSecurityResultLine(const SocialSecurityProblem& p);    // "Tax Withheld = $93"
Text SocialSecurityAnswerComment(const SocialSecurityProblem& p);

}  // namespace corvanta::unit5
