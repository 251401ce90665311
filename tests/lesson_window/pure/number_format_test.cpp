/*
 * Pins how numbers and money turn into text, down to leading blanks, missing zeros and the switch
 * to exponent form. Doubles are written with up to 15 digits and singles with up to seven, which
 * hides binary noise in sums and products. The money formatters differ from one another in small
 * ways that the tables keep apart, so a change to a shared number routine can show up in several
 * tests here.
 */
#include "lesson_window/number_format.h"
#include "platform/fatal.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace corvanta;

TEST(NumberText, StandardFormsWithoutLeadingZero)
{
    struct Case { double v; const char* text; const char* str; const char* general; };
    // NumberText keeps a sign column, blank unless the number is negative; NumToStr drops that
    // blank, and GeneralFormat also writes the zero before the point. Fifteen whole digits still
    // print in full while 1e15 takes an exponent, and on the small side .0001 is plain while
    // .00001 is not. Negative zero loses its sign.
    const Case cases[] = {
        {5, " 5", "5", "5"},
        {-5, "-5", "-5", "-5"},
        {2.5, " 2.5", "2.5", "2.5"},
        {0, " 0", "0", "0"},
        {0.5, " .5", ".5", "0.5"},
        {-0.5, "-.5", "-.5", "-0.5"},
        {1234.6000000000001, " 1234.6", "1234.6", "1234.6"},
        {0.1 + 0.2, " .3", ".3", "0.3"},
        {123456789012345.0, " 123456789012345", "123456789012345", "123456789012345"},
        {-999999999999999.0, "-999999999999999", "-999999999999999", "-999999999999999"},
        {1e15, " 1E+15", "1E+15", "1E+15"},
        {0.0001, " .0001", ".0001", "0.0001"},
        {0.00001, " 1E-05", "1E-05", "1E-05"},
        {-0.0, " 0", "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.v), c.text) << c.v;
        EXPECT_EQ(NumToStr(c.v), c.str) << c.v;
        EXPECT_EQ(GeneralFormat(c.v), c.general) << c.v;
    }
}

TEST(Rounding, AddsAHairOverAHalfAndTakesTheWholePartBelow)
{
    EXPECT_DOUBLE_EQ(Round2(1.005), 1.01);
    EXPECT_DOUBLE_EQ(Round1(1234.5678), 1234.6);
    EXPECT_DOUBLE_EQ(Round0(2.4999999), 3);
    EXPECT_DOUBLE_EQ(Round0(2.4999), 2);
    // The whole part is taken downwards, not towards zero: -2.5 plus slightly over a half is just
    // above -2, which gives -2, where rounding away from zero would give -3.
    EXPECT_DOUBLE_EQ(Round0(-2.5), -2);
    EXPECT_DOUBLE_EQ(Round2(-1.235), -1.23);
    EXPECT_DOUBLE_EQ(Round3(0.0005), 0.001);
    EXPECT_DOUBLE_EQ(Round4(3.14159), 3.1416);
}

TEST(Money, FormattersMatchTheTables)
{
    struct Case { std::string got; const char* want; };
    // Look-alike formatters are not interchangeable. FormatDollars writes $.50 but $0.00, and
    // keeps a third decimal if the value has one. FormatDollarsNoCents writes $0.50, drops zero
    // cents, and sets a comma from five digits on, so 1500 is $1500; FormatWholeDollars gives
    // $1,500 for the same amount.
    const Case cases[] = {
        {FormatDollars(1234.5), "$1,234.50"},
        {FormatDollars(12), "$12.00"},
        {FormatDollars(999), "$999.00"},
        {FormatDollars(0.5), "$.50"},
        {FormatDollars(0), "$0.00"},
        {FormatDollars(1234567.891), "$1,234,567.891"},
        {FormatDollars(1234567890.12), "$1,234,567,890.12"},
        {FormatDollars(-101.3), "-$101.30"},
        {FormatDollars(-1234.5), "-$1,234.50"},
        {FormatDollars(-123.5), "-$123.50"},
        {FormatDollarsNoCents(Money::Rounded(1500)), "$1500"},
        {FormatDollarsNoCents(Money::Rounded(12500)), "$12,500"},
        {FormatDollarsNoCents(Money::Rounded(1234.5)), "$1234.50"},
        {FormatDollarsNoCents(Money::Rounded(0)), "$0"},
        {FormatDollarsNoCents(Money::Rounded(0.5)), "$0.50"},
        {FormatDollarsNoCents(Money::Rounded(1234567)), "$1,234,567"},
        {FormatDollarsNoCents(Money::Rounded(-12500)), "-$12,500"},
        {FormatWholeDollars(1500), "$1,500"},
        {FormatWholeDollars(999), "$999"},
        {FormatWholeDollars(2500000), "$2,500,000"},
        {FormatTwoDecimals(12.345), "12.35"},
        {FormatTwoDecimals(5), "5.00"},
        {FormatTwoDecimals(0.5), ".50"},
        {FormatTwoDecimals(0.05), ".05"},
        {FormatTwoDecimals(0), ".00"},
        {TwoDigitString(5), "05"},
        {TwoDigitString(0), "00"},
        {TwoDigitString(99), "99"},
        {PluralS(1), ""},
        {PluralS(0), "s"},
        {StripChars("x^2^ + 1", "^"), "x2 + 1"},
        {Quote("a"), "\"a\""},
        {CapitalizeFirst("hourly pay"), "Hourly pay"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(Money, CentsSweepFormatsWithoutNoiseDigits)
{
    // Every amount of whole cents, held as cents / 100, formats with exactly
    // two decimals and reads back as the same cents.
    for (long cents = 0; cents <= 2000000; cents += 7) {
        const std::string s = FormatDollars(static_cast<double>(cents) / 100);
        ASSERT_EQ(s.size() - s.find('.'), 3u) << s;
        std::string digits;
        for (char c : s)
            if (c >= '0' && c <= '9')
                digits += c;
        // Reading the digits alone undoes the formatting: 123452 cents print as $1,234.52, whose
        // digits are 123452 again. The step of 7 shares no factor with 100, so each cents ending
        // comes up.
        ASSERT_EQ(std::stol(digits), cents) << s;
    }
}

TEST(Money, SplitDollarsAndCentsKeepsTheLeadingBlank)
{
    std::string d, c;
    // The same two strings serve every call, so each result must replace the previous one rather
    // than extend it.
    SplitDollarsAndCents(Money::FromCents(1250), d, c);
    EXPECT_EQ(d, " 12");
    EXPECT_EQ(c, "50");
    SplitDollarsAndCents(Money::FromDollars(7), d, c);
    EXPECT_EQ(d, " 7");
    EXPECT_EQ(c, "00");
    SplitDollarsAndCents(Money::FromCents(45), d, c);
    // No dollars leaves just the sign column, without a zero.
    EXPECT_EQ(d, " ");
    EXPECT_EQ(c, "45");
    SplitDollarsAndCents(Money::FromCents(-1205), d, c);
    // The minus sign goes with the dollars; the cents are written unsigned and padded to two
    // digits.
    EXPECT_EQ(d, "-12");
    EXPECT_EQ(c, "05");
}

TEST(Money, TwoDigitStringRefusesNumbersOutsideItsRange)
{
    EXPECT_THROW(TwoDigitString(-5), FatalEndError);
    // 0 and 99 are the ends of the range, as the table above shows.
    EXPECT_THROW(TwoDigitString(100), FatalEndError);
}

TEST(TextHelpers, CountsAndDecimalPlaces)
{
    EXPECT_EQ(CountDecimalPlaces("12.345"), 3);
    EXPECT_EQ(CountDecimalPlaces("12"), 0);
    EXPECT_EQ(CharCount("a.b.c", "."), 2);
    // Two points occur in the text, but never side by side.
    EXPECT_EQ(CharCount("a.b.c", ".."), 0);
}

TEST(NumberText, SingleValuesKeepSevenDigitsAndTheCapitalExponent)
{
    struct Case {
        float v;
        const char* str;
    };
    // The type of the argument picks the form, so the f suffixes matter. A long fraction such as
    // 0.002327273 goes to an exponent while the short .0015 stays plain. Whole values print in
    // full up to 9999999, and 10000000 becomes 1E+07.
    const Case cases[] = {
        {0.002327273f, "2.327273E-03"},  // 16 / 68.75 / 100
        {16.0f / 68.75f, ".2327273"},
        {40.0f / 75.0f / 100.0f, "5.333334E-03"},
        {0.0192f, ".0192"},
        {0.0015f, ".0015"},
        {0.0001f, ".0001"},
        {0.00001f, "1E-05"},
        {25.0f, "25"},
        {98.75f, "98.75"},
        {0.5f, ".5"},
        {-0.5f, "-.5"},
        {0.0f, "0"},
        {882000.0f, "882000"},
        {1234567.0f, "1234567"},
        {-9999999.0f, "-9999999"},
        {-0.0f, "0"},
        {-12345678.0f, "-1.234568E+07"},
        {10000000.0f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {2.0f / 3.0f, ".6666667"},
        {48.0f / 25.0f * 100.0f, "192"},
        {1.0f / 3.0f * 100.0f, "33.33334"},  // each operation rounds
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumToStr(c.v), c.str) << c.v;
    // Whole numbers and doubles keep the 15-digit form.
    EXPECT_EQ(NumToStr(2), "2");
    // The same two thirds as a single above stop at .6666667.
    EXPECT_EQ(NumToStr(2.0 / 3.0), ".666666666666667");
}
