// The lesson kit's problem helpers: the redraw cap, exact decimals and the
// money answer choices.
#include "lessons/frame/problem_support.h"
#include "lesson_flow/choice_generation.h"
#include "platform/draws.h"
#include "lesson_window/number_format.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "../../support/lesson_sweep.h"
#include "../../support/pure_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

using namespace corvanta;
using namespace corvanta::lessons;

TEST(RedrawGuard, EndsTheProgramNamingTheLessonPastItsCap)
{
    resetForTest();
    RedrawGuard guard("Dividing Decimal Numbers");
    // Spends exactly kMaxTries tries, none of which may throw: an exception here is outside the
    // try block and would fail the test.
    for (int i = 0; i < RedrawGuard::kMaxTries; ++i)
        guard.nextTry();
    try {
        // One try past the cap must throw and so skip the FAIL below, which is reached only when
        // the guard lets the extra try through.
        guard.nextTry();
        FAIL() << "no fatal end";
    } catch (const FatalEndError& e) {
        EXPECT_TRUE(e.message.startsWith("Dividing Decimal Numbers")) << e.message.toStdString();
    }
}

TEST(RedrawGuard, ALoopsOwnCapHolds)
{
    resetForTest();
    RedrawGuard guard("Earnings Statement", 3);
    for (int i = 0; i < 3; ++i)
        guard.nextTry();
    EXPECT_THROW(guard.nextTry(), FatalEndError);
}

