#pragma once
#include "lessons/frame/net_deposit.h"


namespace corvanta::unit6 {

using lessons::ChoiceSet;
using lessons::DepositChoices;
using lessons::DepositProblem;
using lessons::DepositQuestion;
using lessons::DepositWork;
using lessons::DepositWorkFor;
using lessons::kSmallestNetDeposit;
using lessons::TicketAmount;
using lessons::TicketAmounts;

inline constexpr const char* kDepositsTitle = "Checking Account Deposits";

class DepositGenerator {
public:
    static constexpr const char* kTitle = kDepositsTitle;
    // GenerateProblem alone: the draws of the worked explanation.
    DepositProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    DepositQuestion buildChoices(const DepositProblem& problem, Random& rng) const;
    // GenerateProblem then BuildChoices (the money choices, kind 2).
    DepositQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

}  // namespace corvanta::unit6
