/*
 * Draws the numbers of a percent problem, builds its four answer texts and words its sentence.
 * GeneratePercentProblem redraws until the percent is tidy, and BuildPercentQuestion derives the
 * wrong answers from its float values by misplacing an operation or a factor of 100. Both draw
 * from the Random they are given, so the order and number of draws decide which problem a given
 * random sequence yields.
 */
#include "lessons/unit2/percent_problem.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit2 {
namespace {

// The amount and the base are two-digit numbers: the lowest and how many
// values are drawn from. A fifth of the questions or fewer put a whole number
// up to 100 in place of the right answer.
constexpr int kLowestNumber = 10, kNumberValues = 90;
constexpr int kProblemKinds = 3;
constexpr float kReplacedAtMost = 0.2f;
constexpr int kLargestReplacement = 100;

bool HasExponent(const Text& t) { return t.find('E') != Text::npos; }

}  // namespace

// The divisibility test works because 100 * a / b has at most two decimals exactly when b divides
// 10000 * a. For 12 and 48, 120000 / 48 leaves no remainder and the percent is 25; for 10 and 30 a
// remainder of 10 forces a new pair. Both numbers stay below 100, so the product fits an int.
PercentProblem GeneratePercentProblem(Random& rng, const char* lessonTitle)
{
    PercentProblem p;
    RedrawGuard guard(lessonTitle);
    for (;;) {
        guard.nextTry();
        const int first = DrawBelowSingle(rng, kNumberValues) + kLowestNumber;
        const int second = DrawBelowSingle(rng, kNumberValues) + kLowestNumber;
        // An equal pair would be 100%, which the last test rejects too; leaving here spends no
        // kind draw on it.
        if (first == second)
            continue;
        // At most two decimals: an exact test on the whole numbers.
        if (10000 * first % second != 0)
            continue;
        p.AmountValue = static_cast<float>(first);
        p.BaseValue = static_cast<float>(second);
        p.PercentValue = 100.0f * p.AmountValue / p.BaseValue;
        p.AmountText = NumToStr(p.AmountValue);
        p.BaseText = NumToStr(p.BaseValue);
        p.PercentText = NumToStr(p.PercentValue);
        // Drawn before the percent is checked: 48 and 12 use up this draw and are then rejected at
        // 400%.
        p.ProblemKind = DrawBelowSingle(rng, kProblemKinds) + 1;
        if (p.PercentValue < 100.0f)
            return p;
    }
}

PercentQuestion BuildPercentQuestion(Random& rng, const PercentProblem& p, ExponentFallback fallback, const char* lessonTitle)
{
    PercentQuestion q;
    q.problem = p;
    const float a = p.AmountValue, b = p.BaseValue, pc = p.PercentValue;
    const bool everyQuestion = fallback == ExponentFallback::EveryQuestion;
    ChoiceSet& c = q.choices;
    c.ChoiceKind = 2;
    // Each operation rounds to single precision, as the texts were made.
    float v = 0;
    switch (p.ProblemKind) {
    // For 12 = 25% of 48 the texts are 12, 1200, 0.0192 and 192.
    case 1:
        c.ChoiceText[1] = NumToStr(a);
        c.ChoiceText[2] = NumToStr(b * pc);
        v = b / pc;
        c.ChoiceText[3] = NumToStr(v / 100.0f);
        if (HasExponent(c.ChoiceText[3]))
            c.ChoiceText[3] = NumToStr(v);
        c.ChoiceText[4] = NumToStr(v * 100.0f);
        break;
    // The same numbers give 25, 0.25, 5.76 and 57600.
    case 2:
        c.ChoiceText[1] = NumToStr(pc);
        c.ChoiceText[2] = NumToStr(a / b);
        v = a / 100.0f;
        c.ChoiceText[3] = NumToStr(v * b);
        if (everyQuestion && HasExponent(c.ChoiceText[3])) {
            v = a / 10.0f;
            c.ChoiceText[3] = NumToStr(v * b);
        }
        v = a * 100.0f;
        c.ChoiceText[4] = NumToStr(v * b);
        break;
    // Here they give 48, 0.48, 300 and 3.
    default:
        c.ChoiceText[1] = NumToStr(b);
        c.ChoiceText[2] = NumToStr(a / pc);
        v = a * pc;
        c.ChoiceText[3] = NumToStr(v);
        c.ChoiceText[4] = NumToStr(v / 100.0f);
        if (everyQuestion && HasExponent(c.ChoiceText[4]))
            c.ChoiceText[4] = NumToStr(v / 10.0f);
        break;
    }
    c.CorrectChoice = 1;

    if (DrawSingle(rng) <= kReplacedAtMost) {
        RedrawGuard guard(lessonTitle);
        bool readsLikeWrongAnswer = true;
        while (readsLikeWrongAnswer) {
            guard.nextTry();
            q.ReplacementValue = DrawBelowSingle(rng, kLargestReplacement) + 1;
            const Text replacement = NumToStr(q.ReplacementValue);
            readsLikeWrongAnswer = false;
            for (int i = 2; i <= 4; ++i)
                readsLikeWrongAnswer = readsLikeWrongAnswer || c.ChoiceText[i] == replacement;
        }
        // The right value's text is exact (a whole number or a multiple of .25).
        const Text replacement = NumToStr(q.ReplacementValue);
        // Only boxes 2 to 4 were compared above, so the number may equal the right answer; box 1
        // then stays correct although ReplacementValue is set.
        if (replacement != c.ChoiceText[1]) {
            c.ChoiceText[1] = replacement;
            c.CorrectChoice = 5;
        }
    }
    return q;
}

Text PercentQuestionText(const PercentProblem& p)
{
    switch (p.ProblemKind) {
    case 1: return "What number is " + p.PercentText + "% of " + p.BaseText + "?";
    case 2: return p.AmountText + " is what percent of " + p.BaseText + "?";
    default: return p.PercentText + "% of what number is " + p.AmountText + "?";
    }
}

}  // namespace corvanta::unit2
