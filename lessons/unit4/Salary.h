#pragma once
#include "lesson_window/money.h"
#include "lessons/frame/problem_support.h"

#include <array>

namespace corvanta::unit4 {

inline constexpr const char* kSalaryTitle = "Salary";

// The pay periods of a year, parallel to PayPeriodNames.
inline constexpr std::array<int, 4> PeriodsPerYear = {52, 26, 24, 12};

// The draw of the given amount (in tens of dollars): a salary per pay period
// by the period (kind 1), or one annual salary range (kind 2). The per-period
// ranges keep the annual salary near $15,000 to $40,000.
struct DrawRange {
    int low;
    int high;
};
inline constexpr std::array<DrawRange, 4> PeriodSalaryDraws = {{{28, 77}, {57, 154}, {63, 167}, {125, 334}}};
inline constexpr DrawRange AnnualSalaryDraw = {1500, 4000};

// One problem as GenerateProblem draws it.
struct SalaryProblem {
    int Kind = 0;       // 1 the annual salary is asked, 2 the salary per pay period
    int Period = 0;     // 1 weekly to 4 monthly
    int WorkerRow = 0;  // SalaryWorkers
    int JobRow = 0;     // SalaryMaleJobs or SalaryFemaleJobs by the worker's pronoun
    Money Given;        // whole dollars, a multiple of 10
    Money Answer;       // kind 1 whole dollars; kind 2 rounded to cents

    int Periods() const;
    Text PeriodName() const;      // "weekly"
    Text PeriodsText() const;     // "52"
    Text GivenText() const;       // "$280", "$15,000"
    Text AnswerText() const;      // "$14,560", "$288.46", "$625"
    Text Name() const;
    Text Pronoun() const;
    Text Possessive() const;
    Text CapitalPossessive() const;
    Text Job() const;
    bool operator==(const SalaryProblem&) const = default;
};

struct SalaryQuestion {
    SalaryProblem problem;
    lessons::ChoiceSet choices;
    bool operator==(const SalaryQuestion&) const = default;
};

class SalaryGenerator {
public:
    static constexpr const char* kTitle = kSalaryTitle;
    // GenerateProblem alone: the draws of an explanation.
    SalaryProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    SalaryQuestion buildChoices(const SalaryProblem& problem, Random& rng) const;
    // GenerateProblem then BuildChoices: the draws of a question.
    SalaryQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

// The problem text that PrintProblem word-wraps from row 4.5.
Text SalaryProblemText(const SalaryProblem& p);

// The wiper-box comments of the worked explanation, in their order.
std::array<Text, 5> SalaryComments(const SalaryProblem& p);

// The columns of the worked explanation's moves.
struct SalaryLayout {
    Text Label;          // "Weekly Salary" (kind 1), "Weekly Salary = " (kind 2)
    int LabelColumn = 0; // where the label starts
    int AmountColumn = 0;
    int BracketWidth = 0;
    int AnswerColumn = 0;
};
SalaryLayout SalaryExplanationLayout(const SalaryProblem& p);

}  // namespace corvanta::unit4
