#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "lesson_window/engine_state.h"
#include "lesson_window/money.h"
#include "platform/draws.h"

// What every lesson's problem generator shares: the answer-choice set it hands
// to the answer step, the money choices, the cap on redraw loops, single draws
// of the program's generator and exact decimal values. Pure code: no widget
// header.

namespace corvanta::lessons {

// The answer texts of one problem as the answer step takes them. Kind 2 shows
// entries 1 to 4 shuffled and "None of the above" in box E; kind 3 shows all
// five shuffled. CorrectChoice names the entry that is right (5 with kind 2:
// "None of the above").
struct ChoiceSet {
    int ChoiceKind = 0;
    Table1<Text, 1, 5> ChoiceText;
    int CorrectChoice = 0;

    bool operator==(const ChoiceSet& o) const
    {
        return ChoiceKind == o.ChoiceKind && ChoiceText.cells == o.ChoiceText.cells && CorrectChoice == o.CorrectChoice;
    }
};

// A money formatter of the answer texts: FormatDollars or FormatDollarsNoCents.
using MoneyFormat = std::string (*)(Money);

// The answer among four amounts $10 apart: text 1 the answer; one draw
// Rand(1, 4) is its place among the four counted from the smallest, texts 2
// to 4 the other three in rising order; correct = 1.
ChoiceSet DollarRunChoices(Random& rng, Money answer, MoneyFormat format, int kind = 2);
ChoiceSet DollarRunChoices(Money answer, MoneyFormat format, int kind = 2);

// The money lessons' usual spread: wrong answers within a quarter of the answer.
inline double QuarterSpread(Money answer) { return answer.dollars() * 0.25; }
// The money lessons' usual choices: MakeMoneyChoices around the answer, four
// wrong amounts within spread of it (a quarter of it unless given), the
// answer behind "None of the above" one time in ten.
ChoiceSet MoneyChoices(Random& rng, Money answer, double spread, int kind = 2);
ChoiceSet MoneyChoices(Money answer, double spread, int kind = 2);
inline ChoiceSet MoneyChoices(Random& rng, Money answer) { return MoneyChoices(rng, answer, QuarterSpread(answer)); }

// The sentence choices of kind 3: text 1 the right sentence `text(code)`,
// texts 2 to 5 each drawn as `text(DrawBelow(rng, codes))` again until it
// differs from every text before it (codes that share a sentence count as
// one choice). Each text's redraws are capped, naming the lesson.
ChoiceSet DistinctSentenceChoices(Random& rng, int code, int codes, Text (*text)(int), const char* lessonTitle);

// Counts the tries of one redraw loop. None should ever reach the cap (the
// all-seeds sweep proves it); if one did, the program ends naming the lesson
// instead of hanging.
class RedrawGuard {
public:
    // A loop that may take more tries than most gives its own cap.
    explicit RedrawGuard(const char* lessonTitle, int maxTries = kMaxTries)
        : lessonTitle_(lessonTitle), maxTries_(maxTries)
    {
    }
    void nextTry();

    static constexpr int kMaxTries = 10000;

private:
    const char* lessonTitle_;
    int maxTries_;
    int tries_ = 0;
};

// A decimal number held exactly as a whole number of millionths, so that
// sums, shifts and nudges never pick up binary noise digits.
using Micros = std::int64_t;
constexpr Micros kMicrosPerUnit = 1000000;

// The number text of a whole number ("-12", "0", "907").
Text WholeNumberText(std::int64_t value);
// The length of a text as the grid counts columns.
inline int Length(const Text& text) { return static_cast<int>(text.size()); }

// 10 to the power n, 0 <= n <= 18.
std::int64_t Pow10(int n);
// The whole-number value of a digit text.
std::int64_t DigitsValue(const Text& digits);
// NumToStr of the exact value (".35", "5.83", "-12", "0").
Text MicrosText(Micros value);
// The general number format of the exact value: NumToStr but keeping the
// zero before the point of a value under one ("0.9").
Text MicrosGeneralText(Micros value);
// The value of a number text read from its start as far as it forms a
// number (sign, digits, point, digits); anything else reads as 0.
Micros TextMicros(const Text& text);

}  // namespace corvanta::lessons
