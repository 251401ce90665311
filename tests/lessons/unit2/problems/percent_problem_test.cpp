// The two lessons that share the percent problem: "Using the Percent
// Equation" and "Percent Problems Using Proportions".
#include "lessons/unit2/Percent_Problems_Using_Proportions.h"
#include "lessons/unit2/Using_the_Percent_Equation.h"
#include "lesson_window/number_format.h"
#include "unit2_sweep.h"
#include "../../../support/pure_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

using namespace corvanta;
using namespace corvanta::unit2;
using namespace corvanta::unit2::sweep;

namespace {

// The exact value of each answer entry, by kind: the right one first.
std::array<double, 5> ExactEntries(int kind, double a, double b, double p)
{
    // Slot 0 is a filler so that the index matches the choice entries. p is the percent as a
    // number, 25 and not .25. For 12, 48 and 25, kind 1 gives 12, 1200, .0192 and 192; kind 2
    // gives 25, .25, 5.76 and 57600; kind 3 gives 48, .48, 300 and 3.
    switch (kind) {
    case 1: return {0, a, b * p, b / p / 100, b / p * 100};
    case 2: return {0, p, a / b, a / 100 * b, a * 100 * b};
    default: return {0, b, a / p, a * p, a * p / 100};
    }
}

// Whether the seven significant digits of a value below 1 need more than
// seven places after the point.
bool NeedsExponentForm(double v)
{
    // The format gives seven significant digits, as in "2.327273e-03"; the digits are put together
    // without the point, and trailing zeros go because they need no place.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", v);
    Text digits = Text(1, buf[0]) + Text(buf + 2, 6);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    // A value below 1 has -exponent - 1 zeros after the point and then its digits. 2.327273e-03
    // needs 2 + 7 = 9 places, which is too many; .0192 is 1.92e-02 and needs 1 + 3 = 4.
    return exponent < -4 || -exponent - 1 + static_cast<int>(digits.size()) > 7;
}

// Runs one lesson's generator over the seeds and checks each problem against figures worked out
// here from the amount and the base alone. Findings are gathered per seed, while the counts and
// sets outside the lambda collect what the whole sweep produced, for the totals at the end.
template <typename Generator>
void SweepPercentLesson(const Generator& generator)
{
    resetForTest();
    int noneOfTheAbove = 0;
    std::set<std::pair<int, int>> pairs;
    std::set<int> hundredthsOfPercents;
    int kinds[4] = {0, 0, 0, 0};
    SweepAllSeeds(generator, [&](const PercentQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const PercentProblem& p = q.problem;
        const int a = static_cast<int>(p.AmountValue), base = static_cast<int>(p.BaseValue);
        // The pair and its percent computed apart: a below b, at most two decimals.
        const bool exact = a == p.AmountValue && base == p.BaseValue && 10000 * a % base == 0;
        // The percent 100 * a / base has at most two decimals exactly when base divides 10000 * a:
        // for 11 and 16, 110000 / 16 = 6875, which is 68.75. A pair that fails is reported and
        // left, because the steps below rely on this division having no remainder.
        if (!exact || a < 10 || base > 99 || a >= base || p.ProblemKind < 1 || p.ProblemKind > 3) {
            f.add(seed, "pair ", a, " ", base, " kind ", p.ProblemKind);
            return;
        }
        ++kinds[p.ProblemKind];
        pairs.insert({a, base});
        // Divides first, into whole hundredths of a percent, and scales up afterwards. Nothing is
        // lost, as the remainder has just been shown to be zero.
        const Millionths percent = 10000LL * a / base * (kUnit / 100);
        hundredthsOfPercents.insert(static_cast<int>(percent / (kUnit / 100)));
        if (p.PercentText != DecimalText(percent) || p.AmountText != std::to_string(a) ||
            p.BaseText != std::to_string(base))
            f.add(seed, "texts ", p.AmountText, " ", p.BaseText, " ", p.PercentText);
        if (PercentQuestionText(p).size() > 40)
            f.add(seed, "question past the grid");
        // The values that the worked solutions move stay within their lanes:
        // the decimal after column 28, the percent centred under column 25.
        if (NumToStr(p.PercentValue / 100.0f).size() > 12 || p.PercentText.size() > 5)
            f.add(seed, "a moved value is too long: ", p.PercentText);

        const Text expected = p.ProblemKind == 1 ? std::to_string(a)
                              : p.ProblemKind == 2 ? DecimalText(percent)
                                                   : std::to_string(base);
        // CorrectChoice counts the entries and correctBox the boxes on the screen. When 5 is
        // right, a number from 1 to 100 has replaced the right answer in entry 1, so none of the
        // four boxes may show the expected text.
        if (q.choices.CorrectChoice == 5) {
            ++noneOfTheAbove;
            if (b.correctBox != 5 || q.ReplacementValue < 1 || q.ReplacementValue > 100)
                f.add(seed, "None of the above is right but box ", b.correctBox, " is judged right");
            for (int i = 1; i <= 4; ++i)
                if (b.text[static_cast<std::size_t>(i)] == expected)
                    f.add(seed, "box ", i, " shows the right answer in a None of the above problem");
        } else if (b.text[static_cast<std::size_t>(b.correctBox)] != expected) {
            f.add(seed, "right box ", b.text[static_cast<std::size_t>(b.correctBox)], " expected ", expected);
        }
        // Each wrong answer is its formula to seven significant digits.
        const auto exactValues =
            ExactEntries(p.ProblemKind, a, base, static_cast<double>(percent) / static_cast<double>(kUnit));
        // Starts at 2, because entry 1 holds the right answer or its replacement and has been
        // dealt with above.
        for (int i = 2; i <= 4; ++i) {
            const Text& t = q.choices.ChoiceText[i];
            Millionths v = 0;
            if (!ParseChoice(t, v)) {
                f.add(seed, "entry ", i, " reads '", t, "'");
                continue;
            }
            double want = exactValues[static_cast<std::size_t>(i)];
            // The amount question's quotient whose single-precision value
            // would need the exponent form is shown without the division by 100.
            const float quotient = static_cast<float>(base) / p.PercentValue;
            // For 40 and 75, 40 / 75 / 100 = .005333... would need nine places, so the entry reads
            // .5333334 and the wanted value grows by 100. The test uses the float quotient, since
            // the choice of form depends on its rounded digits.
            if (p.ProblemKind == 1 && i == 3 && NeedsExponentForm(quotient / 100.0f))
                want *= 100;
            // The relative part allows for seven significant digits, and the fixed part for the
            // steps of a millionth in which v is counted.
            if (std::abs(static_cast<double>(v) / kUnit - want) > want * 1e-6 + 1e-6)
                f.add(seed, "entry ", i, " '", t, "' is not ", want);
            // Eight characters are seven digits and the point.
            if (t.size() > 8)
                f.add(seed, "entry ", i, " '", t, "' has more than 7 digits");
        }
        CheckDistinctValues(b, seed, f);
    });
    // Exact totals, so a pair that goes missing and a new one both show up. The smallest percent
    // is 12.5, as in 10 of 80, and the largest 98.75, which is 79 of 80.
    EXPECT_EQ(pairs.size(), 364u);
    EXPECT_EQ(hundredthsOfPercents.size(), 103u);
    EXPECT_EQ(*hundredthsOfPercents.begin(), 1250);
    EXPECT_EQ(*hundredthsOfPercents.rbegin(), 9875);
    for (int k = 1; k <= 3; ++k)
        EXPECT_GT(kinds[k], 10000);
    // About one problem in five (a little less: a replacement equal to the
    // right value keeps the problem as it is).
    EXPECT_GT(noneOfTheAbove, 5500);
    EXPECT_LT(noneOfTheAbove, 7000);
}

}  // namespace

