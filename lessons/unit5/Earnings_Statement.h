#pragma once
#include "lessons/unit5/tax_tables.h"

#include <vector>

namespace corvanta::unit5 {

inline constexpr const char* kEarningsTitle = "Earnings Statement";

// The deduction kinds, 1 to 7, by their column labels in the statement's
// left-to-right order: kinds 1 to 4 are tax deductions, 5 to 7 personal ones.
inline constexpr std::array<const char*, 7> kDeductionLabels{"FIT",     "FICA",       "STATE", "LOCAL",
                                                             "MEDICAL", "UNION DUES", "OTHER"};
inline constexpr int kFitKind = 1;
inline constexpr int kFicaKind = 2;
// FIT is 20% or 25% of the gross pay, FICA 7.65%; the other kinds are drawn
// from $20.00 up to $70.00.
inline constexpr int kFitLowPercent = 20;
inline constexpr int kFitHighPercent = 25;
inline constexpr int kFicaTenThousandths = 765;
// The net pay is at least this much: a set of lines that leaves less is
// drawn again.
inline constexpr int kLeastNetPay = 100;
inline constexpr const char* kEmployeeName = "Doe, John";

// One line of the statement's deductions section.
struct DeductionLine {
    int DeductionKind = 0;  // 1 to 7
    Money DeductionAmount;  // whole cents
    bool operator==(const DeductionLine&) const = default;
};

// Net pay from an earnings statement: the gross pay less the tax and
// personal deductions the statement lists.
struct EarningsProblem {
    int DeductionCount = 0;  // 2 to 4 lines
    Money GrossPay;          // 200.00 up to 500.00
    // Lines 0 to DeductionCount - 1 in the order they were drawn; their
    // kinds differ, FIT and FICA always among them.
    std::array<DeductionLine, 7> DeductionLines{};
    Money TotalDeductions;
    Money NetPay;  // the answer
    int PaycheckNumber = 0;    // 1000 to 9998
    int DepartmentNumber = 0;  // 1 to 99
    Text WeekEnding;           // "07/23"
    // How many sets of lines were drawn before one left enough net pay.
    int LineSetTries = 0;

    // The drawn lines in kind order (the statement's columns, left to right).
    std::vector<DeductionLine> LinesInKindOrder() const;
    bool operator==(const EarningsProblem&) const = default;
};

struct EarningsQuestion {
    EarningsProblem problem;
    ChoiceSet choices;  // kind 2: four amounts and "None of the above"

    bool operator==(const EarningsQuestion&) const = default;
};

class EarningsGenerator {
public:
    static constexpr const char* kTitle = kEarningsTitle;
    // The count and the pay, then sets of lines until one holds FIT and FICA
    // and leaves $100 net pay; then check number, department and date.
    EarningsProblem generateProblem(Random& rng) const;
    // The money choices within a quarter of the net pay on either side.
    ChoiceSet buildChoices(const EarningsProblem& p, Random& rng) const;
    EarningsQuestion generate(Random& rng) const;

    // A set of lines may take many tries at a low pay with four lines (the
    // all-seeds sweep's worst seed needs a few thousand): the cap is a
    // million tries.
    static constexpr int kMaxLineSetTries = 1000000;
};

// An amount as the statement's cells print it: FormatDollars without its
// dollar sign, right-aligned in six characters (" 45.13", "312.50").
Text AmountCellText(Money amount);
// The header cells: two-digit department, four-digit check number.
Text DepartmentText(const EarningsProblem& p);
Text CheckNumberText(const EarningsProblem& p);
// The explanation's lines.
Text GrossPayText(const EarningsProblem& p);          // "$312.50"
Text TotalDeductionsLine(const EarningsProblem& p);   // "TD = $123.45"
Text TotalDeductionsText(const EarningsProblem& p);   // "$123.45"
Text NetPayLine(const EarningsProblem& p);            // "Net Pay = $189.05"
Text NetPayText(const EarningsProblem& p);            // "$189.05"
Text NetPayComment(const EarningsProblem& p);
// The sum line once every amount is on it: "TD = $62.50 + $23.91 + $45.10".
Text DeductionSumLine(const EarningsProblem& p);

}  // namespace corvanta::unit5
