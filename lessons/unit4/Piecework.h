#pragma once
// The lesson "Piecework": pay by the item. Problem generation only; the
// lesson's screens are in Piecework_lesson.
#include "lesson_window/money.h"
#include "lessons/frame/problem_support.h"

#include <array>

namespace corvanta::unit4 {

inline constexpr const char* kPieceworkTitle = "Piecework";

// By job (the rows of PieceworkJobs): the rate per item in quarters of a
// dollar, lowest and highest, and the number of items worked, fewest and most.
struct PieceworkRange {
    int rateLow, rateHigh, countLow, countHigh;
};
inline constexpr std::array<PieceworkRange, 6> PieceworkRanges = {{
    {10, 14, 75, 125},  // windows, $2.50 to $3.50
    {30, 38, 75, 125},  // haircuts, $7.50 to $9.50
    {61, 79, 15, 25},   // portraits, $15.25 to $19.75
    {5, 7, 75, 125},    // chrome plating, $1.25 to $1.75
    {5, 7, 125, 150},   // knives, $1.25 to $1.75
    {45, 79, 75, 95},   // VCR's, $11.25 to $19.75
}};

// One problem as GenerateProblem draws it.
struct PieceworkProblem {
    int Job = 0;           // PieceworkJobs
    int RateQuarters = 0;  // the rate per item in quarters of a dollar
    int Count = 0;         // items worked
    int WorkerRow = 0;     // PieceworkWorkers
    int SurnameRow = 0;

    Money Rate() const { return Money::FromCents(RateQuarters * 25); }
    Money Total() const { return Rate() * Count; }
    Text RateText() const;  // "$8.25"
    Text Does() const;
    Text PastTense() const;
    Text Items() const;
    Text RatePhrase() const;
    Text Name() const;
    Text FullName() const;
    Text Pronoun() const;
    Text Possessive() const;
    Text CapitalPossessive() const;
    bool operator==(const PieceworkProblem&) const = default;
};

struct PieceworkQuestion {
    PieceworkProblem problem;
    lessons::ChoiceSet choices;
    bool operator==(const PieceworkQuestion&) const = default;
};

class PieceworkGenerator {
public:
    static constexpr const char* kTitle = kPieceworkTitle;
    // GenerateProblem alone: the draws of an explanation.
    PieceworkProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    PieceworkQuestion buildChoices(const PieceworkProblem& problem, Random& rng) const;
    // GenerateProblem then BuildChoices: the draws of a question.
    PieceworkQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

// The problem text that PrintProblem word-wraps from row 4.
Text PieceworkProblemText(const PieceworkProblem& p);

// The worked explanation's six comments, in their order.
std::array<Text, 6> PieceworkComments(const PieceworkProblem& p);

// Where the count stands on row 15 (ending at column 33) and where the total
// is centred under the bracket.
int PieceworkCountColumn(const PieceworkProblem& p);
int PieceworkTotalColumn(const PieceworkProblem& p);

}  // namespace corvanta::unit4
