#pragma once
#include "lesson_window/money.h"
#include "lessons/frame/problem_support.h"

#include <vector>

namespace corvanta::unit4 {

inline constexpr const char* kCommissionTitle = "Commission";

// The draws: the rate in quarters of a percent (5% to 8.75%), the week's
// sales in hundreds of dollars ($4000 to $8000); a guaranteed minimum is the
// commission rounded to a multiple of this many dollars.
inline constexpr int kRateQuartersLow = 20, kRateQuartersHigh = 35;
inline constexpr int kSalesHundredsLow = 40, kSalesHundredsHigh = 80;
inline constexpr int kMinimumStepDollars = 25;

// One problem as GenerateProblem draws it.
struct CommissionProblem {
    int Kind = 0;          // 1 straight commission, 2 a minimum or commission, whichever is greater
    int RateQuarters = 0;  // the rate in quarters of a percent
    Money Sales;
    Money Commission;      // rate x sales, whole cents
    Money Salary;          // kind 2: the guaranteed weekly minimum
    Money Answer;
    int WorkerRow = 0;     // CommissionWorkers
    int SurnameRow = 0;
    int ProductRow = 0;    // drawn for both kinds; kind 2 does not name it

    Text RateText() const;      // "5.25" (percent)
    Text RateDecimal() const;   // "0.0525"
    Text SalesText() const;     // "$6500"
    Text Name() const;
    Text FullName() const;
    Text Pronoun() const;
    Text Possessive() const;
    Text CapitalPronoun() const;
    Text Product() const;
    bool operator==(const CommissionProblem&) const = default;
};

struct CommissionQuestion {
    CommissionProblem problem;
    lessons::ChoiceSet choices;
    bool operator==(const CommissionQuestion&) const = default;
};

class CommissionGenerator {
public:
    static constexpr const char* kTitle = kCommissionTitle;
    // GenerateProblem alone: the draws of an explanation.
    CommissionProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    CommissionQuestion buildChoices(const CommissionProblem& problem, Random& rng) const;
    // GenerateProblem then BuildChoices: the draws of a question.
    CommissionQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

// The problem text that PrintProblem word-wraps from row 4.
Text CommissionProblemText(const CommissionProblem& p);

// The wiper-box comments of the worked explanation, in their order (kind 1
// has 6, kind 2 has 9).
std::vector<Text> CommissionComments(const CommissionProblem& p);

// Where the commission is printed under the bracket of a straight commission.
int CommissionColumn(const CommissionProblem& p);

}  // namespace corvanta::unit4
