#pragma once
#include "lessons/frame/problem_support.h"

#include <array>
#include <vector>

namespace corvanta::unit1 {

// The lesson kit (frame, choice set, draws, exact decimals) is this unit's own vocabulary.
using namespace lessons;

inline constexpr const char* kPlaceValueTitle = "Place Value: Naming Numbers";

// The names of places 1 to 7, thousands to thousandths; entry 0 stays empty.
// Place p has the value 10 to the power (4 - p).
extern const std::array<Text, 8> kPlaceNames;

// One problem as GenerateProblem leaves it: what the question, the worked
// solution and the concept screens read.
struct PlaceValueProblem {
    std::array<int, 8> PlaceDigit{};  // entries 1 to 7; 0 outside the number
    int WholeDigits = 0;               // 2 to 4
    int DecimalDigits = 0;             // 1 to 3
    Text NumberText;                   // "6315.724": no blank, no trailing zero
    int ProblemKind = 0;               // 1 the digit is asked, 2 the place is asked
    int AskedPlace = 0;
    Text TraceDirection;               // "down" for kind 1, "up" for kind 2

    int LeadingPlace() const { return 5 - WholeDigits; }
    int LastPlace() const { return 4 + DecimalDigits; }
    bool operator==(const PlaceValueProblem&) const = default;
};

struct PlaceValueQuestion {
    PlaceValueProblem problem;
    std::vector<int> Picks;  // entries 1 to 5: the places behind the five choices
    ChoiceSet choices;

    bool operator==(const PlaceValueQuestion&) const = default;
};

// The lesson's problems from the generator given (the lesson passes the
// program's, which the lesson-mode setup has seeded); no state is kept
// between problems.
class PlaceValueGenerator {
public:
    static constexpr const char* kTitle = kPlaceValueTitle;
    // GenerateProblem alone: the draws of the worked solution.
    PlaceValueProblem generateProblem(Random& rng) const;
    // GenerateProblem then BuildChoices: the draws of a question, before the
    // answer step's shuffle.
    PlaceValueQuestion generate(Random& rng) const;
    // BuildChoices on a given problem, drawing from rng.
    PlaceValueQuestion buildChoices(const PlaceValueProblem& problem, Random& rng) const;
};

// The question line that PrintProblem word-wraps at row 4.
Text PlaceValueQuestionText(const PlaceValueProblem& problem);

}  // namespace corvanta::unit1
