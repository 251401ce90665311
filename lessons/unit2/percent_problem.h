#pragma once
// The percent problem that "Using the Percent Equation" and "Percent Problems
// Using Proportions" both ask: an amount, a base and the percent that joins
// them, one of the three unknown. The values and every answer text are single
// precision, as the lessons compute them.
#include "lessons/unit2/unit2_support.h"

#include <array>

namespace corvanta::unit2 {

struct PercentProblem {
    int ProblemKind = 0;  // 1 find the AMOUNT, 2 the PERCENT, 3 the BASE
    float AmountValue = 0;
    float BaseValue = 0;
    float PercentValue = 0;  // 100 * amount / base: below 100, a multiple of .25
    Text AmountText, BaseText, PercentText;

    bool operator==(const PercentProblem&) const = default;
};

struct PercentQuestion {
    PercentProblem problem;
    // The whole number 1 to 100 drawn to stand in for the right answer; 0
    // when none was drawn.
    int ReplacementValue = 0;
    ChoiceSet choices;

    bool operator==(const PercentQuestion&) const = default;
};

// The names of the three parts, by ProblemKind.
inline const std::array<Text, 4> kSolveForName{"", "AMOUNT", "PERCENT", "BASE"};

// Draws pairs until one gives a percent below 100 with at most two decimals,
// the kind drawn after each pair that passes the two-decimal test.
PercentProblem GeneratePercentProblem(const char* lessonTitle);

// Where the two lessons' wrong answers part: the proportions lesson also
// replaces an exponent-form text in the percent and base questions.
enum class ExponentFallback { AmountQuestionOnly, EveryQuestion };

// BuildChoices: the right value and three wrong ones, then one problem in
// five (about) has a random whole number in place of the right value and
// "None of the above" as its right box. The random number is drawn again
// while it reads like a wrong answer, so no two boxes show the same text.
PercentQuestion BuildPercentQuestion(const PercentProblem& problem, ExponentFallback fallback,
                                     const char* lessonTitle);

// The problem sentence: "What number is 25% of 48?", "12 is what percent of
// 48?", "25% of what number is 12?".
Text PercentQuestionText(const PercentProblem& p);

}  // namespace corvanta::unit2
