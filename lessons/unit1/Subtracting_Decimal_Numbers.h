#pragma once
#include "lessons/frame/problem_support.h"

#include <array>

namespace corvanta::unit1 {

// The lesson kit (frame, choice set, draws, exact decimals) is this unit's own vocabulary.
using namespace lessons;

inline constexpr const char* kSubtractingTitle = "Subtracting Decimal Numbers";

// One problem as GenerateProblem leaves it, with the answer that the worked
// solution also states. A number with n digits and point position p has p - 1
// digits before its point.
struct SubtractingProblem {
    int DigitCount = 0;  // 2 or 3
    Text MinuendDigits, SubtrahendDigits;
    int MinuendPointPos = 0, SubtrahendPointPos = 0;
    int PointShift = 0;         // MinuendPointPos - SubtrahendPointPos: 0 or 1
    Text PaddedMinuend;         // MinuendDigits and PointShift zeros
    Text DifferenceDigits;      // the answer's digits
    int AnswerPlaces = 0;       // d: decimal places of the answer
    Text AnswerText;            // ".32", "5.83"

    bool operator==(const SubtractingProblem&) const = default;
};

struct SubtractingQuestion {
    SubtractingProblem problem;
    Text NearbyDigits;  // the whole number near the difference behind entries 3 and 4
    ChoiceSet choices;

    bool operator==(const SubtractingQuestion&) const = default;
};

class SubtractingGenerator {
public:
    static constexpr const char* kTitle = kSubtractingTitle;
    // GenerateProblem alone: the draws of the worked solution.
    SubtractingProblem generateProblem(Random& rng) const;
    // GenerateProblem then BuildChoices.
    SubtractingQuestion generate(Random& rng) const;
    // BuildChoices on a given problem, drawing from rng.
    SubtractingQuestion buildChoices(const SubtractingProblem& problem, Random& rng) const;
};

// The answer values of a problem whose digits and point positions are set.
void CompleteSubtractingProblem(SubtractingProblem& problem);

}  // namespace corvanta::unit1
