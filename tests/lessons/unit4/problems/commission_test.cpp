/*
 * Checks commission problems from the generated numbers to the texts, choices and explanation a
 * student sees. Hand-worked cases and pinned seeds fix particular amounts and wordings, while the
 * sweep recomputes the pay in whole cents for each seed and compares it with the right box. Kind 1
 * pays the commission itself; kind 2 pays the greater of the commission and a guaranteed minimum.
 * Rates are held in quarters of a percent, so 35 means 8.75%.
 */
#include "lessons/unit4/Commission.h"
#include "lesson_window/number_format.h"
#include "platform/random.h"
#include "unit4_sweep.h"

#include <gtest/gtest.h>

namespace corvanta::unit4 {
namespace {

using namespace sweep;

// Draws until the generator gives a problem of this kind with this rate and
// these sales: the examples below are all reachable.
CommissionProblem Find(int kind, int rateQuarters, int sales)
{
    // Seeds are tried in order and the first match wins, so the result is the same on each run.
    // Kind, rate and sales are compared, but not the worker, surname or product, which a test must
    // set itself if it checks wording.
    Random rng;
    for (int seed = 0; seed <= kLastSeed; ++seed) {
        rng.seed(static_cast<std::uint32_t>(seed));
        const CommissionProblem p = CommissionGenerator{}.generateProblem(rng);
        if (p.Kind == kind && p.RateQuarters == rateQuarters && p.Sales == Money::FromDollars(sales))
            return p;
    }
    ADD_FAILURE() << "no seed gives " << kind << " " << rateQuarters << " " << sales;
    // ADD_FAILURE does not leave the function, so a default problem goes back and the caller's own
    // checks still run.
    return {};
}

TEST(CommissionTest, MinimumOrCommissionPicksTheGreater)
{
    struct Case {
        int rateQuarters, sales;
        const char* commission;
        const char* salary;
        const char* answer;
    };
    // For the second case, 25 quarters are 6.25%, and 6.25% of $4200 is $262.50. That lies midway
    // between $250 and $275 and goes up, so the minimum wins. In the third, $586.25 is nearer to
    // $575 than to $600, so the commission wins.
    const Case cases[] = {
        {20, 5000, "$250", "$250", "$250"},     // equal: the salary is boxed
        {25, 4200, "$262.50", "$275", "$275"},  // half way up to the next $25
        {35, 6700, "$586.25", "$575", "$586.25"},
        {20, 4000, "$200", "$200", "$200"},     // the smallest
        {35, 8000, "$700", "$700", "$700"},     // the largest
    };
    for (const Case& c : cases) {
        const CommissionProblem p = Find(2, c.rateQuarters, c.sales);
        EXPECT_EQ(FormatDollarsNoCents(p.Commission), c.commission);
        EXPECT_EQ(FormatDollarsNoCents(p.Salary), c.salary);
        EXPECT_EQ(FormatDollarsNoCents(p.Answer), c.answer);
    }
}

TEST(CommissionTest, TextsWriteRatesAndSalesPlainly)
{
    CommissionProblem p = Find(1, 35, 6500);
    EXPECT_EQ(p.RateText(), "8.75");
    EXPECT_EQ(p.RateDecimal(), "0.0875");
    EXPECT_EQ(p.SalesText(), "$6500");
    // Find left these rows to the seed; fixing them pins the name, pronoun and product in the
    // sentence.
    p.WorkerRow = 4;
    p.SurnameRow = 1;
    p.ProductRow = 5;
    EXPECT_EQ(CommissionProblemText(p), "Susan Pell sells appliances.  She receives a straight commission of 8.75% of "
                                        "sales.  If Susan has sales of $6500 during the week, what is her commission?");
    // The texts are worked out from RateQuarters when called, so changing the field is enough: 24
    // quarters give 6 and 22 give 5.5%, with no trailing zeros.
    p.RateQuarters = 24;
    EXPECT_EQ(p.RateText(), "6");
    EXPECT_EQ(p.RateDecimal(), "0.06");
    p.RateQuarters = 22;
    EXPECT_EQ(p.RateDecimal(), "0.055");
}

TEST(CommissionTest, PinnedSeedsGiveTheirQuestions)
{
    const auto questions = ExpectPinnedWording(CommissionGenerator{}, CommissionProblemText, {
        {0,
         "Dana Blake is guaranteed a minimum of $300 a week or 6.5% of her total sales, whichever is greater.  If "
         "she has total sales of $4500 during the week, what is her gross pay?",
         {"$300", "$280", "$290", "$310"}},
        {1,
         "Dana Thompson sells appliances.  She receives a straight commission of 7.75% of sales.  If Dana has sales "
         "of $4100 during the week, what is her commission?",
         {"$317.75", "$297.75", "$307.75", "$327.75"}},
        {100,
         "Jerry Zizid sells computer systems.  He receives a straight commission of 8.25% of sales.  If Jerry has "
         "sales of $6000 during the week, what is his commission?",
         {"$495", "$475", "$485", "$505"}},
    });
    for (const auto& q : questions) {
        EXPECT_EQ(q.choices.ChoiceKind, 2);
    }
}

TEST(CommissionTest, EverySeedShowsTheRightPayInOneOfFourBoxes)
{
    SweepAllSeeds(CommissionGenerator{}, [](const CommissionQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const CommissionProblem& p = q.problem;
        // rate% x sales, and the minimum as the nearest multiple of $25.
        const std::int64_t commission = p.Sales.cents() * p.RateQuarters * 25 / 10000;
        std::int64_t answer = commission;
        if (p.Kind == 2) {
            // Adding half of $25 before the whole-number division rounds to the nearest multiple,
            // with ties going up: (26250 + 1250) / 2500 = 11, so $275.
            const std::int64_t salary = (commission + 1250) / 2500 * 2500;
            if (salary != p.Salary.cents())
                f.add(seed, "the minimum is ", p.Salary.cents());
            answer = std::max(answer, salary);
        }
        CheckRightBox(b, DollarsNoCents(answer), seed, f);
        // Both bounds are allowed in cents, $200 and $700, matching the smallest and largest cases
        // above.
        if (answer < 20000 || answer > 70000)
            f.add(seed, "the pay is out of range: ", answer);
        // From row 4, above the formula (row 9.5) or the gross-pay line (row 10).
        if (WrappedRows(CommissionProblemText(p), 38) > (p.Kind == 1 ? 5 : 6))
            f.add(seed, "the problem text runs into the choices");
        CheckExplanation(CommissionComments(p), p.Kind == 1 ? DollarsNoCents(answer) : MoneyText(answer), seed, f);
        const int column = CommissionColumn(p);
        // The column plus the text's length is one past its last character, so the amount must lie
        // within columns 15 to 35.
        if (column < 15 || column + static_cast<int>(DollarsNoCents(commission).size()) > 36)
            f.add(seed, "the commission is not under the bracket");
    });
}

}  // namespace
}  // namespace corvanta::unit4
