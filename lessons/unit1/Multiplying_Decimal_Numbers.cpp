/*
 * Draws a multiplication of a three-digit by a two-digit decimal number and the answer choices
 * that go with it. A problem keeps its factors as digit strings with a count of decimal places
 * beside each, so the product is worked out in whole numbers and SpaceDigits puts the point back.
 * The wrong choices are then built from that product as exact Micros amounts and redrawn together
 * until they differ. Both stages draw from the one generator passed in, so the order of the draws
 * decides which question comes out.
 */
#include "lessons/unit1/Multiplying_Decimal_Numbers.h"

#include "lesson_window/number_format.h"

#include <array>

namespace corvanta::unit1 {
namespace {

// The first factor has three digits and one or two decimal places, the
// second two digits and none or one.
constexpr int kFactor1Digits = 3, kFactor2Digits = 2;
constexpr int kFewestFactor1Places = 1, kFactor1PlaceValues = 2;
constexpr int kFactor2PlaceValues = 2;

// A nearby wrong product is up to 50 above the right one or 51 below; below
// the bound the right answer moves behind none of the above.
constexpr int kNearbyValues = 102, kNearbyAbove = 50;
constexpr double kNoneOfTheAboveBelow = 0.2;

Text DrawDigits(Random& rng, int count)
{
    Text digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + DrawBelow(rng, 10));
    return digits;
}

Micros DigitsMicros(const Text& digits, int places) { return DigitsValue(digits) * kMicrosPerUnit / Pow10(places); }

// value * 10 or value / 10 exactly; the answer has at most three places.
Micros Times(Micros value, int ten) { return ten > 0 ? value * 10 : value / 10; }

}  // namespace

// The expression n - i runs down to 1, so places 0 writes no point. For "16520" with 3 places and
// gap 0 it is 3 at the digit 5, which gives "16.520".
Text SpaceDigits(const Text& digits, int places, int gap)
{
    Text out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (n - i == places)
            out += '.';
        else
            out += Text(static_cast<std::size_t>(gap), ' ');
        out += digits[static_cast<std::size_t>(i)];
    }
    return out;
}

MultiplyingProblem MultiplyingGenerator::generateProblem(Random& rng) const
{
    MultiplyingProblem p;
    p.Factor1Places = DrawBelow(rng, kFactor1PlaceValues) + kFewestFactor1Places;
    p.Factor2Places = DrawBelow(rng, kFactor2PlaceValues);
    p.Factor1Digits = DrawDigits(rng, kFactor1Digits);
    p.Factor2Digits = DrawDigits(rng, kFactor2Digits);
    // A leading zero becomes 1 instead of being redrawn, which keeps the factors at three and two
    // digits. The product is then 1000 to 98901, so even three decimal places leave a digit before
    // the point.
    if (p.Factor1Digits[0] == '0')
        p.Factor1Digits[0] = '1';
    if (p.Factor2Digits[0] == '0')
        p.Factor2Digits[0] = '1';
    p.TotalPlaces = p.Factor1Places + p.Factor2Places;
    p.ProductDigits = NumToStr(static_cast<double>(DigitsValue(p.Factor1Digits) * DigitsValue(p.Factor2Digits)));
    p.AnswerText = SpaceDigits(p.ProductDigits, p.TotalPlaces, 0);
    return p;
}

MultiplyingQuestion MultiplyingGenerator::generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }

MultiplyingQuestion MultiplyingGenerator::buildChoices(const MultiplyingProblem& problem, Random& rng) const
{
    MultiplyingQuestion q;
    q.problem = problem;
    const MultiplyingProblem& p = q.problem;
    ChoiceSet& c = q.choices;
    c.ChoiceKind = 2;
    c.CorrectChoice = 1;
    c.ChoiceText[1] = p.AnswerText;

    const Micros answer = DigitsMicros(p.ProductDigits, p.TotalPlaces);
    const Micros factor1 = DigitsMicros(p.Factor1Digits, p.Factor1Places);
    const std::int64_t factor2Digits = DigitsValue(p.Factor2Digits);
    std::array<Micros, 6> value{};
    value[1] = answer;

    RedrawGuard guard(kMultiplyingTitle);
    for (;;) {
        guard.nextTry();
        const int ten = Draw(rng) < 0.5 ? -1 : 1;
        value[2] = Times(answer, ten);
        value[5] = Times(answer, -ten);
        value[3] = answer - (DrawBelow(rng, kNearbyValues) - kNearbyAbove) * kMicrosPerUnit;
        const Micros step = Draw(rng) < 0.5 ? kMicrosPerUnit / 10 : -kMicrosPerUnit / 10;
        // The mistake here is a first factor that is 0.1 too large or too small: 4.72 × 3.5
        // becomes 4.82 × 3.5 = 16.87 or 4.62 × 3.5 = 16.17.
        value[4] = (factor1 + step) * factor2Digits / Pow10(p.Factor2Places);

        for (int i : {2, 3, 5})
            c.ChoiceText[i] = MicrosText(value[i]);
        // Only this choice is written in the general number format.
        c.ChoiceText[4] = MicrosGeneralText(value[4]);

        // Texts alone are not enough, because AnswerText keeps its trailing zeros and an equal
        // amount may be written differently. The nearby product can also hit the answer itself or
        // fall to zero or below. One clash redraws all four.
        bool rejected = false;
        for (int i = 2; i <= 5 && !rejected; ++i) {
            for (int j = 1; j < i && !rejected; ++j)
                rejected = c.ChoiceText[i] == c.ChoiceText[j] || value[i] == value[j] || value[i] <= 0;
        }
        if (!rejected)
            break;
    }

    // Entry 5 was checked against the others above, so it can take the place of the right answer
    // without repeating a shown choice.
    if (Draw(rng) < kNoneOfTheAboveBelow) {
        c.ChoiceText[1] = c.ChoiceText[5];
        c.CorrectChoice = 5;
    }
    return q;
}

}  // namespace corvanta::unit1
