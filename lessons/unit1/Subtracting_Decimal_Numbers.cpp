#include "lessons/unit1/Subtracting_Decimal_Numbers.h"

#include "lesson_window/number_format.h"

#include <cstdlib>

namespace corvanta::unit1 {
namespace {

// Both numbers have two digits or three: the fewest and how many counts are
// drawn from.
constexpr int kFewestDigits = 2, kDigitCountValues = 2;

// A nearby wrong difference is up to 10 above the right one or 11 below.
constexpr int kNearbyValues = 22, kNearbyAbove = 10;

Text DrawDigits(Random& rng, int count)
{
    Text digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + DrawBelow(rng, 10));
    return digits;
}

void FixZero(char& digit)
{
    if (digit == '0')
        digit = '1';
}

int DigitAt(const Text& digits, std::size_t i) { return digits[i] - '0'; }

// An answer entry: its text and its exact value.
struct Entry {
    Text text;
    Micros value = 0;
};

Entry EntryOf(Micros value) { return {MicrosText(value), value}; }

// The digits X read with the point after any of their digits from the right,
// or before the first: X / 10^(Int(r * length) + 1).
Entry MisplacePoint(Random& rng, const Text& digits)
{
    const int shift = DrawBelow(rng, static_cast<int>(digits.size())) + 1;
    return EntryOf(DigitsValue(digits) * kMicrosPerUnit / Pow10(shift));
}

Text NearbyNumber(Random& rng, std::int64_t differenceValue)
{
    return NumToStr(static_cast<double>(differenceValue - DrawBelow(rng, kNearbyValues) + kNearbyAbove));
}

}  // namespace

void CompleteSubtractingProblem(SubtractingProblem& p)
{
    p.PointShift = p.MinuendPointPos - p.SubtrahendPointPos;
    p.PaddedMinuend = p.MinuendDigits + Text(static_cast<std::size_t>(p.PointShift), '0');
    const std::int64_t difference = DigitsValue(p.PaddedMinuend) - DigitsValue(p.SubtrahendDigits);
    p.DifferenceDigits = NumToStr(static_cast<double>(difference));
    p.AnswerPlaces = static_cast<int>(p.PaddedMinuend.size()) - p.MinuendPointPos + 1;
    p.AnswerText = MicrosText(difference * kMicrosPerUnit / Pow10(p.AnswerPlaces));
}

SubtractingProblem SubtractingGenerator::generateProblem(Random& rng) const
{
    SubtractingProblem p;
    p.DigitCount = DrawBelow(rng, kDigitCountValues) + kFewestDigits;
    const auto n = static_cast<std::size_t>(p.DigitCount);

    RedrawGuard guard(kSubtractingTitle);
    for (;;) {
        guard.nextTry();
        p.MinuendDigits = DrawDigits(rng, p.DigitCount);
        p.SubtrahendDigits = DrawDigits(rng, p.DigitCount);
        if (DigitsValue(p.SubtrahendDigits) >= DigitsValue(p.MinuendDigits))
            continue;
        FixZero(p.MinuendDigits[0]);
        FixZero(p.SubtrahendDigits[0]);
        FixZero(p.MinuendDigits[n - 1]);
        FixZero(p.SubtrahendDigits[n - 1]);
        // The top digits stay at least 2 above the bottom ones where the
        // worked solution would otherwise borrow from a zero.
        if (DigitAt(p.MinuendDigits, 0) - DigitAt(p.SubtrahendDigits, 0) < 2)
            continue;
        if (n == 3 && DigitAt(p.MinuendDigits, 1) - DigitAt(p.SubtrahendDigits, 1) < 2)
            continue;
        break;
    }

    RedrawGuard pointGuard(kSubtractingTitle);
    do {
        pointGuard.nextTry();
        p.MinuendPointPos = DrawBelow(rng, p.DigitCount) + 1;
        p.SubtrahendPointPos = DrawBelow(rng, p.DigitCount) + 1;
    } while (std::abs(p.MinuendPointPos - p.SubtrahendPointPos) > 1 || p.SubtrahendPointPos > p.MinuendPointPos);

    CompleteSubtractingProblem(p);
    return p;
}

SubtractingQuestion SubtractingGenerator::generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }

SubtractingQuestion SubtractingGenerator::buildChoices(const SubtractingProblem& problem, Random& rng) const
{
    SubtractingQuestion q;
    q.problem = problem;
    const SubtractingProblem& p = q.problem;
    const std::int64_t difference = DigitsValue(p.DifferenceDigits);

    std::array<Entry, 6> entry;
    entry[1] = {p.AnswerText, TextMicros(p.AnswerText)};

    for (int i = 2; i <= 5; ++i) {
        RedrawGuard guard(kSubtractingTitle);
        for (;;) {
            guard.nextTry();
            if (i == 2) {
                entry[i] = MisplacePoint(rng, p.DifferenceDigits);
            } else if (i == 3) {
                q.NearbyDigits = NearbyNumber(rng, difference);
                entry[i] = MisplacePoint(rng, q.NearbyDigits);
            } else if (i == 4) {
                entry[i] = MisplacePoint(rng, q.NearbyDigits);
            } else {
                const bool useDifference = Draw(rng) < 0.5 && p.DifferenceDigits.size() >= 3;
                if (useDifference) {
                    entry[i] = MisplacePoint(rng, p.DifferenceDigits);
                } else {
                    const bool useNearby = Draw(rng) < 0.5 && q.NearbyDigits.size() >= 3;
                    entry[i] = MisplacePoint(rng, useNearby ? q.NearbyDigits : NearbyNumber(rng, difference));
                }
            }

            // Equal texts are told apart by a nudge of -0.5 to +0.4, exact in
            // millionths; a nudge that leaves it equal or negative is redrawn.
            bool failed = false;
            for (int j = 1; j < i; ++j) {
                if (entry[i].text == entry[j].text) {
                    failed = true;
                    entry[i] = EntryOf(entry[i].value + DrawBelow(rng, 10) * kMicrosPerUnit / 10 - kMicrosPerUnit / 2);
                }
            }
            if (!failed)
                break;
            bool accepted = entry[i].value >= 0;
            for (int j = 1; j < i; ++j)
                accepted = accepted && entry[i].text != entry[j].text;
            if (accepted)
                break;
        }
    }

    q.choices.ChoiceKind = 3;
    for (int i = 1; i <= 5; ++i)
        q.choices.ChoiceText[i] = entry[i].text;
    q.choices.CorrectChoice = 1;
    return q;
}

}  // namespace corvanta::unit1
