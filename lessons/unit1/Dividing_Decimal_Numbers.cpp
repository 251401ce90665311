/*
 * Makes a division problem backwards: a divisor and a quotient are drawn and multiplied, so the
 * division comes out even. Point positions are then drawn until DividingPointsAccepted agrees, and
 * CompleteDividingProblem derives the places and the answer text without further draws. The four
 * wrong choices vary the point or the digits of the quotient, and are nudged or redrawn until they
 * are positive and differ from the earlier choices.
 */
#include "lessons/unit1/Dividing_Decimal_Numbers.h"

#include "lesson_window/number_format.h"

#include <array>

namespace corvanta::unit1 {
namespace {

// The divisor has two digits or three, the quotient two or three: the
// lowest and how many values are drawn from. The dividend has at most five
// digits.
constexpr int kLowestTwoDigitDivisor = 10, kTwoDigitDivisors = 90;
constexpr int kLowestThreeDigitDivisor = 100, kThreeDigitDivisors = 900;
constexpr int kLowestQuotient = 10, kQuotientValues = 990;
constexpr long kLargestDividend = 99999;

// A nearby wrong quotient is up to 50 above the right one or 51 below.
constexpr int kNearbyValues = 102, kNearbyAbove = 50;

Text NearbyNumber(Random& rng, std::int64_t quotient)
{
    // A small quotient can lead to 0 or less, as with 11 - 101 + 50 = -40; Fails turns such a
    // choice down.
    return WholeNumberText(quotient - DrawBelow(rng, kNearbyValues) + kNearbyAbove);
}

// A choice fails against an earlier one when it is the same text or the same
// value, or when it is not above 0.
bool Fails(const Text& choice, const Text& earlier)
{
    // Values are compared as well as texts because 1.1 and 1.10 are different texts for the same
    // answer.
    const Micros v = TextMicros(choice);
    return choice == earlier || v == TextMicros(earlier) || v <= 0;
}

}  // namespace

void CompleteDividingProblem(DividingProblem& p)
{
    // Take 45 and 5535 with both points after the first digit: 4.5 has 1 place and 5.535 has 3, so
    // the quotient 123 gets 2 places and the answer is 1.23. DivisorValue must be nonzero here.
    p.DivisorPlaces = Length(p.DivisorDigits) - p.DivisorPointPos;
    p.DividendPlaces = Length(p.DividendDigits) - p.DividendPointPos;
    p.QuotientDigits = WholeNumberText(p.DividendValue / p.DivisorValue);
    p.QuotientPlaces = p.DividendPlaces - p.DivisorPlaces;
    p.AnswerPointPos = Length(p.QuotientDigits) - p.QuotientPlaces;
    p.AnswerText = InsertDecimalPoint(p.QuotientDigits, p.AnswerPointPos);
}

Text InsertDecimalPoint(const Text& digits, int n)
{
    // Equality counts too, so a whole answer such as 11 gets no trailing point.
    if (n >= Length(digits))
        return digits;
    return digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
}

bool DividingPointsAccepted(const Text& divisorDigits, const Text& dividendDigits, int divisorPointPos,
                            int dividendPointPos)
{
    const int divisorPlaces = Length(divisorDigits) - divisorPointPos;
    const int dividendPlaces = Length(dividendDigits) - dividendPointPos;
    if (dividendPlaces < divisorPlaces || (divisorPlaces == 1 && dividendPointPos == 0))
        return false;
    const std::int64_t quotient = DigitsValue(dividendDigits) / DigitsValue(divisorDigits);
    // The answer's point may not fall before the quotient's first digit, since InsertDecimalPoint
    // adds no zeros. For .10989 / 9.99 the quotient 11 has two digits but would need three places,
    // so the pair is refused.
    return Length(WholeNumberText(quotient)) >= dividendPlaces - divisorPlaces;
}

DividingProblem DividingGenerator::generateProblem(Random& rng) const
{
    DividingProblem p;
    RedrawGuard guard(kDividingTitle);
    for (;;) {
        guard.nextTry();
        const long divisor = Draw(rng) < 0.5 ? DrawBelow(rng, kTwoDigitDivisors) + kLowestTwoDigitDivisor
                                             : DrawBelow(rng, kThreeDigitDivisors) + kLowestThreeDigitDivisor;
        const long quotient = DrawBelow(rng, kQuotientValues) + kLowestQuotient;
        const long dividend = quotient * divisor;
        // LongDivision relies on a quotient without zeros, so that no partial dividend is smaller
        // than the divisor; a quotient of 105 is drawn again.
        if (WholeNumberText(quotient).find('0') != Text::npos || dividend > kLargestDividend)
            continue;
        p.DivisorValue = divisor;
        p.DividendValue = dividend;
        p.DivisorDigits = WholeNumberText(divisor);
        p.DividendDigits = WholeNumberText(dividend);
        break;
    }

    RedrawGuard pointGuard(kDividingTitle);
    do {
        pointGuard.nextTry();
        // The draw stays below the length, so the divisor has at least one decimal place and
        // MovePoints has something to move.
        p.DivisorPointPos = DrawBelow(rng, Length(p.DivisorDigits));
        p.DividendPointPos = DrawBelow(rng, Length(p.DivisorDigits));
    } while (!DividingPointsAccepted(p.DivisorDigits, p.DividendDigits, p.DivisorPointPos, p.DividendPointPos));

    CompleteDividingProblem(p);
    return p;
}

DividingQuestion DividingGenerator::generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }

