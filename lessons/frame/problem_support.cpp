/*
 * Builds the answer choices of the lessons' problems and converts between numbers and their texts.
 * The choice functions that take no generator pass the program's own one to their counterparts, so
 * both forms share one set of rules. RedrawGuard bounds the loop that looks for distinct
 * sentences. The Micros functions keep decimals as whole millionths and go through a double only
 * to write them.
 */
#include "lessons/frame/problem_support.h"

#include "lesson_flow/choice_generation.h"
#include "lesson_window/number_format.h"
#include "platform/fatal.h"
#include "platform/random.h"

#include <cmath>

namespace corvanta::lessons {

ChoiceSet DollarRunChoices(Random& rng, Money answer, MoneyFormat format, int kind)
{
    // Offsets in dollars of texts 2 to 4 for each place of the answer.
    static constexpr int kOffsets[4][3] = {{10, 20, 30}, {-10, 10, 20}, {-20, -10, 10}, {-30, -20, -10}};
    ChoiceSet c;
    c.ChoiceKind = kind;
    c.ChoiceText[1] = format(answer);
    // Place 2 with an answer of $50 takes the second row and gives $40, $60 and $70, so $50 is
    // second smallest. Place 4 subtracts up to $30, so an answer has to be above $30 for positive
    // texts.
    const int place = RandInt(rng, 1, 4);
    for (int k = 0; k < 3; ++k)
        c.ChoiceText[k + 2] = format(answer + Money::FromDollars(kOffsets[place - 1][k]));
    c.CorrectChoice = 1;
    return c;
}

ChoiceSet DollarRunChoices(Money answer, MoneyFormat format, int kind)
{
    return DollarRunChoices(Random::program(), answer, format, kind);
}

ChoiceSet MoneyChoices(Random& rng, Money answer, double spread, int kind)
{
    ChoiceSet c;
    c.ChoiceKind = kind;
    MakeMoneyChoices(rng, answer, spread, c.ChoiceText, c.CorrectChoice);
    return c;
}

ChoiceSet MoneyChoices(Money answer, double spread, int kind)
{
    return MoneyChoices(Random::program(), answer, spread, kind);
}

// The codes must give at least five different sentences; with fewer, a redraw loop runs into its
// cap and the program ends.
ChoiceSet DistinctSentenceChoices(Random& rng, int code, int codes, Text (*text)(int), const char* lessonTitle)
{
    ChoiceSet c;
    c.ChoiceKind = 3;
    c.CorrectChoice = 1;
    c.ChoiceText[1] = text(code);
    for (int i = 2; i <= 5; ++i) {
        // Made anew for each text, so one text's redraws don't use up the tries of the next.
        RedrawGuard guard(lessonTitle);
        bool repeated = true;
        while (repeated) {
            guard.nextTry();
            c.ChoiceText[i] = text(DrawBelow(rng, codes));
            repeated = false;
            // Compares the sentences, not the codes, because two codes may share a sentence.
            for (int j = 1; j < i; ++j)
                repeated = repeated || c.ChoiceText[i] == c.ChoiceText[j];
        }
    }
    return c;
}

void RedrawGuard::nextTry()
{
    // Counts before comparing: with a cap of 10000, that many tries pass and the next one ends the
    // program.
    if (++tries_ > maxTries_)
        fatalEnd(QStringLiteral("%1: no problem could be drawn from this seed.").arg(QString::fromLatin1(lessonTitle_)));
}

Text WholeNumberText(std::int64_t value) { return NumToStr(static_cast<double>(value)); }

std::int64_t Pow10(int n)
{
    // A 64-bit value holds 10 to the power 18 but not 19, hence the limit on n.
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

std::int64_t DigitsValue(const Text& digits)
{
    std::int64_t v = 0;
    // "907" builds up as 9, 90, 907, and an empty text gives 0. The characters are not checked, so
    // the caller must pass digits only.
    for (char c : digits)
        v = v * 10 + (c - '0');
    return v;
}

// A value of at most 15 significant digits converts to the double nearest to
// it, which the 15-digit number text writes back exactly.
Text MicrosText(Micros value) { return NumToStr(static_cast<double>(value) / kMicrosPerUnit); }

Text MicrosGeneralText(Micros value) { return GeneralFormat(static_cast<double>(value) / kMicrosPerUnit); }

Micros TextMicros(const Text& text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    // Steps past either sign, but only a minus is remembered.
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    Micros whole = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        whole = whole * 10 + (text[i++] - '0');
    Micros fraction = 0;
    Micros place = kMicrosPerUnit;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // "5.83" adds 8 * 100000 and 3 * 10000 to 5000000, giving 5830000. After six decimals
            // place is 0, so further digits are dropped without rounding.
            place /= 10;
            fraction += (text[i++] - '0') * place;
        }
    }
    const Micros v = whole * kMicrosPerUnit + fraction;
    // The sign comes last because a whole part of 0 can't carry it: "-0.5" becomes -500000.
    return negative ? -v : v;
}

}  // namespace corvanta::lessons
