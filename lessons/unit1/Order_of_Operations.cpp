/*
 * Draws arithmetic expressions of three or four terms, evaluates them by the order of operations
 * and builds the answer choices. The operators are fixed first and the terms are then filled from
 * last to first, so that a dividend can be made a multiple of the finished term after it.
 * Evaluation uses up a working copy: exponents are applied, then two passes fold neighbouring
 * terms together until the result stands in term 1. The arrays count from 1, and operator i stands
 * between terms i and i + 1.
 */
#include "lessons/unit1/Order_of_Operations.h"

#include "lesson_window/number_format.h"
#include "platform/fatal.h"

namespace corvanta::unit1 {
namespace {

// Three or four terms: the fewest and how many counts are drawn from. A
// quarter of the problems may use exponents; a term is a parenthesised sum
// or difference when its draw is above the parentheses bound.
constexpr int kFewestTerms = 3, kTermCountValues = 2;
constexpr double kExponentsAbove = 0.75;
constexpr float kParenthesesAbove = 0.8f;

// A plain term is 1 to 9, a dividend 2 to 8 times its divisor. In
// parentheses, a sum of 1 to 4 and 1 to 5, or a number 1 to 4 taken from
// one 2 to 5 larger.
constexpr int kLargestPlainTerm = 9;
constexpr int kLeastQuotient = 2, kLargestQuotient = 8;
constexpr int kLargestFirstAddend = 4, kLargestSecondAddend = 5;
constexpr int kLargestSubtrahend = 4, kLeastDifference = 2, kLargestDifference = 5;

// A wrong answer is one of the 100 whole numbers from 50 below the right
// one (or below box A's); at most a fifth of the questions have none of the
// above right.
constexpr int kWrongValues = 100, kWrongBelow = 50;
constexpr double kNoneOfTheAboveAtMost = 0.2;

// Division has to stay last: after a division the draw covers only the first three signs, which
// rules out two divisions in a row.
const Text kOperators = {'+', '-', kTimesChar, kDivisionChar};

int Power(int base, int exponent)
{
    int v = 1;
    for (int i = 0; i < exponent; ++i)
        v *= base;
    return v;
}

// Fills the caller's problem in place through references, so the problem and the generator must
// outlive the drawer.
class ExpressionDrawer {
public:
    ExpressionDrawer(OrderOfOperationsProblem& p, Random& rng) : p_(p), rng_(rng) {}

    void draw()
    {
        Expression& e = p_.Saved;
        e.TermCount = DrawBelow(rng_, kTermCountValues) + kFewestTerms;
        p_.ExponentsAllowed = Draw(rng_) > kExponentsAbove;
        e.Operator[1] = Text(1, kOperators[static_cast<std::size_t>(DrawBelow(rng_, 4))]);
        int multiplyCount = e.Operator[1][0] == kTimesChar ? 1 : 0;
        for (int k = 2; k <= e.TermCount - 1; ++k) {
            RedrawGuard guard(kOrderOfOperationsTitle);
            char op;
            do {
                guard.nextTry();
                const int choices = e.Operator[k - 1][0] == kDivisionChar ? 3 : 4;
                // A second multiplication is drawn again, so an expression has at most one. Two
                // divisions in a row are excluded because in a ÷ b ÷ c the quotient of a and b
                // need not be a multiple of c.
                op = kOperators[static_cast<std::size_t>(DrawBelow(rng_, choices))];
            } while (op == kTimesChar && multiplyCount > 0);
            if (op == kTimesChar)
                ++multiplyCount;
            e.Operator[k] = Text(1, op);
        }
        p_.ParenthesesCount = 0;
        p_.ExponentUsed = false;
        p_.ParenthesesUsed = false;
        // From the last term to the first, so that a dividend is built from
        // the term after it.
        for (int i = e.TermCount; i >= 1; --i)
            generateTerm(i);
    }

private:
    // The last term has no operator after it, so the count is tested before the operator is read.
    bool divisionFollows(int i) const
    {
        return i < p_.Saved.TermCount && p_.Saved.Operator[i][0] == kDivisionChar;
    }

