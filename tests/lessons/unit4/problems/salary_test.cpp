/*
 * Tests the unit 4 salary questions at three depths: hand-built problems with known texts and
 * layouts, a few pinned seeds, and a sweep over the whole seed range. Hand-built problems come
 * from Problem, which works out the answer with the same Money operations the lesson offers. The
 * sweep instead recomputes each answer in whole cents through ExpectedCents, so a mistake in
 * Money's rounding cannot hide by appearing on both sides of a comparison.
 */
#include "lessons/unit4/Salary.h"
#include "lessons/unit4/unit4_support.h"
#include "lesson_window/number_format.h"
#include "platform/random.h"
#include "unit4_sweep.h"

#include <gtest/gtest.h>

namespace corvanta::unit4 {
namespace {

using namespace sweep;

// Kind 1 asks for the annual salary and multiplies; another kind divides the annual salary and
// rounds. Problem(2, 1, 15000) gives 15000 / 52 = 288.4615..., so the answer is $288.46.
SalaryProblem Problem(int kind, int period, int givenDollars, int worker = 1, int job = 1)
{
    SalaryProblem p;
    p.Kind = kind;
    p.Period = period;
    p.WorkerRow = worker;
    p.JobRow = job;
    p.Given = Money::FromDollars(givenDollars);
    // Comes last because it reads Given and, through Periods(), the period set above.
    p.Answer = kind == 1 ? p.Given * p.Periods() : DividedRounded(p.Given, p.Periods());
    return p;
}

TEST(SalaryTest, WorkedExamplesPlaceTheirAmounts)
{
    struct Case {
        int kind, period, given;
        const char* answer;
        int amountColumn, bracketWidth, answerColumn;
    };
    // In the annual-to-period rows the amount column stays 25 and the bracket 13 wide whatever the
    // period; only the answer column moves, with the length of the answer.
    const Case cases[] = {
        {1, 1, 280, "$14,560", 21, 14, 24},  // $280 centred under "Weekly Salary"
        {2, 4, 15000, "$1250", 25, 13, 26},  // no comma, no cents
        {2, 1, 15000, "$288.46", 25, 13, 25},
        {2, 4, 15030, "$1252.50", 25, 13, 24},
        {2, 3, 15000, "$625", 25, 13, 26},
        {1, 2, 1540, "$40,040", 22, 15, 26},  // a biweekly salary without a comma
    };
    for (const Case& c : cases) {
        const SalaryProblem p = Problem(c.kind, c.period, c.given);
        const SalaryLayout l = SalaryExplanationLayout(p);
        EXPECT_EQ(p.AnswerText(), c.answer) << c.given;
        EXPECT_EQ(l.AmountColumn, c.amountColumn) << c.given;
        EXPECT_EQ(l.BracketWidth, c.bracketWidth) << c.given;
        EXPECT_EQ(l.AnswerColumn, c.answerColumn) << c.given;
    }
    EXPECT_EQ(Problem(1, 2, 1540).GivenText(), "$1540");
    EXPECT_EQ(SalaryExplanationLayout(Problem(2, 3, 15000)).LabelColumn, 1);  // "Semimonthly Salary = "
}

TEST(SalaryTest, ProblemTextsReadAsWritten)
{
    EXPECT_EQ(SalaryProblemText(Problem(1, 1, 280)),
              "Jerry works as a mechanical engineer.  His weekly salary is $280.  What is his annual salary?");
    EXPECT_EQ(SalaryProblemText(Problem(2, 3, 15000, 2, 3)),
              "Susan works as a programmer.  Her annual salary is $15,000.  What is her semimonthly salary?");
}

TEST(SalaryTest, PinnedSeedsGiveTheirQuestions)
{
    // The first text is the right one. The other three climb in $10 steps and skip it: seed 7
    // lists 2646.67, 2656.67 and 2676.67, leaving the gap that 2666.67 fills.
    const auto questions = ExpectPinnedWording(SalaryGenerator{}, SalaryProblemText, {
        {0, "Zored works as a court reporter.  Her annual salary is $18,540.  What is her biweekly salary?",
         {"$713.08", "$683.08", "$693.08", "$703.08"}},
        {1, "Zored works as a secretary.  Her semimonthly salary is $670.  What is her annual salary?",
         {"$16,080", "$16,050", "$16,060", "$16,070"}},
        {7, "Todd works as an accountant.  His annual salary is $32,000.  What is his monthly salary?",
         {"$2666.67", "$2646.67", "$2656.67", "$2676.67"}},
    });
    for (const auto& q : questions) {
        EXPECT_EQ(q.choices.ChoiceKind, 1);
        EXPECT_EQ(q.choices.CorrectChoice, 1);
    }
}

// Text 1 holds the right amount and texts 2 to 4 the wrong ones in rising order. With the answer
// in fourth place the run is 14,530, 14,540, 14,550, 14,560, so text 2 must start $30 below it.
TEST(SalaryTest, TheRunOfAmountsFollowsThePlaceOfTheAnswer)
{
    Random rng;
    // A seed whose question is $280 a week with the answer in the fourth place.
    bool found = false;
    for (int seed = 0; seed <= kLastSeed && !found; ++seed) {
        rng.seed(static_cast<std::uint32_t>(seed));
        const SalaryQuestion q = SalaryGenerator{}.generate(rng);
        if (q.problem.Answer != Money::FromDollars(14560) || q.choices.ChoiceText[2] != "$14,530")
            continue;
        found = true;
        EXPECT_EQ(q.choices.ChoiceText[1], "$14,560");
        EXPECT_EQ(q.choices.ChoiceText[3], "$14,540");
        EXPECT_EQ(q.choices.ChoiceText[4], "$14,550");
    }
    // The checks sit inside the search, so without this the test would pass when no seed matched.
    EXPECT_TRUE(found);
}

// The answer by the rounding rule on the exact quotient: half a cent and up
// rounds up.
std::int64_t ExpectedCents(const SalaryProblem& p)
{
    // Indexed by Period, which starts at 1; slot 0 is filler.
    static constexpr int kPeriods[5] = {0, 52, 26, 24, 12};
    const std::int64_t given = p.Given.cents();
    const int n = kPeriods[p.Period];
    // Adding n before dividing by 2n rounds half up in integers: $15,000 over 52 is (3000000 + 52)
    // / 104 = 28846 cents.
    return p.Kind == 1 ? given * n : (2 * given + n) / (2 * n);
}

TEST(SalaryTest, EverySeedGivesFourBoxesWithTheRightAmount)
{
    SweepAllSeeds(SalaryGenerator{}, [](const SalaryQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const SalaryProblem& p = q.problem;
        if (q.choices.ChoiceKind != 1 || b.count != 4)
            f.add(seed, "the salary question shows a fifth box");
        const std::int64_t cents = ExpectedCents(p);
        CheckRightBox(b, DollarsNoCents(cents), seed, f);
        // The lower bounds are the smallest cases worked above: $280 x 52 = $14,560 and $15,000 /
        // 52 = $288.46.
        const bool inRange = p.Kind == 1 ? cents >= 1456000 && cents <= 4008000 : cents >= 28846 && cents <= 333333;
        if (!inRange)
            f.add(seed, "the answer is out of range: ", cents);
        for (int i = 1; i <= 4; ++i)
            if (b.text[static_cast<std::size_t>(i)] == kNoneOfTheAbove)
                f.add(seed, "a box reads None of the above");
        // The problem text from row 4.5 ends above the formula of row 9; the
        // comments fit the box.
        if (WrappedRows(SalaryProblemText(p), 38) > 4)
            f.add(seed, "the problem text runs into the choices");
        CheckExplanation(SalaryComments(p), DollarsNoCents(cents), seed, f);
        // The last column of the answer is its start plus its length less one: $1252.50 from
        // column 24 ends on 31.
        const SalaryLayout l = SalaryExplanationLayout(p);
        if (l.LabelColumn < 1 || l.AnswerColumn < l.LabelColumn ||
            l.AnswerColumn + static_cast<int>(p.AnswerText().size()) - 1 > 40)
            f.add(seed, "the worked explanation leaves the grid");
    });
}

}  // namespace
}  // namespace corvanta::unit4
