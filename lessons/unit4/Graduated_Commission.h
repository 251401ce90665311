#pragma once
#include "lesson_window/money.h"
#include "lessons/frame/problem_support.h"

#include <array>

namespace corvanta::unit4 {

inline constexpr const char* kGraduatedCommissionTitle = "Graduated Commission";

// The three commission schedules, by schedule and level: the rate of each
// level in percent, and the sales of each level in dollars (the first and the
// next block; for level 3 the threshold above which the third rate applies,
// the sum of the two blocks).
inline constexpr int GradCommissionRates[3][3] = {{4, 6, 8}, {5, 7, 9}, {6, 8, 10}};
inline constexpr int GradCommissionLevels[3][3] = {{1000, 2000, 3000}, {2000, 2000, 4000}, {3000, 5000, 8000}};
// The week's sales of each schedule, drawn in tens of dollars: always above
// the threshold.
inline constexpr int GradCommissionSalesDraw[3][2] = {{400, 550}, {500, 650}, {900, 975}};

// One problem as GenerateProblem draws it.
struct GraduatedCommissionProblem {
    int Schedule = 0;  // 1 to 3
    Money Sales;       // whole dollars, a multiple of 10
    Money Total;       // the three level commissions added
    int WorkerRow = 0; // GradCommissionWorkers
    int SurnameRow = 0;
    int ProductRow = 0;

    int Rate(int level) const;   // percent
    Money Block(int level) const; // the first and the next block; level 3 the threshold
    // The sales of a level: the two blocks, then the sales above the threshold.
    Money LevelSales(int level) const;
    Money LevelCommission(int level) const;
    Text SalesText() const;
    Text Name() const;
    Text FullName() const;
    Text Pronoun() const;
    Text Possessive() const;
    Text CapitalPronoun() const;
    Text CapitalPossessive() const;
    Text Product() const;
    bool operator==(const GraduatedCommissionProblem&) const = default;
};

struct GraduatedCommissionQuestion {
    GraduatedCommissionProblem problem;
    lessons::ChoiceSet choices;
    bool operator==(const GraduatedCommissionQuestion&) const = default;
};

class GraduatedCommissionGenerator {
public:
    static constexpr const char* kTitle = kGraduatedCommissionTitle;
    // GenerateProblem alone: the draws of an explanation.
    GraduatedCommissionProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    GraduatedCommissionQuestion buildChoices(const GraduatedCommissionProblem& problem, Random& rng) const;
    // GenerateProblem then BuildChoices: the draws of a question.
    GraduatedCommissionQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

// The problem text that PrintProblem word-wraps from row 4.
Text GraduatedCommissionProblemText(const GraduatedCommissionProblem& p);

// The worked explanation's comments before the levels (8), the two of each
// level (level 1 to 3), and the two at the end. "\xFF" is the hard space.
struct GraduatedCommissionComments {
    std::array<Text, 8> opening;
    std::array<std::array<Text, 2>, 3> level;
    std::array<Text, 2> closing;
};
GraduatedCommissionComments GraduatedCommissionExplanation(const GraduatedCommissionProblem& p);

// The table's texts of one level row: "First $1000:", "Next  $2000:",
// "Over  $3000:" at column 2 and the rate "4%" at column 14.
Text GraduatedLevelLabel(const GraduatedCommissionProblem& p, int level);
Text GraduatedRateText(const GraduatedCommissionProblem& p, int level);

}  // namespace corvanta::unit4
