#pragma once
#include "lessons/unit2/unit2_support.h"

namespace corvanta::unit2 {

inline constexpr const char* kPercentsDecimalsTitle = "Percents and Decimal Numbers";

// One problem as GenerateProblem leaves it. The given number is held exactly:
// DigitValue / 10^DecimalPlaces.
struct PercentsDecimalsProblem {
    int ConversionKind = 0;  // 1 decimal number to percent, 2 percent to decimal number
    int DigitCount = 0;      // 2 to 4
    int DecimalPlaces = 0;   // 0 to 4
    int DigitValue = 0;      // the given number's digits, the last never 0
    Text DigitText;          // DigitValue padded on the left with blanks to 4 characters
    Text SpacedNumber;       // 9 characters: " d d d d" with the point in its blank

    bool operator==(const PercentsDecimalsProblem&) const = default;
};

struct PercentsDecimalsQuestion {
    PercentsDecimalsProblem problem;
    ChoiceSet choices;

    bool operator==(const PercentsDecimalsQuestion&) const = default;
};

class PercentsDecimalsGenerator {
public:
    static constexpr const char* kTitle = kPercentsDecimalsTitle;
    // GenerateProblem alone: the draws of the worked solution.
    PercentsDecimalsProblem generateProblem(Random& rng) const;
    // GenerateProblem then BuildChoices (which draws nothing).
    PercentsDecimalsQuestion generate(Random& rng) const;
    // BuildChoices on a given problem, drawing from rng.
    PercentsDecimalsQuestion buildChoices(const PercentsDecimalsProblem& problem, Random& rng) const;
};

// The text of the given number times 10^power, exact (".45", "4500").
Text ScaledGivenText(const PercentsDecimalsProblem& p, int power);
// The given number as text (".45" for kind 1, "45.6" for the percent 45.6 %).
Text GivenNumberText(const PercentsDecimalsProblem& p);
// The answer: the given number times 100 for kind 1, divided by 100 for kind 2.
Text ConvertedText(const PercentsDecimalsProblem& p);

}  // namespace corvanta::unit2
