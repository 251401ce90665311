#pragma once
// The Compound Interest lesson's problem: a principal compounded quarterly
// or semiannually for two to five periods, each period's interest rounded to
// the cent before it is added.
#include "lessons/unit7/Simple_Interest.h"

#include <vector>

namespace corvanta::unit7 {

inline constexpr const char* kCompoundInterestTitle = "Compound Interest";

// The compounding periods, numbered 1 to 4 (entry 0 unused): months in one
// period, the period's name, and the words for its length.
inline constexpr std::array<int, 5> kMonthsPerPeriod{0, 1, 3, 6, 12};
inline constexpr std::array<const char*, 5> kPeriodNames{"", "monthly", "quarterly", "semiannually", "yearly"};
inline constexpr std::array<const char*, 5> kPeriodWords{"", "one month", "three months", "six months",
                                                         "twelve months"};

struct CompoundInterestProblem {
    int Period = 0;       // 2 quarterly or 3 semiannually
    int PeriodCount = 0;  // 2 to 5
    int RateTenths = 0;   // 35 to 60
    Money Principal;

    int MonthsPerPeriod() const { return kMonthsPerPeriod.at(static_cast<std::size_t>(Period)); }
    int Months() const { return PeriodCount * MonthsPerPeriod(); }
    // The interest of each period, on the principal grown by the ones before.
    std::vector<Money> PeriodInterests() const;
    // The answer: the principal and every period's interest.
    Money Amount() const;
    bool operator==(const CompoundInterestProblem&) const = default;
};

struct CompoundInterestQuestion {
    CompoundInterestProblem problem;
    ChoiceSet choices;
    bool operator==(const CompoundInterestQuestion&) const = default;
};

class CompoundInterestGenerator {
public:
    static constexpr const char* kTitle = kCompoundInterestTitle;
    // GenerateProblem: the period, the number of periods, the rate, the principal.
    CompoundInterestProblem generateProblem(Random& rng) const;
    // BuildChoices: the amount among four amounts within a quarter of it.
    CompoundInterestQuestion buildChoices(const CompoundInterestProblem& problem, Random& rng) const;
    CompoundInterestQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

}  // namespace corvanta::unit7
