/*
 * Builds the number and money texts by editing one decimal text instead of doing further
 * arithmetic. fifteenDigits writes a double, dropLeadingZero and NumberText shape it, and the
 * dollar formats pass it through splitNumber and joinMoney, so that separators go into the integer
 * digits alone and the sign lands before the "$". Single-precision values take their own path
 * through SingleNumToStr. Money amounts enter as Money::text(), which has the same form as
 * NumToStr, so both kinds share the later steps.
 */
#include "lesson_window/number_format.h"

#include "platform/fatal.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace corvanta {
namespace {

// %.15G in the classic locale: fixed unless the exponent is below -4 or
// at least 15, then "1.5E+20" / "1E-05".
std::string fifteenDigits(double value)
{
    // Also catches negative zero, which to_chars would write as "-0".
    if (value == 0 || std::isnan(value))
        return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    return s;
}

std::string dropLeadingZero(std::string s)
{
    // rfind with position 0 tests the start of the text only. "0.5" becomes ".5" and "-0.5"
    // becomes "-.5", while a plain "0" has no point and stays.
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return s;
}

// Splits a signed number text into its sign, its integer digits and its
// fraction (with the "."), so that separators never count the sign.
struct NumberParts {
    bool negative = false;
    std::string integer;
    std::string fraction;
};

// The fraction keeps its point, so joining the parts restores the text: "-1234.5" gives negative,
// "1234" and ".5", and ".45" gives an empty integer part.
NumberParts splitNumber(const std::string& text)
{
    NumberParts p;
    std::string s = text;
    if (!s.empty() && s[0] == '-') {
        p.negative = true;
        s.erase(0, 1);
    }
    const auto dot = s.find('.');
    if (dot == std::string::npos) {
        p.integer = s;
    } else {
        p.integer = s.substr(0, dot);
        p.fraction = s.substr(dot);
    }
    return p;
}

std::string joinMoney(const NumberParts& p, int minDigits)
{
    return (p.negative ? "-$" : "$") + GroupThousands(p.integer, minDigits) + p.fraction;
}

}  // namespace

std::string NumberText(double value)
{
    std::string s = dropLeadingZero(fifteenDigits(value));
    return s[0] == '-' ? s : " " + s;
}

std::string NumToStr(double value)
{
    std::string s = NumberText(value);
    return s[0] == ' ' ? s.substr(1) : s;
}

std::string GeneralFormat(double value) { return fifteenDigits(value); }

