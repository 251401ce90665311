/*
 * Draws a two-addend decimal problem and its five answer choices. Shapes and digits are redrawn
 * until they fit, then the accepted addends, kept as whole hundredths, are turned into numbers,
 * padded texts and column digits. Tests and choices work from the integer sum, so floating point
 * enters when a value is displayed, not when one is checked.
 */
#include "lessons/unit1/Adding_Decimal_Numbers.h"

#include "lesson_window/number_format.h"

#include <algorithm>

namespace corvanta::unit1 {
namespace {

// Each addend has no whole digit or one and up to two decimal places; the
// sum is at least 2.
constexpr int kMostWholeDigits = 1, kMostPlaces = 2;
constexpr int kLeastSumHundredths = 200;

// The addend's digits, most significant first, each 1 to 9.
int DrawAddend(Random& rng, int whole, int places)
{
    int digits = 0;
    // With one whole digit and one place, draws of 3 and 5 give 35, which is scaled by 10 to 350
    // hundredths.
    for (int k = whole + places; k >= 1; --k)
        digits = digits * 10 + RandInt(rng, 1, 9);
    return digits * static_cast<int>(Pow10(2 - places));
}

Text PaddedText(int hundredths)
{
    const int ones = hundredths / 100 % 10, tenths = hundredths / 10 % 10, last = hundredths % 10;
    return Text{'1', char('0' + ones), '.', char('0' + tenths), char('0' + last), '1'};
}

double HundredthsValue(int hundredths) { return hundredths / 100.0; }

}  // namespace

AddingProblem AddingGenerator::generateProblem(Random& rng) const
{
    AddingProblem p;
    RedrawGuard guard(kAddingTitle);
    for (;;) {
        guard.nextTry();
        p.Whole1 = RandInt(rng, 0, kMostWholeDigits);
        p.Places1 = RandInt(rng, 0, kMostPlaces);
        if (p.Whole1 + p.Places1 == 0)
            continue;
        RedrawGuard secondGuard(kAddingTitle);
        do {
            secondGuard.nextTry();
            p.Whole2 = RandInt(rng, 0, kMostWholeDigits);
            p.Places2 = RandInt(rng, 0, kMostPlaces);
        } while (p.Whole2 + p.Places2 == 0);
        if (p.Whole1 + p.Whole2 == 0 || p.Places1 + p.Places2 == 0 ||
            (p.Whole1 == p.Whole2 && p.Places1 == p.Places2))
            continue;

        p.Hundredths1 = DrawAddend(rng, p.Whole1, p.Places1);
        p.Hundredths2 = DrawAddend(rng, p.Whole2, p.Places2);
        // Passes when some addend has a whole digit and some addend has two places. The digits are
        // already drawn by now, so testing earlier would change the sequence of draws.
        if (std::max(p.Whole1, p.Whole2) + std::max(p.Places1, p.Places2) != 3)
            continue;
        // The lowest wrong choice is the sum minus 2, so this floor keeps it from going negative;
        // 1.11 + 0.89 just passes and gives a lowest choice of 0.
        if (p.SumHundredths() < kLeastSumHundredths)
            continue;
        break;
    }
    p.Addend1 = HundredthsValue(p.Hundredths1);
    p.Addend2 = HundredthsValue(p.Hundredths2);
    p.PaddedText1 = PaddedText(p.Hundredths1);
    p.PaddedText2 = PaddedText(p.Hundredths2);
    const Text* padded[3] = {nullptr, &p.PaddedText1, &p.PaddedText2};
    for (int n = 1; n <= 2; ++n) {
        const int at[4] = {0, 1, 3, 4};  // ones, tenths, hundredths in the padded text
        for (int place = 1; place <= 3; ++place) {
            // A place the addend lacks reads as 0, so 3.5 supplies a hundredths digit of 0.
            p.AddDigitText[n][place] = Text(1, (*padded[n])[at[place]]);
            p.AddDigitValue[n][place] = (*padded[n])[at[place]] - '0';
        }
    }
    return p;
}

AddingQuestion AddingGenerator::generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }

AddingQuestion AddingGenerator::buildChoices(const AddingProblem& problem, Random& /*draws nothing*/) const
{
    AddingQuestion q;
    q.problem = problem;
    const int s = q.problem.SumHundredths();
    const int offsets[5] = {0, -200, -100, 100, 200};
    q.choices.ChoiceKind = 2;
    for (int i = 0; i < 5; ++i) {
        // A sum of 377 gives 3.77, 1.77, 2.77, 4.77 and 5.77. Values count from 0 and texts from
        // 1, which puts the right answer in text slot 1.
        q.AddChoiceValue[i] = HundredthsValue(s + offsets[i]);
        q.choices.ChoiceText[i + 1] = NumToStr(q.AddChoiceValue[i]);
    }
    q.choices.CorrectChoice = 1;
    return q;
}

Text AddendText(int hundredths)
{
    Text t = NumToStr(HundredthsValue(hundredths));
    return t[0] == '.' ? "0" + t : t;
}

Text AddingProblemLine(const AddingProblem& p)
{
    return "Add: " + AddendText(p.Hundredths1) + " + " + AddendText(p.Hundredths2);
}

}  // namespace corvanta::unit1
