#pragma once
// The deposit problem the checking ticket and the savings slip share: its
// amounts, the money choices of its net deposit, the cells of its amount
// column and the lines of its worked explanation. Only the draws are each
// lesson's own. Pure code: no widget header.
#include "lessons/frame/problem_support.h"

#include <vector>

namespace corvanta::lessons {

// One deposit ticket as GenerateProblem leaves it; an amount of 0 is an
// empty cell of the ticket.
struct DepositProblem {
    Money CurrencyAmount;  // whole dollars 0 to 99
    Money CoinAmount;      // 0.00 to 10.00
    Money Check1Amount;    // 50.00 to 350.00
    Money Check2Amount;    // 0, or 50.00 to 350.00
    Money CashReceived;    // 25, 30, ..., 75

    Money Cash() const { return CurrencyAmount + CoinAmount; }
    Money Checks() const { return Check1Amount + Check2Amount; }
    // The ticket's TOTAL.
    Money CashPlusChecks() const { return Cash() + Checks(); }
    // The answer.
    Money NetDeposit() const { return CashPlusChecks() - CashReceived; }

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

// Both lessons draw the currency from 100 whole-dollar values and the cash
// received as the least amount and up to ten steps of 5 dollars above it.
inline constexpr int kCurrencyValues = 100;
inline constexpr int kLeastCashReceived = 25, kCashReceivedSteps = 11, kCashReceivedStep = 5;

// BuildChoices: four amounts within a quarter of the net deposit and "None
// of the above" (kind 2), the answer behind it one time in ten.
ChoiceSet DepositChoices(Random& rng, const DepositProblem& p);

// One amount on the ticket: its dollars and cents texts, where they start
// (x in the form's scale) and the top of the row (y).
struct TicketAmount {
    double y = 0;
    Text dollars;  // with the leading blank of the number text
    double dollarsX = 0;
    Text cents;  // two digits
    double centsX = 0;
};

// The filled-in amount cells of the ticket in drawing order; empty cells
// are left out.
std::vector<TicketAmount> TicketAmounts(const DepositProblem& p);

// The lines and comments of the worked explanation that depend on the
// problem. A line's column is where it starts on its row.
struct DepositWork {
    Text cashComment;       // no currency, no coin, or both to be added
    Text cashSumLine;       // "Cash = $45.00 + $3.27" when both are there
    Text cashTotalLine;     // "Cash = $48.27", or " = $48.27" after the sum
    double cashTotalCol = 1;
    Text checksComment;
    Text checksSumLine;     // "Checks = $a + $b" (two checks) or "Checks = $a"
    Text checksTotalLine;   // " = $c" after the sum; two checks only
    double checksTotalCol = 1;
    Text cashPlusChecksSumLine;
    Text cashPlusChecksLine;
    Text cashReceivedLine;
    Text cashReceivedAmount;
    Text netDepositLine;
    Text netDepositAmount;
    Text finalComment;
};

DepositWork DepositWorkFor(const DepositProblem& p);

}  // namespace corvanta::lessons
