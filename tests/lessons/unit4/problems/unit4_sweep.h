#pragma once
// What the unit 4 sweeps add to the shared ones: the shown boxes of a
// four-box question, independent money texts, and the rows that a word-wrapped
// text takes (the hard space "\xFF" never breaks a line).
#include "../../../support/lesson_sweep.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

namespace corvanta::unit4::sweep {

using namespace corvanta::lessons::sweep;

// The no-cents money text written from whole cents on its own, not by the
// program's formatters: "$1234", "$12,345", "$288.46" (the shared MoneyText
// writes "$1,234.50").
inline std::string Grouped(std::int64_t whole, std::size_t fromDigits)
{
    std::string digits = std::to_string(whole);
    if (digits.size() < fromDigits)
        return digits;
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[i];
        const std::size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            out += ',';
    }
    return out;
}

inline std::string CentsPart(std::int64_t cents)
{
    const std::int64_t c = cents % 100;
    return (c < 10 ? "0" : "") + std::to_string(c);
}

// "$1,234.50": the shared money text, by the name unit 7's sweeps take.
inline std::string DollarsWithCents(std::int64_t cents) { return MoneyText(cents); }

inline std::string DollarsNoCents(std::int64_t cents)
{
    const std::int64_t whole = cents / 100;
    return "$" + Grouped(whole, 5) + (cents % 100 ? "." + CentsPart(cents) : std::string());
}

// The rows that a word wrap at `width` columns from column 1 takes: a line
// breaks at the blanks before a word that does not fit, which are dropped;
// blanks that stay take a column each (the shared WordWrapRows counts a run
// of blanks as one).
inline int WrappedRows(const std::string& text, int width)
{
    int rows = 1, used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        int blanks = 0;
        while (i < text.size() && text[i] == ' ') {
            ++blanks;
            ++i;
        }
        int w = 0;
        while (i < text.size() && text[i] != ' ') {
            ++w;
            ++i;
        }
        if (w == 0)
            break;
        if (used > 0 && used + blanks + w > width) {
            ++rows;
            used = w;
        } else {
            used += (used > 0 ? blanks : 0) + w;
        }
    }
    return rows;
}

// The longest word (hard spaces join words) of a text.
inline int LongestWord(const std::string& text)
{
    std::istringstream words(text);
    std::string word;
    int longest = 0;
    while (words >> word)
        longest = std::max(longest, static_cast<int>(word.size()));
    return longest;
}

// The wiper box of the wage lessons: 38 columns, 5 rows.
constexpr int kWiperColumns = 38;
constexpr int kWiperRows = 5;

inline void CheckComment(const std::string& text, int seed, Findings& f)
{
    if (WrappedRows(text, kWiperColumns) > kWiperRows || LongestWord(text) > kWiperColumns)
        f.add(seed, "the comment does not fit the wiper box: ", text);
    if (HasNoiseDigits(text))
        f.add(seed, "the comment shows noise: ", text);
}

}  // namespace corvanta::unit4::sweep