TEST(ExactDecimals, TextsAndValuesRoundTripWithoutNoise)
{
    // Micros count millionths, so 5830000 is 5.83. The short text drops the zero before the point
    // (.06) and the general one keeps it (0.06). The short text is also read back and must give
    // the same value.
    struct Case {
        Micros value;
        const char* text;
        const char* general;
    };
    const Case cases[] = {
        {60000, ".06", "0.06"},          {5830000, "5.83", "5.83"},   {-500000, "-.5", "-0.5"},
        {0, "0", "0"},                   {16520000, "16.52", "16.52"}, {900000, ".9", "0.9"},
        {98901000000, "98901", "98901"}, {100, ".0001", "0.0001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MicrosText(c.value), c.text);
        EXPECT_EQ(MicrosGeneralText(c.value), c.general);
        EXPECT_EQ(TextMicros(c.text), c.value);
    }
    // Read as far as a number goes: what follows is ignored, nothing reads as 0.
    EXPECT_EQ(TextMicros(".-4"), 0);
    EXPECT_EQ(TextMicros("-.40"), -400000);
    EXPECT_EQ(TextMicros("12x"), 12000000);
}

namespace {

// The first seed whose first Rand(1, 4) is `place`.
int SeedForPlace(int place)
{
    // The search has no upper bound, so place must be a value Rand(1, 4) can give. It leaves the
    // shared generator one draw past the seed, so a caller has to seed it again before using the
    // result.
    for (int seed = 0;; ++seed) {
        Random::program().seed(static_cast<std::uint32_t>(seed));
        if (static_cast<int>(Rand(1, 4)) == place)
            return seed;
    }
}

}  // namespace

TEST(DollarRunChoices, PutsTheAnswerAtItsDrawnPlaceAmongFourAmountsTenDollarsApart)
{
    // texts holds the right answer first, then the three wrong amounts in rising order. With the
    // answer at place p the run starts (p - 1) * 10 dollars below it: $42.50 at place 4 gives
    // $12.50, $22.50 and $32.50, while place 1 puts all three wrong amounts above it.
    struct Case { int place; std::int64_t cents; MoneyFormat format; std::array<const char*, 4> texts; };
    const Case cases[] = {
        {4, 4250, FormatDollars, {"$42.50", "$12.50", "$22.50", "$32.50"}},
        {1, 4250, FormatDollars, {"$42.50", "$52.50", "$62.50", "$72.50"}},
        {2, 99500, FormatDollars, {"$995.00", "$985.00", "$1,005.00", "$1,015.00"}},
        {3, 1234000, FormatDollarsNoCents, {"$12,340", "$12,320", "$12,330", "$12,350"}},
        {3, 2950, FormatDollarsNoCents, {"$29.50", "$9.50", "$19.50", "$39.50"}},
    };
    for (const Case& c : cases) {
        // Seeding again puts back the draw that SeedForPlace consumed, so the first Rand(1, 4)
        // after this gives c.place.
        Random::program().seed(static_cast<std::uint32_t>(SeedForPlace(c.place)));
        const ChoiceSet set = DollarRunChoices(Money::FromCents(c.cents), c.format, 1);
        EXPECT_EQ(set.ChoiceKind, 1);
        EXPECT_EQ(set.CorrectChoice, 1);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(set.ChoiceText[i], c.texts[static_cast<std::size_t>(i - 1)]) << c.place << " " << i;
    }
}

TEST(MoneyChoices, AreTheEnginesMoneyChoicesAsAChoiceSet)
{
    Random::program().seed(77);
    const ChoiceSet set = MoneyChoices(Money::FromCents(12345), 123.45 / 4);
    Random::program().seed(77);
    ChoiceTexts texts;
    int correct = 0;
    MakeMoneyChoices(Money::FromCents(12345), 123.45 / 4, texts, correct);
    EXPECT_EQ(set.ChoiceKind, 2);
    EXPECT_EQ(set.ChoiceText.cells, texts.cells);
    EXPECT_EQ(set.CorrectChoice, correct);
}

TEST(MoneyChoices, SpreadAQuarterOfTheAnswerUnlessGivenOne)
{
    for (const std::int64_t cents : {100LL, 12345LL, 99999LL}) {
        Random a, b;
        a.seed(5);
        b.seed(5);
        const Money answer = Money::FromCents(cents);
        const ChoiceSet usual = MoneyChoices(a, answer);
        const ChoiceSet given = MoneyChoices(b, answer, answer.dollars() / 4);
        EXPECT_EQ(usual.ChoiceText.cells, given.ChoiceText.cells) << cents;
        EXPECT_EQ(usual.CorrectChoice, given.CorrectChoice) << cents;
        // The next draws agree when both calls have used up the same number, so leaving out the
        // spread must not shift what is drawn afterwards.
        EXPECT_EQ(a.next(), b.next()) << cents;
    }
}

namespace {
// Ten codes, only five sentences: codes 0 and 5 read alike, and so on.
Text FiveSentences(int code) { return "sentence " + std::to_string(code % 5); }
// Ten codes that all read as one sentence.
Text OneSentence(int) { return "the same sentence"; }
}  // namespace

TEST(DistinctSentenceChoices, DrawsAgainUntilEverySentenceIsNewAndTheRightOneIsFirst)
{
    for (std::uint32_t seed : {0u, 1u, 4242u, 32766u}) {
        Random rng;
        rng.seed(seed);
        // Code 7 reads "sentence 2" (7 % 5), and so does code 2, so a drawn 2 has to be rejected
        // although the code differs. Comparing codes alone would let the same sentence into two
        // boxes.
        const ChoiceSet set = DistinctSentenceChoices(rng, 7, 10, FiveSentences, "Writing Checks");
        EXPECT_EQ(set.ChoiceKind, 3);
        EXPECT_EQ(set.CorrectChoice, 1);
        EXPECT_EQ(set.ChoiceText[1], "sentence 2");
        std::set<Text> texts;
        for (int i = 1; i <= 5; ++i)
            texts.insert(set.ChoiceText[i]);
        // Five boxes and five possible sentences: the set reaches size 5 only when each sentence
        // appears exactly once.
        EXPECT_EQ(texts.size(), 5u) << "seed " << seed;
    }
}

TEST(DistinctSentenceChoices, EndsTheProgramNamingTheLessonWhenNoNewSentenceCanBeDrawn)
{
    resetForTest();
    Random rng;
    rng.seed(1);
    try {
        // After the right sentence every draw repeats it, so drawing again can't succeed and must
        // end at a cap instead of looping on.
        DistinctSentenceChoices(rng, 0, 10, OneSentence, "Savings Account Withdrawals");
        FAIL() << "no fatal end";
    } catch (const FatalEndError& e) {
        EXPECT_TRUE(e.message.startsWith("Savings Account Withdrawals")) << e.message.toStdString();
    }
}

// The sweeps' model of the lesson panel's word wrap, which every fit check
// of a comment or problem text stands on.
TEST(SweepWordWrap, BreaksBeforeTheWordThatDoesNotFitAndCountsEveryBlankThatStays)
{
    using lessons::sweep::LongestWord;
    using lessons::sweep::WrappedLines;
    // width is the row length in characters and lines the expected length of each row. "aaaa bbbb"
    // needs 4 + 1 + 4 = 9, so at 8 it breaks, and the blank at the break is counted in neither
    // row.
    struct Case {
        const char* text;
        int width;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"aaaa bbbb", 9, {9}},
        {"aaaa bbbb", 8, {4, 4}},
        {"aaa.  bbb", 8, {4, 3}},               // both blanks of a sentence end count
        {"aaa.  bbb", 9, {9}},
        {"   aaaa   ", 4, {4}},                  // blanks at the ends take no row
        {"\\caaaa\\z bbbb", 9, {9}},              // colour codes take no room
        {"aaaa\xFF" "bbbb cc", 9, {9, 2}},        // the hard space holds its words together
        {"", 38, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrappedLines(c.text, c.width), c.lines) << '"' << c.text << "\" at " << c.width;
    // The six b's and the full stop make 7; the colour codes around the b's add nothing.
    EXPECT_EQ(LongestWord("a \\rbbbbbb\\z. cc"), 7);
}
