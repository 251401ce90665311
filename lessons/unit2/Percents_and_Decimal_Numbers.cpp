#include "lessons/unit2/Percents_and_Decimal_Numbers.h"

namespace corvanta::unit2 {
namespace {

// The number has two to four digits.
constexpr int kConversionKinds = 2;
constexpr int kFewestDigits = 2, kMostDigits = 4;

// Decimal places by kind and digit count; a range draws once more.
int DrawDecimalPlaces(Random& rng, int kind, int digitCount)
{
    if (digitCount == 2)
        return kind == 1 ? 2 : 0;
    if (digitCount == 3)
        return kind == 1 ? RandInt(rng, 2, 3) : RandInt(rng, 0, 1);
    return kind == 1 ? RandInt(rng, 3, 4) : RandInt(rng, 1, 2);
}

}  // namespace

Text ScaledGivenText(const PercentsDecimalsProblem& p, int power)
{
    // Millionths hold every value the lesson shows: from 4 places down to
    // a tenth of that (5 places) up to 10^4 times 9999.
    return MicrosText(static_cast<Micros>(p.DigitValue) * Pow10(6 + power - p.DecimalPlaces));
}

Text GivenNumberText(const PercentsDecimalsProblem& p) { return ScaledGivenText(p, 0); }

Text ConvertedText(const PercentsDecimalsProblem& p) { return ScaledGivenText(p, p.ConversionKind == 1 ? 2 : -2); }

PercentsDecimalsProblem PercentsDecimalsGenerator::generateProblem(Random& rng) const
{
    PercentsDecimalsProblem p;
    p.ConversionKind = RandInt(rng, 1, kConversionKinds);
    p.DigitCount = RandInt(rng, kFewestDigits, kMostDigits);
    p.DecimalPlaces = DrawDecimalPlaces(rng, p.ConversionKind, p.DigitCount);
    const int low = static_cast<int>(Pow10(p.DigitCount - 1));
    const int high = static_cast<int>(Pow10(p.DigitCount)) - 1;
    RedrawGuard guard(kPercentsDecimalsTitle);
    do {
        guard.nextTry();
        p.DigitValue = RandInt(rng, low, high);
    } while (p.DigitValue % 10 == 0);

    const Text digits = std::to_string(p.DigitValue);
    p.DigitText = Text(4 - digits.size(), ' ') + digits;
    p.SpacedNumber = " ";
    for (char c : p.DigitText) {
        p.SpacedNumber += c;
        p.SpacedNumber += ' ';
    }
    if (p.DecimalPlaces > 0)
        p.SpacedNumber[static_cast<std::size_t>(9 - 2 * p.DecimalPlaces - 1)] = '.';
    return p;
}

PercentsDecimalsQuestion PercentsDecimalsGenerator::generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }

PercentsDecimalsQuestion PercentsDecimalsGenerator::buildChoices(const PercentsDecimalsProblem& problem, Random& /*draws nothing*/) const
{
    PercentsDecimalsQuestion q;
    q.problem = problem;
    const PercentsDecimalsProblem& p = q.problem;
    ChoiceSet& c = q.choices;
    c.ChoiceKind = 2;
    // Kind 1: x * 100, x * 1, x * 0.1, x * 10 as percents;
    // kind 2: x / 100, x / 0.01, x / 0.1, x / 10.
    static constexpr int kPercentPowers[5] = {0, 2, 0, -1, 1};
    static constexpr int kDecimalPowers[5] = {0, -2, 2, 1, -1};
    for (int i = 1; i <= 4; ++i) {
        if (p.ConversionKind == 1)
            c.ChoiceText[i] = " " + ScaledGivenText(p, kPercentPowers[i]) + " %";
        else
            c.ChoiceText[i] = " " + ScaledGivenText(p, kDecimalPowers[i]);
    }
    c.CorrectChoice = 1;
    return q;
}

}  // namespace corvanta::unit2
