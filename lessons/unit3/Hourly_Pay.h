#pragma once
#include "lesson_window/money.h"
#include "lessons/frame/problem_support.h"

namespace corvanta::unit3 {

inline constexpr const char* kHourlyPayTitle = "Hourly Pay";

// One problem as GenerateProblem draws it.
struct HourlyPayProblem {
    int Hours = 0;      // 10 to 40
    int RateCents = 0;  // 425 to 799, never a whole number of dimes
    int WorkerRow = 0;  // PayWorkers
    int JobRow = 0;     // PayMaleJobs or PayFemaleJobs by the worker's pronoun

    Money Rate() const { return Money::FromCents(RateCents); }
    // Straight-time pay: hours times the rate, whole cents already.
    Money Pay() const { return Rate() * Hours; }
    Text Name() const;
    Text Pronoun() const;
    Text Possessive() const;
    Text Job() const;
    bool operator==(const HourlyPayProblem&) const = default;
};

struct HourlyPayQuestion {
    HourlyPayProblem problem;
    lessons::ChoiceSet choices;
    bool operator==(const HourlyPayQuestion&) const = default;
};

class HourlyPayGenerator {
public:
    static constexpr const char* kTitle = kHourlyPayTitle;
    // GenerateProblem alone: the draws of an explanation.
    HourlyPayProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    HourlyPayQuestion buildChoices(const HourlyPayProblem& problem, Random& rng) const;
    // GenerateProblem then BuildChoices: the draws of a question.
    HourlyPayQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

// The problem text below the heading.
Text HourlyPayProblemText(const HourlyPayProblem& p);

}  // namespace corvanta::unit3
