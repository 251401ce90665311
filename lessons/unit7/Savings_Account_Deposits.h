#pragma once
// The savings deposit slip holds the amounts of the checking deposit ticket,
// and its net deposit is found, offered and explained the same way: the
// problem type, the choices and the lines of the explanation are the
// checking lesson's. Only the draws are the slip's own.
#include "lessons/frame/net_deposit.h"

namespace corvanta::unit7 {

using lessons::ChoiceSet;
using lessons::DepositChoices;
using lessons::DepositProblem;
using lessons::DepositQuestion;
using lessons::DepositWork;
using lessons::DepositWorkFor;
using lessons::kSmallestNetDeposit;

inline constexpr const char* kDepositsTitle = "Savings Account Deposits";

class SavingsDepositGenerator {
public:
    static constexpr const char* kTitle = kDepositsTitle;
    // GenerateProblem alone: the draws of the worked explanation. The
    // amounts are drawn in full precision (the checking ticket's in single).
    DepositProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    DepositQuestion buildChoices(const DepositProblem& problem, Random& rng) const;
    // GenerateProblem then BuildChoices: four amounts within a quarter of the
    // net deposit and "None of the above" (kind 2), the answer behind it one
    // time in ten.
    DepositQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

inline constexpr const char* kDepositQuestion =
    "Examine the deposit ticket below, and determine the amount of the net deposit.";

}  // namespace corvanta::unit7