DividingQuestion DividingGenerator::buildChoices(const DividingProblem& problem, Random& rng) const
{
    DividingQuestion q;
    q.problem = problem;
    const DividingProblem& p = q.problem;
    const std::int64_t quotient = DigitsValue(p.QuotientDigits);
    auto& choice = q.choices.ChoiceText;
    choice[1] = p.AnswerText;

    for (int i = 2; i <= 5; ++i) {
        RedrawGuard guard(kDividingTitle);
        for (;;) {
            guard.nextTry();
            Text digits;
            // Choice 2 keeps the right digits, choice 3 draws a nearby number, choice 4 reuses
            // that number, and choice 5 picks among these sources. Both tests for choice 5 draw
            // before they look at the length, so short digits still use up the draw.
            if (i == 2) {
                digits = p.QuotientDigits;
            } else if (i == 3) {
                q.NearbyDigits = NearbyNumber(rng, quotient);
                digits = q.NearbyDigits;
            } else if (i == 4) {
                digits = q.NearbyDigits;
            } else if (Draw(rng) < 0.5 && Length(p.QuotientDigits) >= 3) {
                digits = p.QuotientDigits;
            } else if (Draw(rng) < 0.5 && Length(q.NearbyDigits) >= 3) {
                digits = q.NearbyDigits;
            } else {
                digits = NearbyNumber(rng, quotient);
            }
            const int point = DrawBelow(rng, Length(digits));
            choice[i] = InsertDecimalPoint(digits, point);

            // Each failing comparison nudges the digits; the choice is rebuilt
            // from them once the pass is over.
            bool failed = false;
            for (int m = 1; m < i; ++m) {
                if (Fails(choice[i], choice[m])) {
                    failed = true;
                    digits = WholeNumberText(TextMicros(digits) / kMicrosPerUnit + DrawBelow(rng, 10) - 5);
                }
            }
            if (!failed)
                break;
            // The point was drawn for the old length. If 100 with point 2 has been nudged to 97,
            // the text becomes 97 with no point.
            choice[i] = InsertDecimalPoint(digits, point);
            bool stillFails = false;
            for (int m = 1; m < i; ++m)
                stillFails = stillFails || Fails(choice[i], choice[m]);
            if (!stillFails)
                break;
        }
    }

    q.choices.ChoiceKind = 3;
    q.choices.CorrectChoice = 1;
    return q;
}

}  // namespace corvanta::unit1
