/*
 * Holds the generator of percent and decimal conversions to rules worked out here. One sweep runs
 * it over the seeds, rebuilds the spaced number and the right answer from the problem's own fields
 * and compares them with what the boxes show. Two smaller tests check fixed examples and the
 * output of stored seeds. Kind 1 turns a decimal into a percent and kind 2 a percent into a
 * decimal, and the kind decides which way the point has to move.
 */
#include "lessons/unit2/Percents_and_Decimal_Numbers.h"
#include "unit2_sweep.h"
#include "../../../support/pure_test_support.h"

using namespace corvanta;
using namespace corvanta::unit2;
using namespace corvanta::unit2::sweep;

namespace {

// The decimal places that the digit count and kind allow.
bool PlacesAllowed(int kind, int digits, int places)
{
    // Kind 1 with two digits is a number such as .45, and kind 2 a whole one such as 45.
    if (digits == 2)
        return places == (kind == 1 ? 2 : 0);
    // With digits 456, kind 1 allows 4.56 and .456, and kind 2 allows 456 and 45.6.
    if (digits == 3)
        return kind == 1 ? places == 2 || places == 3 : places == 0 || places == 1;
    return kind == 1 ? places == 3 || places == 4 : places == 1 || places == 2;
}

}  // namespace

TEST(PercentsDecimalsSweep, EverySeedShowsTheConvertedNumberAndThreeMisplacedPoints)
{
    resetForTest();
    int kinds[3] = {0, 0, 0};
    SweepAllSeeds(PercentsDecimalsGenerator{}, [&](const PercentsDecimalsQuestion& q, const ShownBoxes& b, int seed,
                                                   Findings& f) {
        const PercentsDecimalsProblem& p = q.problem;
        // The return matters: the kind is used below as an index into kinds and the places as an
        // offset into the spaced text.
        if ((p.ConversionKind != 1 && p.ConversionKind != 2) || p.DigitCount < 2 || p.DigitCount > 4 ||
            !PlacesAllowed(p.ConversionKind, p.DigitCount, p.DecimalPlaces)) {
            f.add(seed, "kind ", p.ConversionKind, " digits ", p.DigitCount, " places ", p.DecimalPlaces);
            return;
        }
        ++kinds[p.ConversionKind];
        const Text digits = std::to_string(p.DigitValue);
        if (static_cast<int>(digits.size()) != p.DigitCount || digits.back() == '0')
            f.add(seed, "digits ", digits);
        // The spaced form: the digits in positions 2, 4, 6, 8 (columns 11 to
        // 17), the point in the blank before the last places digits.
        Text expectedSpaced = " ";
        // Short numbers are padded on the left to four digits. For 9125 with three places the text
        // is first " 9 1 2 5 ", then index 8 - 6 = 2 becomes the point: " 9.1 2 5 ". Four places
        // put the point at index 0, and a whole number gets none.
        for (char c : Text(4 - digits.size(), ' ') + digits)
            expectedSpaced += Text(1, c) + " ";
        if (p.DecimalPlaces > 0)
            expectedSpaced[static_cast<std::size_t>(8 - 2 * p.DecimalPlaces)] = '.';
        if (p.SpacedNumber != expectedSpaced)
            f.add(seed, "spaced number '", p.SpacedNumber, "'");

        // The right answer computed apart: x * 100 as a percent, x / 100 as a decimal.
        const Millionths x = p.DigitValue * kUnit / Scale(p.DecimalPlaces);
        const Text expected = p.ConversionKind == 1 ? " " + DecimalText(x * 100) + " %" : " " + DecimalText(x / 100);
        // CorrectChoice counts in the generator's own order, where the answer comes first;
        // correctBox is its place among the shown boxes.
        if (q.choices.CorrectChoice != 1 || b.text[static_cast<std::size_t>(b.correctBox)] != expected)
            f.add(seed, "right box '", b.text[static_cast<std::size_t>(b.correctBox)], "' expected '", expected, "'");
        if (b.text[5] != kNoneOfTheAbove)
            f.add(seed, "box E shows ", b.text[5]);
        // The wrong answers are the number with its point moved: by 1, 2 or
        // 3 places the wrong way or one place short.
        for (int i = 1; i <= 4; ++i) {
            Millionths v = 0;
            if (!ParseChoice(b.text[static_cast<std::size_t>(i)], v) || v <= 0)
                f.add(seed, "box ", i, " shows '", b.text[static_cast<std::size_t>(i)], "'");
        }
        CheckDistinctValues(b, seed, f);
    });
    // A generator stuck on one kind could pass each check above, so both kinds must turn up often.
    EXPECT_GT(kinds[1], 15000);
    EXPECT_GT(kinds[2], 15000);
}

