#pragma once
#include "lessons/frame/problem_support.h"

#include <vector>

namespace corvanta::unit6 {

using lessons::ChoiceSet;

inline constexpr const char* kBankStatementsTitle = "Bank Statements";

// One line of the CHECKS AND CHARGES column.
struct StatementCheck {
    Text CheckDate;    // month "/" day, no leading zeros ("7/3")
    Text CheckNumber;  // three digits
    Money CheckAmount;  // 40.00 to 120.00
    bool operator==(const StatementCheck&) const = default;
};

// One line of the DEPOSITS AND CREDITS column.
struct StatementDeposit {
    Text DepositDate;
    Money DepositAmount;  // 50.00 to 150.00
    bool operator==(const StatementDeposit&) const = default;
};

struct StatementProblem {
    Money BeginningBalance;  // 100.00 to 300.00
    Text StatementMonth;     // "3/" to "12/"
    std::vector<StatementCheck> Checks;      // 2 or 3
    std::vector<StatementDeposit> Deposits;  // 2 or 3

    Money ChecksTotal() const;
    Money DepositsTotal() const;
    // The answer.
    Money EndingBalance() const { return DepositsTotal() + BeginningBalance - ChecksTotal(); }
    bool operator==(const StatementProblem&) const = default;
};

struct StatementQuestion {
    StatementProblem problem;
    ChoiceSet choices;
    bool operator==(const StatementQuestion&) const = default;
};

// The smallest ending balance a statement may have: below it there are not
// four distinct positive wrong amounts within a quarter of the answer.
inline constexpr Money kSmallestEndingBalance = Money::FromDollars(1);

// BuildChoices: four amounts within a quarter of the ending balance and
// "None of the above" (kind 2), the answer behind it one time in ten.
ChoiceSet StatementChoices(Random& rng, const StatementProblem& p);

class StatementGenerator {
public:
    static constexpr const char* kTitle = kBankStatementsTitle;
    // GenerateProblem alone: the draws of the worked explanation. A statement
    // with fewer than two checks or deposits, or an ending balance under
    // kSmallestEndingBalance, is drawn again whole.
    StatementProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    StatementQuestion buildChoices(const StatementProblem& problem, Random& rng) const;
    // GenerateProblem then BuildChoices.
    StatementQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

// The column sum of the worked explanation: the amounts' cell texts, "+ "
// before the last, and the total's dollar text without "$" at the column
// where it ends under the amounts (column 12).
struct ColumnSum {
    std::vector<Text> lines;
    Text total;
    double totalCol = 0;
};
ColumnSum ChecksSum(const StatementProblem& p);
ColumnSum DepositsSum(const StatementProblem& p);

// "= 150.00 + 220.30 - 190.45": the formula with the statement's numbers.
Text EndingBalanceNumbersLine(const StatementProblem& p);

}  // namespace corvanta::unit6
