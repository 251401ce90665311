#pragma once
// The Simple Interest lesson's problem: the interest on a principal at an
// annual rate for 2 to 11 months. The rate and principal draws, the table of
// months in years and the exact interest serve Compound Interest too.
#include "lessons/frame/problem_support.h"

#include <array>

namespace corvanta::unit7 {

using lessons::ChoiceSet;

inline constexpr const char* kSimpleInterestTitle = "Simple Interest";

// Months written as a decimal number of years rounded to three places, in
// thousandths, for 1 to 12 months (entry 0 unused).
inline constexpr std::array<int, 13> kMonthsInYears{0, 83, 167, 250, 333, 417, 500, 583, 667, 750, 833, 917, 1000};

// A rate of 3.5% to 6.0%, in tenths of a percent: Rnd x 2.5 + 3.5 rounded to
// one decimal (the end values half as likely as the others).
int DrawRateTenths(Random& rng);
// A principal of $200.00 to $500.00.
Money DrawPrincipal(Random& rng);
// principal x rate x (months / 12) rounded to the cent by the program's rule,
// worked exactly (rateTenths in tenths of a percent).
Money InterestFor(Money principal, int rateTenths, int months);

// NumToStr of the rate ("4.5", "4"), of the rate as a decimal (".045",
// ".04") and of the three-place years of a number of months (".417", ".5").
Text RateText(int rateTenths);
Text DecimalRateText(int rateTenths);
Text YearsText(int months);

struct SimpleInterestProblem {
    int RateTenths = 0;  // 35 to 60
    int Months = 0;      // 2 to 11
    Money Principal;

    // The answer, from months / 12.
    Money Interest() const { return InterestFor(Principal, RateTenths, Months); }
    // What the explanation's row of three-place years would multiply out to;
    // a cent off the answer for some problems, so never offered as a choice.
    Money TableInterest() const;
    bool operator==(const SimpleInterestProblem&) const = default;
};

struct SimpleInterestQuestion {
    SimpleInterestProblem problem;
    ChoiceSet choices;
    bool operator==(const SimpleInterestQuestion&) const = default;
};

class SimpleInterestGenerator {
public:
    static constexpr const char* kTitle = kSimpleInterestTitle;
    // GenerateProblem: the rate, the months, the principal.
    SimpleInterestProblem generateProblem(Random& rng) const;
    // BuildChoices: the interest among four amounts within a quarter of it,
    // none of them the table amount (a wrong box showing it is drawn again).
    SimpleInterestQuestion buildChoices(const SimpleInterestProblem& problem, Random& rng) const;
    SimpleInterestQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

}  // namespace corvanta::unit7
