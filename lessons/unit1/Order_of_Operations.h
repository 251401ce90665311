#pragma once
#include "lessons/frame/font_signs.h"
#include "lessons/frame/problem_support.h"

#include <array>

namespace corvanta::unit1 {

// The lesson kit (frame, choice set, draws, exact decimals) is this unit's own vocabulary.
using namespace lessons;

inline constexpr const char* kOrderOfOperationsTitle = "Order of Operations";

// The first exponent glyph of the lesson font: exponent n is the single
// character kExponentGlyphBase + n (the operator signs are the kit's
// kTimesChar and kDivisionChar).
inline constexpr int kExponentGlyphBase = 143;

// One term: a single number, or a sum or difference in parentheses, with an
// exponent (1: none shown). Value leaves the exponent unapplied.
struct ExpressionTerm {
    int Number1 = 0;
    int Number2 = 0;  // 0: no parentheses
    char InnerOp = ' ';
    int Exponent = 1;
    int Value = 0;

    bool operator==(const ExpressionTerm&) const = default;
};

// Terms 1 to TermCount and the operators between them (operator i follows
// term i). The saved expression and its working copies have this shape.
struct Expression {
    std::array<ExpressionTerm, 11> Term{};
    std::array<Text, 11> Operator{};
    int TermCount = 0;

    bool operator==(const Expression&) const = default;
};

// One problem as GenerateProblem leaves it.
struct OrderOfOperationsProblem {
    Expression Saved;  // gSavedTerm, gSavedOperator, gSavedTermCount
    bool ExponentsAllowed = false;
    bool ParenthesesUsed = false;
    int ParenthesesCount = 0;
    bool ExponentUsed = false;

    bool operator==(const OrderOfOperationsProblem&) const = default;
};

struct OrderOfOperationsQuestion {
    OrderOfOperationsProblem problem;
    ChoiceSet choices;  // entry 5 is never shown

    bool operator==(const OrderOfOperationsQuestion&) const = default;
};

class OrderOfOperationsGenerator {
public:
    static constexpr const char* kTitle = kOrderOfOperationsTitle;
    // GenerateProblem alone: the draws of the worked solution.
    OrderOfOperationsProblem generateProblem(Random& rng) const;
    // GenerateProblem then BuildChoices.
    OrderOfOperationsQuestion generate(Random& rng) const;
    // BuildChoices on a given problem, drawing from rng.
    OrderOfOperationsQuestion buildChoices(const OrderOfOperationsProblem& problem, Random& rng) const;
};

// A working copy of the saved expression; every display and evaluation starts
// from one, so the saved expression never changes.
Expression RestoreExpression(const OrderOfOperationsProblem& problem);
// The display text, one column per character, ending in " = ?": 8×(4+2)²-6 = ?
Text ExpressionText(const Expression& expression);
// Closes the gap after terms k - 1 and k were combined into term k - 1; the
// caller lowers the count.
void RemoveTerm(Expression& expression, int k);
// Combines term i with term i + 1 by operator i into term i and closes the
// gap; the count goes down by one.
void CombineWithNext(Expression& expression, int i);
// The term's value raised to its exponent; the exponent becomes 1.
void ApplyExponent(ExpressionTerm& term);
// Evaluates the working copy completely (parentheses, exponents, then
// multiplication and division, then addition and subtraction, each left to
// right) and returns the value's text. Consumes the copy.
Text EvaluateExpression(Expression& expression);

}  // namespace corvanta::unit1
