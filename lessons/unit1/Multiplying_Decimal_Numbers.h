#pragma once
#include "lessons/frame/problem_support.h"

namespace corvanta::unit1 {

// The lesson kit (frame, choice set, draws, exact decimals) is this unit's own vocabulary.
using namespace lessons;

inline constexpr const char* kMultiplyingTitle = "Multiplying Decimal Numbers";

// One problem as GenerateProblem leaves it, with the product that the worked
// solution also states.
struct MultiplyingProblem {
    Text Factor1Digits;     // 3 digits, the first never "0"
    int Factor1Places = 0;  // 1 or 2
    Text Factor2Digits;     // 2 digits, the first never "0"
    int Factor2Places = 0;  // 0 or 1
    int TotalPlaces = 0;    // Factor1Places + Factor2Places
    Text ProductDigits;     // the whole-number product of the digit strings
    Text AnswerText;        // the product with its point, trailing zeros kept: "16.520"

    bool operator==(const MultiplyingProblem&) const = default;
};

struct MultiplyingQuestion {
    MultiplyingProblem problem;
    ChoiceSet choices;  // entry 5 is never shown: it replaces entry 1 when "None of the above" is right

    bool operator==(const MultiplyingQuestion&) const = default;
};

class MultiplyingGenerator {
public:
    static constexpr const char* kTitle = kMultiplyingTitle;
    // GenerateProblem alone: the draws of the worked solution.
    MultiplyingProblem generateProblem(Random& rng) const;
    // GenerateProblem then BuildChoices.
    MultiplyingQuestion generate(Random& rng) const;
    // BuildChoices on a given problem, drawing from rng.
    MultiplyingQuestion buildChoices(const MultiplyingProblem& problem, Random& rng) const;
};

// The digits rebuilt for display: each character preceded by gap blanks, or by
// the point when it is the places-th from the right ("472", 1, 1 gives " 4 7.2").
Text SpaceDigits(const Text& digits, int places, int gap);

}  // namespace corvanta::unit1
