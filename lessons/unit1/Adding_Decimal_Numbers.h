#pragma once
#include "lessons/frame/problem_support.h"

#include <array>

namespace corvanta::unit1 {

// The lesson kit (frame, choice set, draws, exact decimals) is this unit's own vocabulary.
using namespace lessons;

inline constexpr const char* kAddingTitle = "Adding Decimal Numbers";

// One problem as GenerateProblem leaves it. The addends are held exactly in
// hundredths; Addend1 and Addend2 are the same values as numbers.
struct AddingProblem {
    int Whole1 = 0, Whole2 = 0;    // digits before the point: 0 or 1
    int Places1 = 0, Places2 = 0;  // decimal places: 0 to 2
    int Hundredths1 = 0, Hundredths2 = 0;
    double Addend1 = 0, Addend2 = 0;
    Text PaddedText1, PaddedText2;  // the addend plus 10.001 ("13.501" for 3.5)
    // [n][p]: addend n = 1, 2; place p = 1 ones, 2 tenths, 3 hundredths.
    std::array<std::array<Text, 4>, 3> AddDigitText{};
    std::array<std::array<int, 4>, 3> AddDigitValue{};

    int SumHundredths() const { return Hundredths1 + Hundredths2; }
    bool operator==(const AddingProblem&) const = default;
};

struct AddingQuestion {
    AddingProblem problem;
    std::array<double, 5> AddChoiceValue{};  // S, S - 2, S - 1, S + 1, S + 2
    ChoiceSet choices;

    bool operator==(const AddingQuestion&) const = default;
};

class AddingGenerator {
public:
    static constexpr const char* kTitle = kAddingTitle;
    // GenerateProblem alone: the draws of the worked solution.
    AddingProblem generateProblem(Random& rng) const;
    // GenerateProblem then BuildChoices (which draws nothing).
    AddingQuestion generate(Random& rng) const;
    // BuildChoices on a given problem, drawing from rng.
    AddingQuestion buildChoices(const AddingProblem& problem, Random& rng) const;
};

// An addend as the question shows it: "0.35", "3.5", "7".
Text AddendText(int hundredths);
// PrintProblem's line: "Add: 3.5 + 0.27".
Text AddingProblemLine(const AddingProblem& problem);

}  // namespace corvanta::unit1