TEST(PercentEquationSweep, EverySeedShowsTheRightPartOrNoneOfTheAbove) { SweepPercentLesson(PercentEquationGenerator{}); }

TEST(PercentProportionsSweep, EverySeedShowsTheRightPartOrNoneOfTheAbove)
{
    SweepPercentLesson(PercentProportionsGenerator{});
}

TEST(PercentProblem, TheTwoLessonsDrawTheSameProblemsAndChoices)
{
    Random rng;
    // The proportions lesson's further exponent fallbacks never apply.
    resetForTest();
    for (int seed = 0; seed <= kLastSeed; seed += 7) {
        rng.seed(static_cast<std::uint32_t>(seed));
        const PercentQuestion e = PercentEquationGenerator{}.generate(rng);
        // Seeded again so that both generators start from the same draws; otherwise the second
        // would carry on where the first stopped.
        rng.seed(static_cast<std::uint32_t>(seed));
        const PercentQuestion p = PercentProportionsGenerator{}.generate(rng);
        ASSERT_EQ(e, p) << seed;
    }
}

TEST(PercentProblem, ChoicesOfTheLessonsOwnExamples)
{
    Random rng;
    struct Case {
        int kind, a, b;
        std::array<const char*, 5> texts;
    };
    // Entry 0 is a filler. The final 4 in .5333334 comes from single precision: the float nearest
    // to 40 / 75 lies slightly above the exact value.
    const Case cases[] = {
        {1, 12, 48, {"", "12", "1200", ".0192", "192"}},
        {2, 12, 48, {"", "25", ".25", "5.76", "57600"}},
        {3, 12, 48, {"", "48", ".48", "300", "3"}},
        {2, 30, 40, {"", "75", ".75", "12", "120000"}},
        {3, 30, 40, {"", "40", ".4", "2250", "22.5"}},
        // 40 / 75 / 100 needs the exponent form: 40 / 75 instead.
        {1, 30, 40, {"", "30", "3000", ".5333334", "53.33334"}},
        // 16 / 68.75 / 100 is 2.327273E-03: 16 / 68.75 instead.
        {1, 11, 16, {"", "11", "1100", ".2327273", "23.27273"}},
    };
    for (const Case& c : cases) {
        PercentProblem p;
        p.ProblemKind = c.kind;
        p.AmountValue = static_cast<float>(c.a);
        p.BaseValue = static_cast<float>(c.b);
        p.PercentValue = 100.0f * p.AmountValue / p.BaseValue;
        // The fallback setting must make no difference to these problems, so both are held to the
        // same texts, with the generator seeded afresh for each.
        for (ExponentFallback fallback : {ExponentFallback::AmountQuestionOnly, ExponentFallback::EveryQuestion}) {
            rng.seed(0);
            const PercentQuestion q = BuildPercentQuestion(rng, p, fallback, "test");
            // Entry 1 unless the draw put a random number in its place.
            for (int i = q.choices.CorrectChoice == 1 ? 1 : 2; i <= 4; ++i)
                EXPECT_EQ(q.choices.ChoiceText[i], c.texts[static_cast<std::size_t>(i)]) << c.a << " " << c.b << " " << i;
        }
    }
    // Shows why the last case falls back: the undivided form would be printed with an exponent.
    EXPECT_EQ(NumToStr(16.0f / 68.75f / 100.0f), "2.327273E-03");
}

