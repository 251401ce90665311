/*
 * Checks order of operations questions by reading the expression as the pupil sees it and
 * evaluating it a second time, independently of the lesson's own evaluator. The sweep takes each
 * problem's display text through DisplayEvaluator and compares the result with the answer boxes.
 * The remaining tests build expressions by hand and run them through ExpressionText,
 * EvaluateExpression and RemoveTerm. EvaluateExpression consumes what it is given, so each caller
 * hands it a copy. Terms and operators are numbered from 1.
 */
#include "lessons/unit1/Order_of_Operations.h"
#include "../../../support/lesson_sweep.h"
#include "../../../support/pure_test_support.h"

#include <optional>

using namespace corvanta;
using namespace corvanta::unit1;
using namespace corvanta::lessons::sweep;

namespace {

// An evaluator of the display text of our own: precedence climbing over
// numbers, parentheses, exponent glyphs and the four signs, equal ranks left
// to right. Returns nothing for text it cannot read or an inexact division.
class DisplayEvaluator {
public:
    // Keeps its own copy of the text, because run() cuts the ending off it.
    explicit DisplayEvaluator(const Text& display) : s_(display) {}

    // Good for one call per object: the ending is gone and the cursor has moved on afterwards, so
    // a second call returns nothing.
    std::optional<long long> run()
    {
        const Text tail = " = ?";
        if (s_.size() < tail.size() || s_.compare(s_.size() - tail.size(), tail.size(), tail) != 0)
            return std::nullopt;
        s_.resize(s_.size() - tail.size());
        auto v = sum();
        // Text left over after a complete sum is an error too. In "2)" the sum stops after the 2,
        // the cursor is short of the end, and the result is nothing.
        return ok_ && at_ == s_.size() ? v : std::nullopt;
    }

private:
    // Returns unsigned values because the sign and exponent glyphs lie above 127 and would be
    // negative in a signed char. The 0 at the end of the text matches no branch, so every loop
    // stops there.
    unsigned char peek() const { return at_ < s_.size() ? static_cast<unsigned char>(s_[at_]) : 0; }

    // Lowest rank. Each operand is a whole product, so 2-9x3 takes 9x3 first and gives -25, and
    // folding into v as it goes makes 5-5-3 equal (5-5)-3 = -3.
    std::optional<long long> sum()
    {
        auto v = product();
        while (v && (peek() == '+' || peek() == '-')) {
            const char op = s_[at_++];
            auto r = product();
            if (!r)
                return std::nullopt;
            *v = op == '+' ? *v + *r : *v - *r;
        }
        return v;
    }

    // Multiplication (141) and division (134) share one rank and are applied as they come: 8 / 2 x
    // 4 gives 16, not 1.
    std::optional<long long> product()
    {
        auto v = power();
        while (v && (peek() == 141 || peek() == 134)) {
            const unsigned char op = peek();
            ++at_;
            auto r = power();
            // The test for zero has to come before the remainder, which is undefined for a zero
            // divisor. A parenthesised difference can be zero.
            if (!r || (op == 134 && (*r == 0 || *v % *r != 0))) {
                ok_ = false;
                return std::nullopt;
            }
            *v = op == 141 ? *v * *r : *v / *r;
        }
        return v;
    }

    std::optional<long long> power()
    {
        auto v = primary();
        if (v && peek() >= 145 && peek() <= 152) {
            // Glyph 145 means a square and 152 a ninth power, hence the offset of 143.
            const int e = peek() - 143;
            ++at_;
            long long p = 1;
            // The base stays in v until the loop ends, as every round multiplies by it. The base
            // may be a whole group: (4+2) squared is 6 * 6 = 36.
            for (int i = 0; i < e; ++i)
                p *= *v;
            *v = p;
        }
        return v;
    }

