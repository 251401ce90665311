#pragma once
#include <concepts>
#include <string>

#include "lesson_window/money.h"

namespace corvanta {

// Number and money texts. All write at most 15 significant digits and no
// trailing zeros after the decimal point; texts are Windows-1252 bytes.

// The standard number text: a blank before a value of zero or more, "-"
// before a negative one, no zero before the decimal point (" 12.5", " .5").
std::string NumberText(double value);
// The number text without its leading blank ("5", "-3", ".5", "-.5").
std::string NumToStr(double value);
// The general number format: like NumToStr but keeps the zero before the
// decimal point of a value under one ("0.5").
std::string GeneralFormat(double value);
// The number text of a single-precision value: NumToStr's form with at most
// 7 significant digits, written in exponent form ("2.327273E-03", "1E+07")
// when the fixed form would need more than 7 digits (the zeros between the
// point and the first significant digit counted) and, as the double form,
// below 0.0001 ("1E-05").
std::string SingleNumToStr(float value);
// NumToStr of a float is the single-precision text; other arithmetic types
// keep the double-precision form above.
template <std::same_as<float> F>
std::string NumToStr(F value)
{
    return SingleNumToStr(value);
}

// Add 0.5000001 of the last kept place and take the whole part below, on
// the number as the program writes it (RoundToPlaces).
double Round0(double x);
double Round1(double x);
double Round2(double x);
double Round3(double x);
double Round4(double x);

// Money texts. "$1,234.50", "$.45", "$0.00": separators from four whole
// digits, two decimals at least.
std::string FormatDollars(Money amount);
// The floating form for amounts that are not whole cents (a unit price of
// $3.2543 keeps its four decimals): no rounding.
std::string FormatDollars(double amount);
// "$29", "$12.50", "$1234.56", "$12,345", "$0", "$0.45": separators from
// five whole digits, cents only when there are any.
std::string FormatDollarsNoCents(Money amount);
std::string FormatWholeDollars(double amount);
std::string FormatTwoDecimals(double x);
// The columns of a business form: dollars with the number text's leading
// blank (" 12", " " below one dollar), and two-digit cents ("50", "00").
void SplitDollarsAndCents(Money amount, std::string& dollars, std::string& cents);
std::string TwoDigitString(int n);
int CountDecimalPlaces(const std::string& numberText);
std::string PluralS(long count);
std::string Quote(const std::string& text);
std::string CapitalizeFirst(const std::string& text);
std::string StripChars(const std::string& text, const std::string& set);
int CharCount(const std::string& text, const std::string& ch);

// Inserts thousands separators into a run of digits: from four digits up
// when minDigits is 4, from five when it is 5.
std::string GroupThousands(const std::string& digits, int minDigits);

}  // namespace corvanta
