#pragma once
#include "lessons/frame/problem_support.h"

#include <array>
#include <vector>

namespace corvanta::unit6 {

using lessons::ChoiceSet;

inline constexpr const char* kCheckRegistersTitle = "Check Registers";

// The names a register's checks are written to and its deposits come from.
inline const std::array<Text, 7> kRegisterPayees{"Smith Foods", "Fashion Stop", "Town Theater", "Mel's Diner",
                                                 "Joe's Auto",  "Craft Room",   "State Power"};
inline const std::array<Text, 3> kDepositSources{"Acme Inc.", "Uncle Bob", "Chicago Bank"};

// One row of the register.
struct RegisterTransaction {
    Text CheckNum;     // three digits; empty for a deposit
    Money Amount;      // above 0 for a deposit, below 0 for a check, never 0
    Text TransDate;    // month, "/", two-digit day ("3/07")
    Text Description;  // the payee of a check or the source of a deposit

    bool IsDeposit() const { return Amount > Money{}; }
    bool operator==(const RegisterTransaction&) const = default;
};

struct RegisterProblem {
    Money InitialBalance;  // covers every check of the register
    std::vector<RegisterTransaction> Transactions;  // 3 to 7 rows

    // The balance after the first `rows` transactions.
    Money BalanceAfter(std::size_t rows) const;
    // The answer: the balance after the last transaction.
    Money EndingBalance() const { return BalanceAfter(Transactions.size()); }
    bool operator==(const RegisterProblem&) const = default;
};

struct RegisterQuestion {
    RegisterProblem problem;
    ChoiceSet choices;
    bool operator==(const RegisterQuestion&) const = default;
};

// BuildChoices: four amounts within a quarter of the ending balance and
// "None of the above" (kind 2), the answer behind it one time in ten.
ChoiceSet RegisterChoices(Random& rng, const RegisterProblem& p);

class RegisterGenerator {
public:
    static constexpr const char* kTitle = kCheckRegistersTitle;
    // GenerateProblem alone: the draws of the worked explanation.
    RegisterProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    RegisterQuestion buildChoices(const RegisterProblem& problem, Random& rng) const;
    // GenerateProblem then BuildChoices.
    RegisterQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

// An amount of the register as its two texts: the dollars with the leading
// blank of the number text and no separator, starting where they end at the
// column's edge, and the two cents digits.
struct RegisterAmount {
    Text dollars;
    double dollarsX = 0;
    Text cents;
    double centsX = 0;
};

// The band tops of the register: the starting balance, then row i at i + 1.2.
inline constexpr double kRegisterBalanceY = 1.2;
inline double RegisterRowY(std::size_t row) { return static_cast<double>(row) + 1.2; }

// The amount of transaction row in its PAYMENT/DEBIT or DEPOSIT/CREDIT column.
RegisterAmount RegisterRowAmount(const RegisterTransaction& t);
// A balance in the BALANCE column.
RegisterAmount RegisterBalanceAmount(Money balance);

// The worked line of one transaction: "$300.00 - $25.10 = $274.90".
Text RegisterStepLine(Money before, const RegisterTransaction& t);

}  // namespace corvanta::unit6
