/*
 * Checks decimal subtraction questions by turning both numbers into millionths and subtracting
 * them exactly. The sweep tests the shape of each pair, then compares the difference with the box
 * judged right. Two further tests fill in a problem by hand, let CompleteSubtractingProblem work
 * out the difference, and look at the answer or at the choices built from it. Point positions name
 * the digit that the point stands before, counted from 1.
 */
#include "lessons/unit1/Subtracting_Decimal_Numbers.h"
#include "../../../support/lesson_sweep.h"
#include "../../../support/pure_test_support.h"

using namespace corvanta;
using namespace corvanta::unit1;
using namespace corvanta::lessons::sweep;

namespace {

// A number of the lesson: digits with the point before digit pointPos.
Millionths NumberValue(const Text& digits, int pointPos)
{
    // "63" with position 2 has 2 - 2 + 1 = 1 place and is 6.3; "47" with position 1 has two places
    // and is .47. Multiplying by the unit before dividing keeps the result exact.
    Millionths v = 0;
    for (char ch : digits)
        v = v * 10 + (ch - '0');
    return v * kUnit / Scale(static_cast<int>(digits.size()) - pointPos + 1);
}

}  // namespace

TEST(SubtractingSweep, EverySeedSubtractsASmallerNumberAndShowsFiveExactChoices)
{
    resetForTest();
    SweepAllSeeds(SubtractingGenerator{}, [](const SubtractingQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const SubtractingProblem& p = q.problem;
        const Text& top = p.MinuendDigits;
        const Text& bottom = p.SubtrahendDigits;
        const auto n = static_cast<std::size_t>(p.DigitCount);
        // Both numbers must have the same two or three digits. The return matters, because the
        // tests below index into the texts.
        if ((n != 2 && n != 3) || top.size() != n || bottom.size() != n) {
            f.add(seed, "digit counts");
            return;
        }
        // The bottom number's first digit is thus at least 1, so with the gap of 2 demanded below
        // the top's is at least 3 and still shows 2 or more after lending one.
        if (top[0] == '0' || bottom[0] == '0' || top.back() == '0' || bottom.back() == '0')
            f.add(seed, "a number begins or ends with 0: ", top, " ", bottom);
        // No borrowing from a zero in the worked solution.
        if (top[0] - bottom[0] < 2 || (n == 3 && top[1] - bottom[1] < 2))
            f.add(seed, "leading digits too close: ", top, " ", bottom);
        // The points either stand at the same digit or the top number's is one further right. The
        // second case, as in 6.3 - .47, needs one zero added to the top number.
        if (p.SubtrahendPointPos > p.MinuendPointPos || p.MinuendPointPos > p.SubtrahendPointPos + 1)
            f.add(seed, "point positions ", p.MinuendPointPos, " ", p.SubtrahendPointPos);

        const Millionths difference = NumberValue(top, p.MinuendPointPos) - NumberValue(bottom, p.SubtrahendPointPos);
        if (difference <= 0)
            f.add(seed, "difference not positive");
        if (b.text[static_cast<std::size_t>(b.correctBox)] != DecimalText(difference))
            f.add(seed, "right box ", b.text[static_cast<std::size_t>(b.correctBox)], " for ", top, "/",
                  p.MinuendPointPos, " - ", bottom, "/", p.SubtrahendPointPos);
        // Zero is allowed as a choice here; only negative values and unreadable texts are
        // reported.
        for (int i = 1; i <= 5; ++i) {
            Millionths v = 0;
            if (!ParseDecimal(b.text[static_cast<std::size_t>(i)], v) || v < 0)
                f.add(seed, "box ", i, " shows ", b.text[static_cast<std::size_t>(i)]);
        }
    });
}

TEST(Subtracting, TheAnswerLinesUpThePointsAndDropsTrailingZeros)
{
    // The difference digits and the answer are tested apart because only the answer loses its
    // trailing zeros: .53 - .23 has digits "30" but the answer ".3".
    struct Case {
        const char* top;
        int topPoint;
        const char* bottom;
        int bottomPoint;
        const char* differenceDigits;
        const char* answer;
    };
    const Case cases[] = {
        {"63", 2, "47", 1, "583", "5.83"},  // a zero is added to the top number
        {"852", 2, "314", 2, "538", "5.38"},
        {"53", 1, "21", 1, "32", ".32"},
        {"53", 1, "23", 1, "30", ".3"},
    };
    for (const Case& c : cases) {
        SubtractingProblem p;
        p.MinuendDigits = c.top;
        p.MinuendPointPos = c.topPoint;
        p.SubtrahendDigits = c.bottom;
        p.SubtrahendPointPos = c.bottomPoint;
        // The digit count is an input as well and has to be set before the problem is completed.
        p.DigitCount = static_cast<int>(p.MinuendDigits.size());
        CompleteSubtractingProblem(p);
        EXPECT_EQ(p.DifferenceDigits, c.differenceDigits);
        EXPECT_EQ(p.AnswerText, c.answer);
    }
}

TEST(Subtracting, EqualEntriesAreNudgedExactlyAndNeverKeptNegative)
{
    // A difference of 12 makes nearby numbers of one digit, whose misplaced
    // point always gives the same text: entry 4 then starts equal to entry 3
    // and only the nudge tells them apart.
    resetForTest();
    SubtractingProblem p;
    p.MinuendDigits = "31";
    p.SubtrahendDigits = "19";
    // Position 1 for both makes the problem .31 - .19 = .12.
    p.MinuendPointPos = p.SubtrahendPointPos = 1;
    p.DigitCount = 2;
    CompleteSubtractingProblem(p);
    // Stops at once on any other difference, since the rest of the test would no longer reach the
    // equal entries it is about.
    ASSERT_EQ(p.DifferenceDigits, "12");
    for (int seed = 0; seed < 3000; ++seed) {
        Random rng;
        rng.seed(static_cast<std::uint32_t>(seed));
        // Goes past the generator's own drawing, so all 3000 seeds vary only the choices for the
        // same two numbers.
        const SubtractingQuestion q = SubtractingGenerator{}.buildChoices(p, rng);
        for (int i = 1; i <= 5; ++i) {
            const Text& t = q.choices.ChoiceText[i];
            Millionths v = 0;
            ASSERT_TRUE(ParseDecimal(t, v)) << t;
            EXPECT_GE(v, 0) << "seed " << seed;
            EXPECT_FALSE(HasNoiseDigits(t)) << t;
            // Comparing with the earlier entries alone covers every pair once.
            for (int j = 1; j < i; ++j)
                EXPECT_NE(t, q.choices.ChoiceText[j]) << "seed " << seed;
        }
    }
}
