#pragma once
// The Account Statements lesson's problem: the previous statement's balance
// and the month's three to six entries, whose new balance the student finds.
#include "lessons/unit7/Passbooks.h"

namespace corvanta::unit7 {

inline constexpr const char* kAccountStatementsTitle = "Account Statements";

struct StatementProblem {
    EntryTable Table;
    Text PreviousDate;  // MM/01 of the statement's month
    Text ThisDate;      // MM/01 of the month after
    bool operator==(const StatementProblem&) const = default;
};

struct StatementQuestion {
    StatementProblem problem;
    ChoiceSet choices;
    bool operator==(const StatementQuestion&) const = default;
};

// The values of a statement in red: the summary (previous date, its
// balance, this statement's date) and each entry's date and amount.
std::vector<FormEntry> StatementValues(const StatementProblem& p);

class StatementGenerator {
public:
    static constexpr const char* kTitle = kAccountStatementsTitle;
    // GenerateProblem: drawn again, continuing the same draws, until the
    // month has one to three withdrawals, one to three deposits, at most one
    // interest entry and a new balance of a dollar or more.
    StatementProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    StatementQuestion buildChoices(const StatementProblem& problem, Random& rng) const;
    // GenerateProblem, then BuildChoices.
    StatementQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

}  // namespace corvanta::unit7
