/*
 * Checks decimal multiplication questions against a product worked out in whole numbers from the
 * factors' digits. The sweep rebuilds the expected answer text, finds it in the box judged right,
 * and makes sure it is absent when "None of the above" is the answer. It also counts those
 * questions to hold their share within bounds. Two smaller tests fix the spacing of digits on the
 * grid and the one choice format that keeps a leading zero.
 */
#include "lessons/unit1/Multiplying_Decimal_Numbers.h"
#include "../../../support/lesson_sweep.h"
#include "../../../support/pure_test_support.h"

using namespace corvanta;
using namespace corvanta::unit1;
using namespace corvanta::lessons::sweep;

TEST(MultiplyingSweep, EverySeedShowsTheExactProductOrNoneOfTheAbove)
{
    resetForTest();
    int noneOfTheAbove = 0;
    SweepAllSeeds(MultiplyingGenerator{}, [&](const MultiplyingQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const MultiplyingProblem& p = q.problem;
        // These shapes also protect the substr calls below. The smallest product is 100 * 10 =
        // 1000, four digits, and there are at most three places, so at least one digit is left
        // before the point.
        if (p.Factor1Digits.size() != 3 || p.Factor2Digits.size() != 2 || p.Factor1Digits[0] == '0' ||
            p.Factor2Digits[0] == '0' || p.Factor1Places < 1 || p.Factor1Places > 2 || p.Factor2Places < 0 ||
            p.Factor2Places > 1) {
            f.add(seed, "factors ", p.Factor1Digits, "/", p.Factor1Places, " ", p.Factor2Digits, "/", p.Factor2Places);
            return;
        }
        // The product keeps all the places of its factors, trailing zeros too.
        const long long product = std::stoll(p.Factor1Digits) * std::stoll(p.Factor2Digits);
        // Places add up: 4.72 x 35 has 2 + 0 places, so 16520 becomes "165.20" with its last zero
        // kept.
        const int places = p.Factor1Places + p.Factor2Places;
        const Text digits = std::to_string(product);
        const Text expected = digits.substr(0, digits.size() - places) + "." + digits.substr(digits.size() - places);
        const Millionths value = product * kUnit / Scale(places);
        const Text shownFirst = SpaceDigits(p.Factor1Digits, p.Factor1Places, 0);
        if (20 - static_cast<int>(shownFirst.size()) < 1)
            f.add(seed, "first factor past the grid");

        // Choice 5 stands for "None of the above" and must also land in box 5, so it may not be
        // shuffled among the others.
        if (q.choices.CorrectChoice == 5) {
            ++noneOfTheAbove;
            if (b.correctBox != 5)
                f.add(seed, "None of the above is right but box ", b.correctBox, " is judged right");
            // Values are compared here rather than texts, so a box showing 165.2 would still be
            // caught when the product is written 165.20.
            for (int i = 1; i <= 4; ++i) {
                Millionths v = 0;
                if (ParseDecimal(b.text[static_cast<std::size_t>(i)], v) && v == value)
                    f.add(seed, "box ", i, " shows the right value in a None of the above problem");
            }
        } else if (b.text[static_cast<std::size_t>(b.correctBox)] != expected) {
            f.add(seed, "right box ", b.text[static_cast<std::size_t>(b.correctBox)], " expected ", expected);
        }
        // Box 5 is left out of the numeric test, which runs whichever answer is right.
        for (int i = 1; i <= 4; ++i) {
            Millionths v = 0;
            if (!ParseDecimal(b.text[static_cast<std::size_t>(i)], v) || v <= 0)
                f.add(seed, "box ", i, " shows ", b.text[static_cast<std::size_t>(i)]);
        }
    });
    // About one problem in five.
    EXPECT_GT(noneOfTheAbove, 5500);
    // The two bounds lie evenly round 6550, a fifth of about 32750 questions. A change to the
    // number of seeds swept or to the share of these questions needs new bounds.
    EXPECT_LT(noneOfTheAbove, 7600);
}

TEST(Multiplying, SpaceDigitsPutsThePointOrTheGapBeforeEachDigit)
{
    // With a gap of 1 the point takes the blank's place instead of adding a column, so "472" fills
    // six columns as " 4 7.2". With as many places as digits the text starts with the point, as in
    // ".45".
    struct Case {
        const char* digits;
        int places, gap;
        const char* expected;
    };
    const Case cases[] = {
        {"472", 2, 0, "4.72"}, {"472", 1, 0, "47.2"},     {"472", 1, 1, " 4 7.2"},
        {"35", 0, 1, " 3 5"},  {"16520", 3, 0, "16.520"}, {"45", 2, 0, ".45"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpaceDigits(c.digits, c.places, c.gap), c.expected) << c.digits << " " << c.places;
}

TEST(Multiplying, ChoicesNearOneKeepTheGeneralFormatsLeadingZero)
{
    // 1.00 x 1.0 with the first factor a tenth smaller gives 0.9: the one
    // choice written in the general number format keeps its zero.
    resetForTest();
    int seen = 0;
    // Stops after the first seed that shows such a choice, though all five choices of that seed
    // are still looked at.
    for (int seed = 0; seed <= kLastSeed && seen == 0; ++seed) {
        Random rng;
        rng.seed(static_cast<std::uint32_t>(seed));
        const MultiplyingQuestion q = MultiplyingGenerator{}.generate(rng);
        for (int i = 1; i <= 5; ++i) {
            const Text& t = q.choices.ChoiceText[i];
            // Searching backwards from position 0 can match only at the start, so "10.2" does not
            // count.
            if (t.rfind("0.", 0) == 0) {
                ++seen;
                // Taking a tenth off 1.09 leaves 0.99 but off 1.10 leaves 1.00, so only a first
                // factor beginning with 10 can fall below one.
                EXPECT_EQ(q.problem.Factor1Digits.substr(0, 2), "10") << t;
            }
        }
    }
    EXPECT_GT(seen, 0) << "no seed draws a product under one";
}
