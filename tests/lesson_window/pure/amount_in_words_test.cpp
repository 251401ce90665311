/*
 * Pins the wording of money amounts, from zero cents to the largest amount that can be written,
 * and the fatal error outside that range. Amounts enter as whole cents, so no binary fraction can
 * disturb the expected text.
 */
#include "lesson_window/amount_in_words.h"
#include "platform/fatal.h"
#include "../../support/pure_test_support.h"

#include <gtest/gtest.h>

using namespace corvanta;

namespace {

struct WordsCase {
    std::int64_t cents;
    const char* words;
};

}  // namespace

TEST(AmountInWords, WritesDollarsInWordsAndCentsOverAHundred)
{
    // The word "and" stands only before the cents, tens and units are joined by a blank, and zero
    // cents become "xx". So 10512 splits into 105 dollars and 12 cents: "One Hundred Five and
    // 12/100".
    const WordsCase cases[] = {
        {2000, "Twenty and xx/100"},
        {4507, "Forty Five and 07/100"},
        {4567, "Forty Five and 67/100"},
        {4000, "Forty and xx/100"},
        {3000, "Thirty and xx/100"},
        {9905, "Ninety Nine and 05/100"},
        {9900, "Ninety Nine and xx/100"},
        {9999, "Ninety Nine and 99/100"},  // the largest amount the lessons write
        {2001, "Twenty and 01/100"},
        {0, "Zero and xx/100"},
        {47, "Zero and 47/100"},
        {700, "Seven and xx/100"},
        {1000, "Ten and xx/100"},
        {1150, "Eleven and 50/100"},
        {1510, "Fifteen and 10/100"},
        {1999, "Nineteen and 99/100"},
        {10000, "One Hundred and xx/100"},
        {10512, "One Hundred Five and 12/100"},
        {31700, "Three Hundred Seventeen and xx/100"},
        {99900, "Nine Hundred Ninety Nine and xx/100"},
        {100000, "One Thousand and xx/100"},
        {121505, "One Thousand Two Hundred Fifteen and 05/100"},
        {2000000, "Twenty Thousand and xx/100"},
        {99999999, "Nine Hundred Ninety Nine Thousand Nine Hundred Ninety Nine and 99/100"},
    };
    for (const WordsCase& c : cases)
        EXPECT_EQ(AmountInWords(Money::FromCents(c.cents)), c.words) << c.cents << " cents";
}

TEST(AmountInWords, AnAmountBeyondTheWordsEndsTheProgramNamingIt)
{
    resetForTest();
    // The last value is one cent above the largest amount in the table above; -1 is the nearest
    // one below zero.
    for (const std::int64_t cents : {-1LL, -2000LL, 100000000LL}) {
        try {
            AmountInWords(Money::FromCents(cents));
            // Records the failure without leaving the loop, so the remaining amounts are still
            // tried.
            ADD_FAILURE() << cents << " cents were written in words";
        } catch (const FatalEndError& e) {
            EXPECT_TRUE(e.message.contains(QStringLiteral("AmountInWords"))) << e.message.toStdString();
        }
    }
}