TEST(PercentsDecimals, ChoicesOfTheLessonsOwnExamples)
{
    struct Case {
        int kind, digitValue, places;
        std::array<const char*, 5> texts;
        const char* answer;
    };
    const Case cases[] = {
        {1, 45, 2, {"", " 45 %", " .45 %", " .045 %", " 4.5 %"}, "45"},
        {2, 45, 0, {"", " .45", " 4500", " 450", " 4.5"}, ".45"},
        {2, 456, 0, {"", " 4.56", " 45600", " 4560", " 45.6"}, "4.56"},
        {1, 3456, 4, {"", " 34.56 %", " .3456 %", " .03456 %", " 3.456 %"}, "34.56"},
        {2, 456, 1, {"", " .456", " 4560", " 456", " 4.56"}, ".456"},
    };
    for (const Case& c : cases) {
        PercentsDecimalsProblem p;
        p.ConversionKind = c.kind;
        p.DigitValue = c.digitValue;
        p.DecimalPlaces = c.places;
        EXPECT_EQ(ConvertedText(p), c.answer) << c.digitValue;
        // Powers of ten applied to the given number, with index 0 as filler. Kind 1 turns .45 into
        // 45 (power 2), .45 (0), .045 (-1) and 4.5 (1). Kind 2 turns 45 into .45 (power -2), 4500
        // (2), 450 (1) and 4.5 (-1).
        const int powers1[5] = {0, 2, 0, -1, 1}, powers2[5] = {0, -2, 2, 1, -1};
        for (int i = 1; i <= 4; ++i) {
            const Text shown = " " + ScaledGivenText(p, (c.kind == 1 ? powers1 : powers2)[i]) + (c.kind == 1 ? " %" : "");
            EXPECT_EQ(shown, c.texts[static_cast<std::size_t>(i)]) << c.digitValue << " entry " << i;
        }
    }
}

TEST(PercentsDecimals, PinnedSeedsKeepTheirProblems)
{
    Random rng;
    // Stored seeds (test problems, reviews) must rebuild the same problem.
    struct Pin {
        int seed;
        const char* spaced;
        std::array<const char*, 5> texts;
    };
    const Pin pins[] = {
        {0, "   9 8 4 ", {"", " 9.84", " 98400", " 9840", " 98.4"}},
        {1, " 9.0 0 8 ", {"", " 900.8 %", " 9.008 %", " .9008 %", " 90.08 %"}},
        {4242, " 9.1 2 5 ", {"", " 912.5 %", " 9.125 %", " .9125 %", " 91.25 %"}},
        {32766, "     1 1 ", {"", " .11", " 1100", " 110", " 1.1"}},
    };
    resetForTest();
    for (const Pin& pin : pins) {
        // Seeding anew for each pin keeps the result independent of the pins before it.
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const PercentsDecimalsQuestion q = PercentsDecimalsGenerator{}.generate(rng);
        EXPECT_EQ(q.problem.SpacedNumber, pin.spaced) << pin.seed;
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(q.choices.ChoiceText[i], pin.texts[static_cast<std::size_t>(i)]) << pin.seed;
    }
}