TEST(PercentProblem, AReplacementThatReadsLikeAWrongAnswerIsDrawnAgain)
{
    Random rng;
    // Find with our own draws a seed whose replacement would be 5, the
    // fourth entry of 20 is what percent... of 80 (kind 3: 80, .8, 500, 5).
    PercentProblem p;
    p.ProblemKind = 3;
    p.AmountValue = 20;
    p.BaseValue = 80;
    p.PercentValue = 25;
    int found = 0;
    for (int seed = 0; seed <= kLastSeed && found < 3; ++seed) {
        rng.seed(static_cast<std::uint32_t>(seed));
        // These two draws must follow the order used in building the question: the first decides
        // whether the answer is replaced, up to 0.2, and the second picks the number. A second
        // draw of .045 gives 4 + 1 = 5.
        const float r = rng.next();
        const int replacement = static_cast<int>(rng.next() * 100.0f) + 1;
        if (r > 0.2f || replacement != 5)
            continue;
        ++found;
        // Back to the start of the sequence, so that the question meets the two draws just
        // examined.
        rng.seed(static_cast<std::uint32_t>(seed));
        const PercentQuestion q = BuildPercentQuestion(rng, p, ExponentFallback::AmountQuestionOnly, "test");
        EXPECT_EQ(q.choices.ChoiceText[4], "5");
        // The 5 already stands in entry 4, so another number has to be drawn; the replacement
        // itself still takes place, which leaves choice 5 as the right one.
        EXPECT_NE(q.ReplacementValue, 5) << seed;
        EXPECT_EQ(q.choices.CorrectChoice, 5) << seed;
        EXPECT_EQ(q.choices.ChoiceText[1], std::to_string(q.ReplacementValue)) << seed;
    }
    // Without this the test would pass even if no seed had led to the clash.
    EXPECT_EQ(found, 3);
}

TEST(PercentProblem, PinnedSeedsKeepTheirProblems)
{
    Random rng;
    struct Pin {
        int seed;
        const char* question;
        std::array<const char*, 5> texts;
        int correct;
    };
    // In the two pins with 5 as the right choice, entry 1 is the replacement: 61 where 60% of 65
    // is 39, and 29 where 54 of 96 is 56.25%. The amount questions here all show the quotient
    // without the division by 100.
    const Pin pins[] = {
        {0, "39 is what percent of 48?", {"", "81.25", ".8125", "18.72", "187200"}, 1},
        {4242, "51 is what percent of 80?", {"", "63.75", ".6375", "40.8", "408000"}, 1},
        {32766, "What number is 75% of 56?", {"", "42", "4200", ".7466667", "74.66666"}, 1},
        {9, "What number is 87.5% of 64?", {"", "56", "5600", ".7314286", "73.14285"}, 1},
        {16, "What number is 60% of 65?", {"", "61", "3900", "1.083333", "108.3333"}, 5},
        {18, "54 is what percent of 96?", {"", "29", ".5625", "51.84", "518400"}, 5},
    };
    resetForTest();
    for (const Pin& pin : pins) {
        // Seeding for each pin makes it independent of its neighbours, so pins can be added or
        // reordered.
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const PercentQuestion q = PercentEquationGenerator{}.generate(rng);
        EXPECT_EQ(PercentQuestionText(q.problem), pin.question) << pin.seed;
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(q.choices.ChoiceText[i], pin.texts[static_cast<std::size_t>(i)]) << pin.seed;
        EXPECT_EQ(q.choices.CorrectChoice, pin.correct) << pin.seed;
    }
}
