/*
 * Checks decimal division questions by recomputing each answer in whole-number arithmetic from the
 * digits and point positions of the problem. A sweep over the seeds compares the generator's
 * numbers and answer boxes with that result. Separate tests then drive the helpers directly: which
 * point positions are accepted, how the answer text is completed and how a point is put into
 * digits. Point positions here count the digits in front of the point, so 0 puts it before the
 * first digit.
 */
#include "lessons/unit1/Dividing_Decimal_Numbers.h"
#include "../../../support/lesson_sweep.h"
#include "../../../support/pure_test_support.h"

using namespace corvanta;
using namespace corvanta::unit1;
using namespace corvanta::lessons::sweep;

namespace {

// The value is digits divided by ten to the power of places. Keeping the two apart lets the sweep
// compare and divide without floating-point rounding.
struct Shown {
    long long digits = 0;
    int places = 0;
};

// A number as the question shows it: digits with a point after pointPos of them.
Shown ShownNumber(const Text& digits, int pointPos)
{
    // For "5535" with the point after 1 digit this gives digits 5535 and places 3, which is 5.535.
    return {std::stoll(digits), static_cast<int>(digits.size()) - pointPos};
}

}  // namespace

TEST(DividingSweep, EverySeedDividesExactlyToAQuotientOfAtLeastATenth)
{
    resetForTest();
    SweepAllSeeds(DividingGenerator{}, [](const DividingQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const DividingProblem& p = q.problem;
        // InsertDecimalPoint writes no point once the position reaches the length of the digits,
        // so a text without '.' below means that the number came out whole.
        const Text divisorText = InsertDecimalPoint(p.DivisorDigits, p.DivisorPointPos);
        const Text dividendText = InsertDecimalPoint(p.DividendDigits, p.DividendPointPos);
        if (divisorText.find('.') == Text::npos || dividendText.find('.') == Text::npos)
            f.add(seed, "a number without its point: ", dividendText, " / ", divisorText);
        if (18 - static_cast<int>(p.DivisorDigits.size()) < 1 || 20 + static_cast<int>(dividendText.size()) - 1 > kGridColumns)
            f.add(seed, "numbers past the grid");
        const Shown divisor = ShownNumber(p.DivisorDigits, p.DivisorPointPos);
        const Shown dividend = ShownNumber(p.DividendDigits, p.DividendPointPos);
        if (dividend.digits > 99999 || divisor.digits < 10 || divisor.digits > 999)
            f.add(seed, "numbers out of range");
        // DividingPointsAccepted refuses the same pairing, for example .5535 / 4.5, so a hit here
        // means that a refused draw got through.
        if (divisor.places == 1 && p.DividendPointPos == 0)
            f.add(seed, "a one-place divisor with a dividend below one");

        // dividend / divisor in millionths: it must come out exactly.
        const long long numerator = dividend.digits * Scale(divisor.places) * kUnit;
        // Each number's places move to the other side of the fraction. For 5.535 / 4.5 that is
        // 5535 * 10 million over 45 * 1000, which gives 1230000 millionths, or 1.23.
        const long long denominator = divisor.digits * Scale(dividend.places);
        if (numerator % denominator != 0) {
            f.add(seed, "inexact division ", dividendText, " / ", divisorText);
            // Leaves this seed, because the integer division below would cut off the remainder and
            // the later findings would compare against a wrong quotient.
            return;
        }
        const Millionths quotient = numerator / denominator;
        if (quotient < kUnit / 10)
            f.add(seed, "quotient below 0.1: ", dividendText, " / ", divisorText);
        // The points are ignored here: 5535 / 45 gives 123, the digits the pupil writes down
        // whatever the positions are.
        const Text digits = std::to_string(dividend.digits / divisor.digits);
        if (digits.find('0') != Text::npos)
            f.add(seed, "quotient digits with a 0: ", digits);
        if (b.text[static_cast<std::size_t>(b.correctBox)] != DecimalText(quotient))
            f.add(seed, "right box ", b.text[static_cast<std::size_t>(b.correctBox)], " for ", dividendText, " / ",
                  divisorText);
        // Boxes are numbered from 1. ParseDecimal has to succeed before v is looked at, so the
        // order of the two conditions matters.
        for (int i = 1; i <= 5; ++i) {
            Millionths v = 0;
            if (!ParseDecimal(b.text[static_cast<std::size_t>(i)], v) || v <= 0)
                f.add(seed, "box ", i, " shows ", b.text[static_cast<std::size_t>(i)]);
        }
    });
}

