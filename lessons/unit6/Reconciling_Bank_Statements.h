#pragma once
#include "lessons/frame/problem_support.h"

#include <array>
#include <vector>

namespace corvanta::unit6 {

using lessons::ChoiceSet;

inline constexpr const char* kReconcilingTitle = "Reconciling Bank Statements";

// The two answers, always in boxes A and B.
inline const std::array<Text, 2> kReconcilingAnswers{"Yes", "No"};
inline constexpr int kBalancesAgree = 1, kBalancesDiffer = 2;

struct OutstandingCheck {
    Text CheckNum;  // three digits
    Money Amount;   // 40.00 to 120.00
    bool operator==(const OutstandingCheck&) const = default;
};

struct ReconciliationProblem {
    Money RegisterBalance;  // 200.00 to 600.00
    Money InterestEarned;   // 0.00 to 5.00
    Money ServiceCharge;    // 0.30 to 1.30
    std::vector<OutstandingCheck> OutstandingChecks;  // 1 to 3
    std::vector<Money> OutstandingDeposits;           // 0 to 2
    // The statement balance the form shows: the one that reconciles, or in
    // about half the problems that one raised or lowered by up to a quarter.
    Money StatementBalance;

    Money OutstandingChecksTotal() const;
    Money OutstandingDepositsTotal() const;
    Money NewBalance() const { return RegisterBalance + InterestEarned - ServiceCharge; }
    Money StatementSubtotal() const { return StatementBalance - OutstandingChecksTotal(); }
    Money AdjustedBalance() const { return StatementSubtotal() + OutstandingDepositsTotal(); }
    // The answer, from the balances as the form shows them: 1 "Yes", 2 "No".
    int BalancesAgree() const { return AdjustedBalance() == NewBalance() ? kBalancesAgree : kBalancesDiffer; }
    bool operator==(const ReconciliationProblem&) const = default;
};

struct ReconciliationQuestion {
    ReconciliationProblem problem;
    ChoiceSet choices;
    bool operator==(const ReconciliationQuestion&) const = default;
};

// BuildChoices: "Yes" and "No" in this order, never shuffled, the answer
// the balances on the form give. Draws nothing.
ChoiceSet ReconciliationChoices(Random& rng, const ReconciliationProblem& p);

class ReconciliationGenerator {
public:
    static constexpr const char* kTitle = kReconcilingTitle;
    ReconciliationProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    ReconciliationQuestion buildChoices(const ReconciliationProblem& problem, Random& rng) const;
    ReconciliationQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

// The lines and comments of the worked explanation that depend on the
// problem; an empty line is not printed.
struct ReconciliationWork {
    Text registerComment;    // "We start with our check register balance, which is $..."
    Text newBalanceLine;     // "$R + $I - $S = $N"
    Text statementComment;
    Text checksComment;      // one check: names its amount; more: "Let's add up ..."
    Text checksSumLine;      // more than one check
    Text subtotalLine;
    Text depositsComment;
    Text depositsSumLine;    // two deposits
    Text adjustedLine;       // deposits to add
    Text finalComment;
};
ReconciliationWork ReconciliationWorkFor(const ReconciliationProblem& p);

}  // namespace corvanta::unit6
