#include "lesson_window/money.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace corvanta {
namespace {

using Wide = __int128;

constexpr int kFudgeDigits = 7;   // 0.5000001 = 5000001 / 10^7
constexpr Wide kFudge = 5000001;

Wide Pow10Wide(int n)
{
    Wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Floor of a / b for b > 0.
Wide FloorDiv(Wide a, Wide b)
{
    Wide q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

// floor(units / 10^drop + 0.5000001), exactly: the rule itself.
Wide RoundDropping(Wide units, int drop)
{
    const Wide d = Pow10Wide(drop);
    const Wide scale = Pow10Wide(kFudgeDigits);
    return FloorDiv(units * scale + kFudge * d, d * scale);
}

// 10^0 to 10^15, each exact in double precision.
constexpr int kLargestFastPlaces = 15;
constexpr double kPowersOfTen[kLargestFastPlaces + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Most values lie well clear of a rounding edge: there the product in double
// precision rounds as the 15-digit text does (the two differ by less than
// 10^-14 of the value), so the text is not needed. Gives false for a value
// within the margin of an edge, or out of the quick way's range; else the
// rounded units of the kept place in `units`.
bool RoundClearOfEdge(double x, int places, double& units)
{
    if (places < 0 || places > kLargestFastPlaces)
        return false;
    const double y = x * kPowersOfTen[places];
    if (!(std::fabs(y) < 1e12))
        return false;
    const double t = y + 0.5000001;
    units = std::floor(t);
    const double margin = std::fabs(y) * 1e-13 + 1e-9;
    return t - units > margin && units + 1 - t > margin;
}

}  // namespace

std::int64_t RoundExact(std::int64_t units, int fromPlaces, int toPlaces)
{
    return static_cast<std::int64_t>(RoundDropping(units, fromPlaces - toPlaces));
}

double RoundToPlaces(double x, int places)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    double units = 0;
    if (RoundClearOfEdge(x, places, units))
        return units / kPowersOfTen[places];
    // The 15 significant digits the program writes: x = mantissa * 10^exponent.
    char buf[48];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, x, std::chars_format::scientific, 14);
    *res.ptr = '\0';
    Wide mantissa = 0;
    bool negative = false;
    const char* p = buf;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            mantissa = mantissa * 10 + (*p - '0');
    const int exponent = std::atoi(p + 1) - 14;
    if (negative)
        mantissa = -mantissa;

    const int shift = exponent + places;  // mantissa * 10^shift units of the kept place
    if (shift >= 0)
        return x;  // already whole at that place: adding less than one changes nothing
    if (shift < -30)
        return 0;  // far below half of the place
    const Wide rounded = RoundDropping(mantissa, -shift);
    // Whole units below 2^53 and a power of ten below 10^23 are both exact, so
    // the quotient is the double nearest to the decimal.
    return static_cast<double>(rounded) / std::pow(10.0, places);
}

Money Money::Rounded(double dollars)
{
    // Whole cents below 10^12 are exact in double precision.
    double cents = 0;
    if (RoundClearOfEdge(dollars, 2, cents))
        return Money(static_cast<std::int64_t>(cents));
    return Money(std::llround(RoundToPlaces(dollars, 2) * 100.0));
}

std::string Money::text() const
{
    if (cents_ == 0)
        return "0";
    const std::int64_t a = cents_ < 0 ? -cents_ : cents_;
    std::string s = cents_ < 0 ? "-" : "";
    if (a >= 100)
        s += std::to_string(a / 100);
    const int c = static_cast<int>(a % 100);
    if (c != 0) {
        s += '.';
        s += static_cast<char>('0' + c / 10);
        if (c % 10 != 0)
            s += static_cast<char>('0' + c % 10);
    }
    return s;
}

}  // namespace corvanta
