/*
 * Checks the cap on redrawing, which ends the program with a fatal error, and the conversion
 * between decimal texts and whole millionths in both directions.
 */
#include "lessons/unit1/problem_support.h"
#include "platform/fatal.h"
#include "../../support/test_support.h"

#include <gtest/gtest.h>

using namespace corvanta;
using namespace corvanta::unit1;

TEST(RedrawGuard, EndsTheProgramNamingTheLessonPastItsCap)
{
    resetForTest();
    RedrawGuard guard("Dividing Decimal Numbers");
    // The full number of tries must pass; a guard that fired early would throw outside the try
    // block and fail the test.
    for (int i = 0; i < RedrawGuard::kMaxTries; ++i)
        guard.nextTry();
    try {
        guard.nextTry();
        FAIL() << "no fatal end";
    } catch (const FatalEndError& e) {
        EXPECT_TRUE(e.message.startsWith("Dividing Decimal Numbers")) << e.message.toStdString();
    }
}

TEST(ExactDecimals, TextsAndValuesRoundTripWithoutNoise)
{
    struct Case {
        Micros value;
        const char* text;
        const char* general;
    };
    // One is 1000000, so 60000 is .06. The plain text drops the zero before the point and the
    // general text keeps it. The value for 98901 is too large for 32 bits.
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
    // The minus applies to the whole number, and the trailing zero changes nothing.
    EXPECT_EQ(TextMicros("-.40"), -400000);
    EXPECT_EQ(TextMicros("12x"), 12000000);
}
