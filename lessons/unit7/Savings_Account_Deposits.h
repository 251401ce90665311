#pragma once
#include "lessons/frame/problem_support.h"
#include "lessons/unit7/savings_forms.h"

#include <vector>

namespace corvanta::unit7 {

using lessons::ChoiceSet;

inline constexpr const char* kDepositsTitle = "Savings Account Deposits";

// One deposit slip as GenerateProblem leaves it; an amount of 0 is an empty
// cell of the slip.
struct DepositProblem {
    Money Currency;      // whole dollars 0 to 99
    Money Coin;          // 0.00 to 10.00
    Money FirstCheck;    // 50.00 to 350.00
    Money SecondCheck;   // 0, or 50.00 to 350.00
    Money CashReceived;  // 25, 30, ..., 75

    Money Cash() const { return Currency + Coin; }
    Money Checks() const { return FirstCheck + SecondCheck; }
    // The slip's TOTAL.
    Money Total() const { return Cash() + Checks(); }
    // The answer.
    Money NetDeposit() const { return Total() - CashReceived; }

    bool operator==(const DepositProblem&) const = default;
};

struct DepositQuestion {
    DepositProblem problem;
    ChoiceSet choices;
    bool operator==(const DepositQuestion&) const = default;
};

// The smallest net deposit a problem may have: below it there are not four
// distinct positive wrong amounts within a quarter of the answer.
inline constexpr Money kSmallestNetDeposit = Money::FromDollars(1);

class DepositGenerator {
public:
    // GenerateProblem alone: the draws of the worked explanation.
    DepositProblem generateProblem() const;
    // GenerateProblem then BuildChoices: four amounts within a quarter of the
    // net deposit and "None of the above" (kind 2), the answer behind it one
    // time in ten.
    DepositQuestion generate() const;
};

ChoiceSet DepositChoices(const DepositProblem& p);

inline constexpr const char* kDepositQuestion =
    "Examine the deposit ticket below, and determine the amount of the net deposit.";

// The amounts written in the slip's cells, dollars and cents apart, in
// drawing order; empty cells are left out.
std::vector<FormEntry> DepositSlipEntries(const DepositProblem& p);

// What the worked explanation writes for a problem: comments, and lines with
// the column where each starts (rows are the explanation's own).
struct DepositWork {
    Text cashComment;    // no currency, no coin, one of them, or both added
    Text cashSum;        // "Cash = $45.00 + $3.27" when both are there, else empty
    Text cashLine;       // "Cash = $48.27", or " = $48.27" after the sum
    int cashLineCol = 1;
    Text checksComment;
    Text checksSum;      // "Checks = $a + $b", or "Checks = $a" for one check
    Text checksLine;     // " = $c" after the sum of two checks, else empty
    int checksLineCol = 1;
    Text cashPlusChecksSum;
    Text cashPlusChecks;
    Text cashReceived;
    Text cashReceivedAmount;
    Text netDeposit;
    Text netDepositAmount;
    Text finalComment;
};
DepositWork DepositWorkFor(const DepositProblem& p);

}  // namespace corvanta::unit7