TEST(Dividing, EveryDrawableDivisionHasAcceptablePointPositions)
{
    // The point positions are redrawn until accepted: for every pair of
    // numbers that the first draws can keep, some positions must pass.
    for (long divisor = 10; divisor <= 999; ++divisor) {
        // Pairs are built from the quotient, so every dividend divides exactly. Quotients with a 0
        // digit and dividends over five digits are skipped, the same limits that the sweep
        // enforces: 101 * 999 = 100899 is dropped, for instance.
        for (long quotient = 10; quotient <= 999; ++quotient) {
            const long dividend = quotient * divisor;
            if (std::to_string(quotient).find('0') != std::string::npos || dividend > 99999)
                continue;
            const Text divisorDigits = std::to_string(divisor), dividendDigits = std::to_string(dividend);
            const int n = static_cast<int>(divisorDigits.size());
            bool any = false;
            // Both positions stay below the divisor's length, so each number keeps at least one
            // decimal place; the dividend is at least ten times the divisor and so always has more
            // digits. The search stops at the first accepted pair, since one is enough to let the
            // redrawing end.
            for (int a = 0; a < n && !any; ++a)
                for (int c = 0; c < n && !any; ++c)
                    any = DividingPointsAccepted(divisorDigits, dividendDigits, a, c);
            ASSERT_TRUE(any) << dividend << " / " << divisor;
        }
    }
}

TEST(Dividing, TheAnswerTakesItsPointFromBothNumbers)
{
    // The answers are literal texts, so the table also fixes their form: no zero before the point,
    // as in .226, and no point at all on a whole answer such as 11.
    struct Case {
        const char* divisor;
        int divisorPoint;
        const char* dividend;
        int dividendPoint;
        const char* answer;
    };
    const Case cases[] = {
        {"45", 1, "5535", 1, "1.23"},   // 5.535 / 4.5
        {"30", 0, "28350", 1, "9.45"},  // 2.8350 / .30
        {"307", 1, "69382", 0, ".226"}, // .69382 / 3.07
        {"45", 0, "495", 1, "11"},      // 4.95 / .45
    };
    for (const Case& c : cases) {
        // Digits, values and point positions must all be filled in before CompleteDividingProblem
        // is called, as it works AnswerText out from them.
        DividingProblem p;
        p.DivisorDigits = c.divisor;
        p.DividendDigits = c.dividend;
        p.DivisorValue = std::stol(c.divisor);
        p.DividendValue = std::stol(c.dividend);
        p.DivisorPointPos = c.divisorPoint;
        p.DividendPointPos = c.dividendPoint;
        CompleteDividingProblem(p);
        EXPECT_EQ(p.AnswerText, c.answer);
        EXPECT_TRUE(DividingPointsAccepted(c.divisor, c.dividend, c.divisorPoint, c.dividendPoint));
    }
    // 3.2701 / 61.7 = .053 has no answer text of the lesson's form: refused.
    EXPECT_FALSE(DividingPointsAccepted("617", "32701", 2, 1));
    // A one-place divisor never meets a dividend below one.
    EXPECT_FALSE(DividingPointsAccepted("45", "5535", 1, 0));
}

TEST(Dividing, InsertDecimalPointPlacesThePointAfterNDigits)
{
    // The last two cases cover a position equal to the length and one past it: both return the
    // digits unchanged.
    EXPECT_EQ(InsertDecimalPoint("123", 1), "1.23");
    EXPECT_EQ(InsertDecimalPoint("45", 0), ".45");
    EXPECT_EQ(InsertDecimalPoint("11", 2), "11");
    EXPECT_EQ(InsertDecimalPoint("11", 5), "11");
}
