#pragma once
#include "lessons/frame/problem_support.h"

namespace corvanta::unit1 {

// The lesson kit (frame, choice set, draws, exact decimals) is this unit's own vocabulary.
using namespace lessons;

inline constexpr const char* kDividingTitle = "Dividing Decimal Numbers";

// One problem as GenerateProblem leaves it, with the answer that the worked
// solution also states. A point position counts the digits in front of the
// point.
struct DividingProblem {
    Text DivisorDigits;         // 2 or 3 digits
    Text DividendDigits;        // 3 to 5 digits, a multiple of the divisor
    long DivisorValue = 0;      // 10 to 999
    long DividendValue = 0;     // at most 99999
    int DivisorPointPos = 0;
    int DividendPointPos = 0;
    int DivisorPlaces = 0;      // 1 to 3
    int DividendPlaces = 0;
    Text QuotientDigits;        // 2 or 3 digits, none of them "0"
    int QuotientPlaces = 0;
    int AnswerPointPos = 0;     // never negative: the quotient is at least 0.1
    Text AnswerText;            // "1.23", ".226", "11"

    bool operator==(const DividingProblem&) const = default;
};

struct DividingQuestion {
    DividingProblem problem;
    Text NearbyDigits;  // the whole number near the quotient behind choices 3 and 4
    ChoiceSet choices;

    bool operator==(const DividingQuestion&) const = default;
};

class DividingGenerator {
public:
    static constexpr const char* kTitle = kDividingTitle;
    // GenerateProblem alone: the draws of the worked solution.
    DividingProblem generateProblem(Random& rng) const;
    // GenerateProblem then BuildChoices.
    DividingQuestion generate(Random& rng) const;
    // BuildChoices on a given problem, drawing from rng.
    DividingQuestion buildChoices(const DividingProblem& problem, Random& rng) const;
};

// The digits with a point after the first n of them; n at or past the length
// gives the digits unchanged, n = 0 a leading point. n must not be negative.
Text InsertDecimalPoint(const Text& digits, int n);

// The values derived without draws (places, quotient digits, answer) of a
// problem whose digits, values and point positions are set.
void CompleteDividingProblem(DividingProblem& problem);

// Whether a divisor and dividend with these point positions make a problem:
// the dividend has at least the divisor's places, a one-place divisor is not
// paired with a dividend that has no whole digits, and the quotient is at
// least 0.1 so that its text is defined.
bool DividingPointsAccepted(const Text& divisorDigits, const Text& dividendDigits, int divisorPointPos,
                            int dividendPointPos);

}  // namespace corvanta::unit1