std::string SingleNumToStr(float value)
{
    if (value == 0 || std::isnan(value))
        return "0";
    // The value's 7 significant digits, exactly rounded: "d.dddddde-XX".
    char buf[32];
    // Six digits after the point make seven significant ones, and the exponent already reflects
    // any carry from the rounding.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6);
    const std::string s(buf, res.ptr);
    const bool negative = s[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t e = s.find('e');
    // Joins the digit before the point to those after it, so 0.25, written "2.500000e-01", yields
    // "2500000", and "25" once the zeros are trimmed.
    std::string digits = s.substr(start, 1) + s.substr(start + 2, e - start - 2);
    const int exponent = std::stoi(s.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int count = static_cast<int>(digits.size());

    std::string out = negative ? "-" : "";
    const int zerosAfterPoint = exponent < 0 ? -exponent - 1 : 0;
    // In fixed form the zeros after the point count as digits: 0.0012345 has 2 + 5 = 7 and stays
    // ".0012345", but 0.00123456 has 2 + 6 = 8 and becomes "1.23456E-03". The test for -4 is still
    // needed for short values such as 0.00001, which has only 4 + 1 digits.
    if (exponent >= 7 || exponent < -4 || zerosAfterPoint + count > 7) {
        out += digits.substr(0, 1);
        if (count > 1)
            out += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        out += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
        return out;
    }
    if (exponent < 0)
        return out + "." + std::string(static_cast<std::size_t>(zerosAfterPoint), '0') + digits;
    // An exponent of 3 means four whole digits, so 1500 with digits "15" is padded with two zeros;
    // 12.5 with digits "125" and exponent 1 is cut after "12".
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole)
        return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

double Round0(double x) { return RoundToPlaces(x, 0); }
double Round1(double x) { return RoundToPlaces(x, 1); }
double Round2(double x) { return RoundToPlaces(x, 2); }
double Round3(double x) { return RoundToPlaces(x, 3); }
double Round4(double x) { return RoundToPlaces(x, 4); }

std::string GroupThousands(const std::string& digits, int minDigits)
{
    // An exponent text such as "1E+20" is returned untouched, since commas counted from its end
    // would fall inside the exponent.
    if (static_cast<int>(digits.size()) < minDigits || digits.find('E') != std::string::npos)
        return digits;
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes where a multiple of three digits remains: in "12345" that is before index
        // 2, giving "12,345". The test i > 0 keeps "123456" from starting with one.
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return out;
}

namespace {

// FormatDollars of a number text: pads to two decimals, keeps any further ones.
std::string dollarsFromText(std::string s)
{
    // "12" becomes "12.00" and "12.5" becomes "12.50"; two or more decimals, as in "3.2543", pass
    // unchanged.
    const auto dot = s.find('.');
    if (dot == std::string::npos)
        s += ".00";
    else if (dot == s.size() - 2)
        s += "0";
    return joinMoney(splitNumber(s), 4);
}

}  // namespace

std::string FormatDollars(Money amount) { return dollarsFromText(amount.text()); }

std::string FormatDollars(double amount) { return dollarsFromText(NumToStr(amount)); }

std::string FormatDollarsNoCents(Money amount)
{
    if (amount == Money{})
        return "$0";
    // 0.45 arrives as ".45" and leaves as "$0.45"; 12.5 has the two-character fraction ".5" and
    // leaves as "$12.50"; 12 has no fraction and gets none.
    NumberParts p = splitNumber(amount.text());
    // The general format keeps the zero before the point; cents show as two digits.
    if (p.integer.empty())
        p.integer = "0";
    if (p.fraction.size() == 2)
        p.fraction += "0";
    return joinMoney(p, 5);
}

// Neither rounds nor pads: decimals in the amount stay in the text, so 1234.5 gives "$1,234.5".
std::string FormatWholeDollars(double amount) { return joinMoney(splitNumber(NumToStr(amount)), 4); }

std::string FormatTwoDecimals(double x)
{
    // Rounds to whole hundredths with a plain half-up floor, not with the RoundToPlaces rule, then
    // places the point by cutting the digit text. 3.5 becomes "350" and "3.50"; 0.05 becomes "5",
    // is padded to "05" and ends as ".05" with no zero before the point.
    const double n = std::floor(x * 100 + 0.5);
    NumberParts p = splitNumber(NumToStr(n));
    // Pad to at least two digits so that amounts under ten cents keep them.
    while (p.integer.size() < 2)
        p.integer.insert(0, "0");
    const std::string whole = p.integer.substr(0, p.integer.size() - 2);
    return (p.negative ? "-" : "") + whole + "." + p.integer.substr(p.integer.size() - 2);
}

void SplitDollarsAndCents(Money amount, std::string& dollars, std::string& cents)
{
    const std::string t = amount.text();
    // Money::text() has no leading blank, so it is put back here; 0.45 then leaves just " " as the
    // dollars.
    const std::string s = t[0] == '-' ? t : " " + t;
    const auto dot = s.find('.');
    if (dot == std::string::npos) {
        dollars = s;
        cents = "00";
        return;
    }
    dollars = s.substr(0, dot);
    cents = s.substr(dot + 1);
    if (cents.size() == 1)
        cents += "0";
}

std::string TwoDigitString(int n)
{
    if (n < 0 || n > 99)
        fatalEnd(QStringLiteral("TwoDigitString was given %1, outside 0 to 99").arg(n));
    // With two zeros in front, the last two characters always exist: 7 gives "007" and then "07".
    const std::string s = "00" + NumToStr(n);
    return s.substr(s.size() - 2);
}

int CountDecimalPlaces(const std::string& numberText)
{
    const auto dot = numberText.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(numberText.size() - dot - 1);
}

std::string PluralS(long count) { return count == 1 ? "" : "s"; }

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

std::string CapitalizeFirst(const std::string& text)
{
    std::string s = text;
    // The cast matters for bytes above 127: where char is signed they are negative, which toupper
    // does not accept.
    if (!s.empty())
        s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

std::string StripChars(const std::string& text, const std::string& set)
{
    std::string out;
    for (char c : text)
        if (set.find(c) == std::string::npos)
            out += c;
    return out;
}

int CharCount(const std::string& text, const std::string& ch)
{
    // Only a one-character ch is counted; an empty or longer one gives 0.
    if (ch.size() != 1)
        return 0;
    return static_cast<int>(std::count(text.begin(), text.end(), ch[0]));
}

}  // namespace corvanta
