#pragma once
#include "lessons/unit5/tax_tables.h"

namespace corvanta::unit5 {

inline constexpr const char* kFederalTitle = "Federal Income Tax";

// One problem as GenerateProblem leaves it: the week's pay, the status and
// allowances, the student's first name and the table built around the pay.
struct FederalProblem {
    Money WeeklyGrossPay;  // 100.00 to 400.00 dollars
    int WageRow = 0;           // row 0 to 3 of the table: the one holding the pay
    int Allowances = 0;        // 0 to 4
    bool Married = false;
    Text MaritalWord;  // "is" or "is not"
    Text FirstName;
    Text QuestionText;
    WithholdingTable Table;  // its title, first wage and step are the problem's

    // The amount withheld: the table's amount at the pay's row and the
    // allowances' column, whole dollars.
    int AnswerDollars() const { return Table.Amount[WageRow][Allowances]; }
    bool operator==(const FederalProblem&) const = default;
};

struct FederalQuestion {
    FederalProblem problem;
    std::array<int, 5> ChoiceDollars{};  // choices 1 to 4 (element 0 unused)
    ChoiceSet choices;                   // kind 1: four shuffled boxes

    bool operator==(const FederalQuestion&) const = default;
};

class FederalGenerator {
public:
    static constexpr const char* kTitle = kFederalTitle;
    // GenerateProblem alone (the worked explanation's draws).
    FederalProblem generateProblem(Random& rng) const;
    // BuildChoices, drawn after GenerateProblem: four different table amounts
    // from the pay's row or the allowances' column (their dollars in
    // choiceDollars 1 to 4).
    ChoiceSet buildChoices(const FederalProblem& p, std::array<int, 5>& choiceDollars, Random& rng) const;
    // The same without the dollars, as the lesson draws them.
    ChoiceSet buildChoices(const FederalProblem& p, Random& rng) const
    {
        std::array<int, 5> choiceDollars{};
        return buildChoices(p, choiceDollars, rng);
    }
    // GenerateProblem then BuildChoices.
    FederalQuestion generate(Random& rng) const;
};

// The worked explanation's texts that carry values.
Text FederalGrossPayLine(const FederalProblem& p);    // "Gross Pay = $123.45"
Text FederalAllowancesLine(const FederalProblem& p);  // "Allowances = 3"
Text FederalTableComment(const FederalProblem& p);    // "Since Mary is married, ..."
Text FederalColumnComment(const FederalProblem& p);   // "... the column for 3 allowances."
Text FederalAnswerComment(const FederalProblem& p);   // "So the federal income tax is $29.00..."

// Where the explanation marks the answer's cell on the table canvas ("**").
double FederalMarkX(const FederalProblem& p);
double FederalMarkY(const FederalProblem& p);

}  // namespace corvanta::unit5
