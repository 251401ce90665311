/*
 * Turns a money amount into the words line of a check. AmountInWords checks the range, splits the
 * whole dollars into thousands and the rest, and has HundredsInWords spell each part from the two
 * word tables. AppendWord joins the pieces, putting in the spaces and skipping empty ones.
 */
#include "lesson_window/amount_in_words.h"

#include "lesson_window/number_format.h"
#include "platform/fatal.h"

#include <array>

namespace corvanta {
namespace {

// Index = the number itself. The empty entry for 0 lets 40 come out as plain "Forty", since
// AppendWord skips it.
constexpr std::array<const char*, 20> kUnderTwenty{
    "",        "One",     "Two",       "Three",    "Four",     "Five",    "Six",
    "Seven",   "Eight",   "Nine",      "Ten",      "Eleven",   "Twelve",  "Thirteen",
    "Fourteen", "Fifteen", "Sixteen",  "Seventeen", "Eighteen", "Nineteen"};
// Index = tens digit.
constexpr std::array<const char*, 10> kTens{"",      "Ten",   "Twenty",  "Thirty", "Forty",
                                            "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

void AppendWord(std::string& words, const char* word)
{
    if (*word == '\0')
        return;
    if (!words.empty())
        words += ' ';
    words += word;
}

// 0 to 999 in words; the empty text for 0.
std::string HundredsInWords(int n)
{
    std::string words;
    if (n >= 100) {
        AppendWord(words, kUnderTwenty[static_cast<std::size_t>(n / 100)]);
        AppendWord(words, "Hundred");
    }
    const int rest = n % 100;
    // Below 20 one table word is enough, so the "Ten" in kTens is not reached: 15 gives "Fifteen",
    // 47 gives "Forty" and "Seven".
    if (rest < 20) {
        AppendWord(words, kUnderTwenty[static_cast<std::size_t>(rest)]);
    } else {
        AppendWord(words, kTens[static_cast<std::size_t>(rest / 10)]);
        AppendWord(words, kUnderTwenty[static_cast<std::size_t>(rest % 10)]);
    }
    return words;
}

}  // namespace

std::string AmountInWords(Money amount)
{
    if (amount < Money{} || amount > kLargestAmountInWords)
        fatalEnd(QStringLiteral("AmountInWords: the amount %1 is outside $0.00 to %2.")
                     .arg(QString::fromStdString(FormatDollars(amount)),
                          QString::fromStdString(FormatDollars(kLargestAmountInWords))));
    const auto dollars = static_cast<int>(amount.wholeDollars());
    std::string words;
    if (dollars == 0) {
        words = "Zero";
    } else {
        if (dollars >= 1000) {
            words = HundredsInWords(dollars / 1000);
            AppendWord(words, "Thousand");
        }
        // For 20,000 the remainder is 0 and its text empty, so nothing, not even a space, follows
        // "Twenty Thousand".
        AppendWord(words, HundredsInWords(dollars % 1000).c_str());
    }
    const int cents = amount.centsPart();
    const std::string centsText = cents == 0 ? std::string("xx") : TwoDigitString(cents);
    return words + " and " + centsText + "/100";
}

}  // namespace corvanta