    std::optional<long long> primary()
    {
        // Parentheses start again at the lowest rank. An empty pair fails, since the sum inside
        // finds neither a digit nor an opening parenthesis.
        if (peek() == '(') {
            ++at_;
            auto v = sum();
            if (!v || peek() != ')')
                return std::nullopt;
            ++at_;
            return v;
        }
        // There is no leading sign: a minus is read only between two operands.
        if (peek() < '0' || peek() > '9')
            return std::nullopt;
        long long v = 0;
        while (peek() >= '0' && peek() <= '9')
            v = v * 10 + (s_[at_++] - '0');
        return v;
    }

    Text s_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// The cast is needed because a plain char may be signed, and glyph 141 would then never compare
// equal.
int Count(const Text& t, unsigned char ch)
{
    int n = 0;
    for (char c : t)
        n += static_cast<unsigned char>(c) == ch;
    return n;
}

// Counts from 144, one below the lowest glyph that power() reads. A 144 in the display therefore
// counts as an exponent but leaves the evaluator with unread text.
int ExponentGlyphs(const Text& t)
{
    int n = 0;
    for (char c : t)
        n += static_cast<unsigned char>(c) >= 144 && static_cast<unsigned char>(c) <= 152;
    return n;
}

}  // namespace

TEST(OrderOfOperationsSweep, EverySeedShowsAnExpressionWhoseValueIsJudgedRight)
{
    resetForTest();
    int noneOfTheAbove = 0, withExponent = 0;
    SweepAllSeeds(OrderOfOperationsGenerator{}, [&](const OrderOfOperationsQuestion& q, const ShownBoxes& b, int seed,
                                                    Findings& f) {
        const OrderOfOperationsProblem& p = q.problem;
        const Text display = ExpressionText(RestoreExpression(p));
        // Printed from column 3 on the question screen and 5 in the solution.
        if (4 + static_cast<int>(display.size()) > kGridColumns)
            f.add(seed, "expression past the grid: ", display);
        if (p.Saved.TermCount < 3 || p.Saved.TermCount > 4)
            f.add(seed, "term count ", p.Saved.TermCount);
        if (Count(display, 141) > 1)
            f.add(seed, "two multiplication signs");
        if (display.find("\x86\x86") != Text::npos || Count(display, '(') > 1 || ExponentGlyphs(display) > 1)
            f.add(seed, "operators, parentheses or exponents out of bounds");
        if (!p.ExponentsAllowed && ExponentGlyphs(display) > 0)
            f.add(seed, "an exponent where none is allowed");
        withExponent += ExponentGlyphs(display);
        // One to any power is still one, so an exponent on it would ask nothing of the pupil.
        for (int i = 1; i <= p.Saved.TermCount; ++i)
            if (p.Saved.Term[i].Value == 1 && p.Saved.Term[i].Exponent != 1)
                f.add(seed, "a term of value 1 carries an exponent");

        DisplayEvaluator evaluator(display);
        const auto value = evaluator.run();
        // An inexact division also ends up here, so passing this point shows that every division
        // in the expression comes out whole. The return keeps the empty result from being read
        // below.
        if (!value) {
            f.add(seed, "the test cannot evaluate ", display);
            return;
        }
        const Text right = std::to_string(*value);
        if (q.choices.CorrectChoice == 5) {
            ++noneOfTheAbove;
            if (b.correctBox != 5)
                f.add(seed, "None of the above is right but box ", b.correctBox, " is judged right");
            // Results are whole numbers, so comparing texts is enough to compare values.
            for (int i = 1; i <= 4; ++i)
                if (b.text[static_cast<std::size_t>(i)] == right)
                    f.add(seed, "box ", i, " shows the right value ", right, " in a None of the above problem");
        } else if (b.text[static_cast<std::size_t>(b.correctBox)] != right) {
            f.add(seed, "right box ", b.text[static_cast<std::size_t>(b.correctBox)], " for ", display, " = ", right);
        }
        // The working copy is consumed, the saved expression never.
        Expression working = RestoreExpression(p);
        EvaluateExpression(working);
        if (!(RestoreExpression(p) == p.Saved))
            f.add(seed, "evaluation changed the saved expression");
    });
    EXPECT_GT(noneOfTheAbove, 5500);
    EXPECT_LT(noneOfTheAbove, 7600);
    // Guards against a sweep in which the exponent conditions above pass merely because hardly any
    // exponent was drawn.
    EXPECT_GT(withExponent, 1000);
}

namespace {

// Filled in by member order: first number, second number, inner operator, exponent, value. The
// value is the one before the exponent is applied, so Single(3, 2) holds 3 and not 9.
ExpressionTerm Single(int n, int exponent = 1) { return {n, 0, ' ', exponent, n}; }
// Any operator other than '+' is taken as a minus.
ExpressionTerm Parenthesised(int a, char op, int b, int exponent = 1)
{
    return {a, b, op, exponent, op == '+' ? a + b : a - b};
}

// Operator i stands between terms i and i + 1, so callers pass one operator fewer than terms. Slot
// 0 of both arrays stays unused.
Expression Make(std::initializer_list<ExpressionTerm> terms, std::initializer_list<char> ops)
{
    Expression e;
    for (const ExpressionTerm& t : terms)
        e.Term[++e.TermCount] = t;
    int i = 0;
    for (char op : ops)
        e.Operator[++i] = Text(1, op);
    return e;
}

}  // namespace

TEST(OrderOfOperations, EvaluatesStrictlyByRankThenLeftToRight)
{
    struct Case {
        Expression e;
        const char* display;
        const char* value;
    };
    // Some display texts are split into adjacent literals because a hex escape swallows every hex
    // digit after it: "\x86" followed directly by 4 would be read as a single escape. The first
    // case is 8 x 36 - 6 = 282, the second 7 + (8 / 4) x 3 = 13.
    const Case cases[] = {
        {Make({Single(8), Parenthesised(4, '+', 2, 2), Single(6)}, {kTimesChar, '-'}), "8\x8D(4+2)\x91-6 = ?", "282"},
        {Make({Single(7), Single(8), Single(4), Single(3)}, {'+', kDivisionChar, kTimesChar}), "7+8\x86" "4\x8D" "3 = ?",
         "13"},
        {Make({Single(2), Single(9), Single(3)}, {'-', kTimesChar}), "2-9\x8D" "3 = ?", "-25"},
        {Make({Single(54), Single(3, 2), Single(5)}, {kDivisionChar, '-'}), "54\x86" "3\x91-5 = ?", "1"},
        {Make({Single(6), Single(4), Single(2)}, {kTimesChar, kDivisionChar}), "6\x8D" "4\x86" "2 = ?", "12"},
        {Make({Single(8), Single(2), Single(4)}, {kDivisionChar, kTimesChar}), "8\x86" "2\x8D" "4 = ?", "16"},
        {Make({Single(5), Single(5), Single(3)}, {'-', '-'}), "5-5-3 = ?", "-3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExpressionText(c.e), c.display);
        Expression working = c.e;
        EXPECT_EQ(EvaluateExpression(working), c.value) << c.display;
        // Each step merges two terms, so a finished evaluation has one left.
        EXPECT_EQ(working.TermCount, 1);
    }
}

TEST(OrderOfOperations, RemoveTermClosesTheGapAndLeavesTheLastTermAlone)
{
    Expression e = Make({Single(1), Single(2), Single(3), Single(4)}, {'+', '-', kTimesChar});
    // The operator in front of the removed term goes with it: 1 + 2 - 3 x 4 becomes 1 - 3 x 4.
    RemoveTerm(e, 2);
    EXPECT_EQ(e.Term[2].Value, 3);
    EXPECT_EQ(e.Term[3].Value, 4);
    EXPECT_EQ(e.Operator[1], "-");
    EXPECT_EQ(e.Operator[2], Text(1, kTimesChar));
    Expression last = Make({Single(1), Single(2)}, {'+'});
    // With nothing behind the last term to move up, its slot and the operator before it keep their
    // old contents.
    RemoveTerm(last, 2);
    EXPECT_EQ(last.Term[2].Value, 2);
    EXPECT_EQ(last.Operator[1], "+");
}