    // Sets the value first, since the range of the exponent depends on it. A dividend keeps
    // exponent 1, because its number was already chosen to divide evenly.
    void generateTerm(int i)
    {
        ExpressionTerm& t = p_.Saved.Term[i];
        randomizeTermOperator(i);
        t.Exponent = 1;
        if (divisionFollows(i) || !p_.ExponentsAllowed)
            return;
        // A term of value 1 takes exponent 1 without a draw, so the problem
        // depends on its seed alone.
        int choice = 1;
        // The ranges keep powers small: 2 to the 6th is 64, 3 to the 4th is 81, 4 to the 3rd is 64
        // and 9 squared is 81. Values here go no higher than 9, since dividends have already
        // returned.
        switch (t.Value) {
        case 1: break;
        case 2: choice = RandInt(rng_, 1, 6); break;
        case 3: choice = RandInt(rng_, 1, 4); break;
        case 4: choice = RandInt(rng_, 1, 3); break;
        default: choice = RandInt(rng_, 1, 2); break;
        }
        // The exponent is drawn even if an earlier term has used the one allowed, and is then
        // dropped. A drawn 1 does not count as used, so a later term may still get one.
        if (!p_.ExponentUsed) {
            t.Exponent = choice;
            p_.ExponentUsed = choice > 1;
        }
    }

    void randomizeTermOperator(int i)
    {
        ExpressionTerm& t = p_.Saved.Term[i];
        // Drawn before the other conditions are tested, so a term takes this draw even where
        // parentheses are ruled out.
        const float r = DrawSingle(rng_);
        if (r > kParenthesesAbove && !divisionFollows(i) && p_.ParenthesesCount < 2 && !p_.ParenthesesUsed) {
            p_.ParenthesesUsed = true;
            t.InnerOp = RandInt(rng_, 1, 2) == 1 ? '+' : '-';
            if (t.InnerOp == '+') {
                t.Number1 = RandInt(rng_, 1, kLargestFirstAddend);
                t.Number2 = RandInt(rng_, 1, kLargestSecondAddend);
                t.Value = t.Number1 + t.Number2;
            } else {
                // Drawing the difference and adding it back keeps the value positive: 3 taken away
                // with a difference of 4 gives (7-3). A divisor in parentheses can therefore never
                // be 0.
                t.Number2 = RandInt(rng_, 1, kLargestSubtrahend);
                t.Number1 = RandInt(rng_, kLeastDifference, kLargestDifference) + t.Number2;
                t.Value = t.Number1 - t.Number2;
            }
            ++p_.ParenthesesCount;
            return;
        }
        if (divisionFollows(i)) {
            const ExpressionTerm& next = p_.Saved.Term[i + 1];
            // The exponent of the divisor counts too. Before a 3 with exponent 2, a quotient of 5
            // gives the dividend 45. The largest possible dividend is 8 × 81 = 648.
            t.Number1 = RandInt(rng_, kLeastQuotient, kLargestQuotient) * Power(next.Value, next.Exponent);
        } else {
            t.Number1 = RandInt(rng_, 1, kLargestPlainTerm);
        }
        t.Number2 = 0;
        t.InnerOp = ' ';
        t.Value = t.Number1;
    }

    OrderOfOperationsProblem& p_;
    Random& rng_;
};

void CombinePass(Expression& e, char op1, char op2)
{
    int i = 1;
    while (i < e.TermCount && e.TermCount > 1) {
        const char op = e.Operator[i][0];
        // After a combination the next operator has moved into position i, so i must stay. In
        // 12÷4×3 the first fold leaves 3×3 and the same position then gives 9; moving on would
        // skip the multiplication.
        if (op == op1 || op == op2)
            CombineWithNext(e, i);
        else
            ++i;
    }
}

}  // namespace

// Works on Value alone, so exponents must be applied beforehand. Number1, which ExpressionText
// prints, keeps its old number; a caller that displays the combined term has to set it.
void CombineWithNext(Expression& e, int i)
{
    int& left = e.Term[i].Value;
    // Copied because RemoveTerm overwrites this slot with the term after it.
    const int right = e.Term[i + 1].Value;
    switch (e.Operator[i][0]) {
    case '+': left += right; break;
    case '-': left -= right; break;
    case kTimesChar: left *= right; break;
    default:
        // Every dividend is a multiple of the value after it.
        if (right == 0 || left % right != 0)
            fatalEnd();
        left /= right;
        break;
    }
    RemoveTerm(e, i + 1);
    --e.TermCount;
}

// Resetting the exponent to 1 makes a second call harmless. As in CombineWithNext, Number1 is left
// alone.
void ApplyExponent(ExpressionTerm& term)
{
    term.Value = Power(term.Value, term.Exponent);
    term.Exponent = 1;
}

OrderOfOperationsProblem OrderOfOperationsGenerator::generateProblem(Random& rng) const
{
    OrderOfOperationsProblem p;
    ExpressionDrawer(p, rng).draw();
    return p;
}

OrderOfOperationsQuestion OrderOfOperationsGenerator::generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }

