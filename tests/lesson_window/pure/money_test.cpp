// Exact money: the rounding rule on exact values and the money texts, swept
// over a range of cents against the number texts of the same amounts.
#include "lesson_window/money.h"
#include "lesson_window/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace corvanta;

namespace {

// "$1,234.50" -> 123450, "-$.05" -> -5.
long long CentsOfDollarText(const std::string& s)
{
    long long v = 0;
    for (char c : s)
        if (c >= '0' && c <= '9')
            v = v * 10 + (c - '0');
    return s[0] == '-' ? -v : v;
}

// The rounding rule worked out on the number's own 15-digit text, as printf
// writes it: the value is mantissa * 10^(exponent - 14).
double RoundedAsWritten(double x, int places)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.14e", x);
    long long mantissa = 0;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            mantissa = mantissa * 10 + (*p - '0');
    const int shift = std::atoi(p + 1) - 14 + places;
    if (shift >= 0)
        return x;
    if (shift < -18)
        return 0;  // far below half of the last kept place
    return static_cast<double>(RoundExact(text[0] == '-' ? -mantissa : mantissa, -shift, 0)) / std::pow(10.0, places);
}

}  // namespace

TEST(ExactRounding, AddsAHairOverAHalfOfTheLastKeptPlace)
{
    struct Case { std::int64_t units; int from, to; std::int64_t want; };
    const Case cases[] = {
        {1005, 3, 2, 101},       // 1.005 -> 1.01
        {1004, 3, 2, 100},
        {-1235, 3, 2, -123},     // half of a negative value goes up
        {-1236, 3, 2, -124},
        {24999999, 7, 0, 3},     // 2.4999999 + 0.5000001 is exactly 3
        {24999998, 7, 0, 2},
        {5, 4, 3, 1},            // .0005 -> .001
        {123, 2, 2, 123},        // nothing dropped, nothing changes
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundExact(c.units, c.from, c.to), c.want) << c.units << " " << c.from << "->" << c.to;
}

TEST(ExactRounding, BinaryNoiseOfAProductNeverDecidesTheRounding)
{
    // 1.15 * 3 is 3.4499999999999997 as a double; the program rounds the 3.45
    // it writes. 0.29 / 0.01 and the like leave no noise digits.
    EXPECT_EQ(NumToStr(Round1(1.15 * 3)), "3.5");
    EXPECT_EQ(NumToStr(Round2(0.575 * 1)), ".58");
    EXPECT_EQ(NumToStr(Round2(0.57)), ".57");
    EXPECT_EQ(Money::Rounded(12.5 * 0.062).cents(), 78);
    EXPECT_EQ(Money::Rounded(-0.005).cents(), 0);
    EXPECT_EQ(Money::Rounded(1e-12).cents(), 0);
    EXPECT_EQ(Money::Rounded(123456789.994).cents(), 12345678999);
}

TEST(ExactRounding, EveryValueRoundsAsItsWrittenTextDoes)
{
    // Values of every size, and values a hair either side of a rounding edge
    // (n + 0.4999999 of the last kept place), where a double product and the
    // written text can round apart.
    std::mt19937_64 gen(20240917);
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    std::uniform_int_distribution<long long> whole(0, 99999999);
    const double nudges[] = {0, 1e-15, -1e-15, 1e-13, -1e-13, 1e-11, -1e-11, 1e-9, -1e-9, 1e-8, -1e-8};
    for (int i = 0; i < 40000; ++i) {
        const int places = i % 5;
        const double sign = i % 3 == 0 ? -1 : 1;
        const double anySize = sign * unit(gen) * std::pow(10.0, i % 20 - 9);
        const double scale = std::pow(10.0, places);
        const double edge = sign * (static_cast<double>(whole(gen)) + 0.4999999) / scale;
        for (const double x : {anySize, edge + nudges[i % 11] * std::fabs(edge)}) {
            ASSERT_EQ(RoundToPlaces(x, places), RoundedAsWritten(x, places)) << x << " to " << places;
            ASSERT_EQ(Money::Rounded(x).cents(), std::llround(RoundedAsWritten(x, 2) * 100)) << x;
        }
    }
}

TEST(ExactMoney, CentsSweepPinsRoundingAndEveryMoneyText)
{
    for (long long c = -30000; c <= 3000000; c += (c < 20000 ? 1 : 37)) {
        const Money m = Money::FromCents(c);
        const double d = static_cast<double>(c) / 100;
        ASSERT_EQ(m.text(), NumToStr(d)) << c;
        ASSERT_EQ(Money::Rounded(d), m) << c;
        // The rule rounds a half up and anything below it down.
        ASSERT_EQ(Money::Rounded(d + 0.005).cents(), c + 1) << c;
        ASSERT_EQ(Money::Rounded(d + 0.00499).cents(), c) << c;
        ASSERT_EQ(NumToStr(Round2(d + 0.004)), NumToStr(d)) << c;

        const std::string dollars = FormatDollars(m);
        ASSERT_EQ(dollars, FormatDollars(d)) << c;
        ASSERT_EQ(CentsOfDollarText(dollars), c) << dollars;
        ASSERT_EQ(dollars.size() - dollars.find('.'), 3u) << dollars;

        const std::string noCents = FormatDollarsNoCents(m);
        ASSERT_EQ(CentsOfDollarText(noCents) * (c % 100 == 0 && c != 0 ? 100 : 1), c) << noCents;
        ASSERT_EQ(noCents.find('.') == std::string::npos, c % 100 == 0) << noCents;

        std::string whole, cents;
        SplitDollarsAndCents(m, whole, cents);
        ASSERT_EQ(cents.size(), 2u) << c;
        const std::string joined = whole + "." + cents;
        ASSERT_EQ(CentsOfDollarText(joined), c) << joined;
        ASSERT_EQ(whole[0] == ' ', c >= 0) << joined;
    }
}

TEST(ExactMoney, ArithmeticStaysInWholeCents)
{
    Money total;
    for (int i = 0; i < 10; ++i)
        total += Money::FromCents(10);  // ten dimes are one dollar, exactly
    EXPECT_EQ(total, Money::FromDollars(1));
    EXPECT_EQ(FormatDollars(total * 3 - Money::FromCents(1)), "$2.99");
    EXPECT_EQ(FormatDollars(-Money::FromCents(5)), "-$.05");
    EXPECT_EQ(Money::FromCents(-1205).wholeDollars(), -12);
    EXPECT_EQ(Money::FromCents(-1205).centsPart(), -5);
}