OrderOfOperationsQuestion OrderOfOperationsGenerator::buildChoices(const OrderOfOperationsProblem& problem, Random& rng) const
{
    OrderOfOperationsQuestion q;
    q.problem = problem;
    auto& text = q.choices.ChoiceText;
    // EvaluateExpression folds its argument down to one term, so it gets a copy and q.problem
    // stays complete.
    Expression working = RestoreExpression(q.problem);
    const Text correct = EvaluateExpression(working);
    const long long value = static_cast<long long>(TextMicros(correct) / kMicrosPerUnit);
    text[1] = correct;
    for (int k = 2; k <= 5; ++k)
        text[k] = WholeNumberText(DrawBelow(rng, kWrongValues) + value - kWrongBelow);

    q.choices.ChoiceKind = 2;
    q.choices.CorrectChoice = 1;
    const bool noneOfTheAbove = Draw(rng) <= kNoneOfTheAboveAtMost;
    if (noneOfTheAbove) {
        q.choices.CorrectChoice = 5;
        // No shown box may hold the correct value when box E is right.
        RedrawGuard guard(kOrderOfOperationsTitle);
        do {
            guard.nextTry();
            // This range, -49 to 79, does not depend on the right answer, so only an exact match
            // has to be drawn again.
            const int x = DrawBelow(rng, 100) - 50;
            text[1] = WholeNumberText(x + DrawBelow(rng, 30) + 1);
        } while (text[1] == correct);
    }

    // Read after box A may have been replaced, so later redraws spread around what box A shows.
    const long long entry1 = TextMicros(text[1]) / kMicrosPerUnit;
    for (int k = 2; k <= 4; ++k) {
        RedrawGuard guard(kOrderOfOperationsTitle);
        for (;;) {
            // If box A holds the right answer, the comparison with entry 1 already excludes it;
            // otherwise it needs this test of its own. Comparing texts is enough because all of
            // them come from WholeNumberText. Entry 5 is not shown and stays unchecked.
            bool clash = noneOfTheAbove && text[k] == correct;
            for (int j = 1; j < k; ++j)
                clash = clash || text[k] == text[j];
            if (!clash)
                break;
            guard.nextTry();
            text[k] = WholeNumberText(DrawBelow(rng, kWrongValues) + entry1 - kWrongBelow);
        }
    }
    return q;
}

Expression RestoreExpression(const OrderOfOperationsProblem& problem) { return problem.Saved; }

Text ExpressionText(const Expression& e)
{
    Text out;
    for (int i = 1; i <= e.TermCount; ++i) {
        const ExpressionTerm& t = e.Term[i];
        if (t.Number2 == 0)
            out += WholeNumberText(t.Number1);
        else
            out += "(" + WholeNumberText(t.Number1) + t.InnerOp + WholeNumberText(t.Number2) + ")";
        // Exponent 2 becomes the single character 145, which keeps the text at one column per
        // sign.
        if (t.Exponent > 1)
            out += static_cast<char>(t.Exponent + kExponentGlyphBase);
        if (i < e.TermCount)
            out += e.Operator[i];
    }
    return out + " = ?";
}

void RemoveTerm(Expression& e, int k)
{
    // Each operator moves along with the term it precedes. Taking term 2 out of 8÷4-2 puts the 2
    // in its place and the minus in slot 1. For the last term the loop does nothing and the lower
    // count alone drops it.
    for (int j = k; j <= e.TermCount - 1; ++j) {
        e.Term[j] = e.Term[j + 1];
        e.Operator[j - 1] = e.Operator[j];
    }
}

Text EvaluateExpression(Expression& e)
{
    for (int i = 1; i <= e.TermCount; ++i) {
        ExpressionTerm& t = e.Term[i];
        if (t.Number2 != 0) {
            // Value was already computed when the term was drawn, so removing the parentheses only
            // means showing it as a plain number.
            t.Number1 = t.Value;
            t.Number2 = 0;
        }
    }
    for (int i = 1; i <= e.TermCount; ++i) {
        ExpressionTerm& t = e.Term[i];
        if (t.Exponent > 1)
            ApplyExponent(t);
    }
    // Exponents have to be applied before this pass, since a dividend is a multiple of the raised
    // divisor and not just of its base. For 8×(4+2)²-6 the steps are 8×36-6, 288-6 and 282.
    CombinePass(e, kTimesChar, kDivisionChar);
    CombinePass(e, '+', '-');
    return WholeNumberText(e.Term[1].Value);
}

}  // namespace corvanta::unit1
