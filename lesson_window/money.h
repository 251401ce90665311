#pragma once
#include <compare>
#include <cstdint>
#include <string>

namespace corvanta {

// Exact money and the program's one rounding rule. Pure number code: no
// widget header, so the all-seeds sweeps use it without a window.

// The program's rounding rule on an exact value: add 0.5000001 of the last
// kept place and take the whole part below. The value is units / 10^fromPlaces;
// the result counts units of 10^-toPlaces (toPlaces <= fromPlaces <= 18).
std::int64_t RoundExact(std::int64_t units, int fromPlaces, int toPlaces);

// The same rule on a number as the program writes it (its 15 significant
// digits), so that binary noise of a product never decides a rounding; the
// result is the double nearest to the rounded decimal.
double RoundToPlaces(double x, int places);

// An amount of money held as whole cents. Sums, differences and whole
// multiples are exact; a floating amount becomes money only through the
// rounding rule (Money::Rounded).
class Money {
public:
    constexpr Money() = default;
    static constexpr Money FromCents(std::int64_t cents) { return Money(cents); }
    static constexpr Money FromDollars(std::int64_t dollars) { return Money(dollars * 100); }
    // The amount rounded to cents by the program's rule (Round2).
    static Money Rounded(double dollars);

    constexpr std::int64_t cents() const { return cents_; }
    // The double nearest to the amount (12.34 for 1234 cents, not 12.3399...).
    double dollars() const { return static_cast<double>(cents_) / 100.0; }
    // The whole dollars and the cents below them, both of the amount's sign.
    constexpr std::int64_t wholeDollars() const { return cents_ / 100; }
    constexpr int centsPart() const { return static_cast<int>(cents_ % 100); }

    // The plain number text of the amount, as the lessons write numbers:
    // no zero before the point, no trailing zeros ("12.5", ".45", "0", "-3").
    std::string text() const;

    constexpr Money operator+(Money o) const { return Money(cents_ + o.cents_); }
    constexpr Money operator-(Money o) const { return Money(cents_ - o.cents_); }
    constexpr Money operator-() const { return Money(-cents_); }
    constexpr Money operator*(std::int64_t n) const { return Money(cents_ * n); }
    constexpr Money& operator+=(Money o) { cents_ += o.cents_; return *this; }
    constexpr Money& operator-=(Money o) { cents_ -= o.cents_; return *this; }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(std::int64_t cents) : cents_(cents) {}
    std::int64_t cents_ = 0;
};

constexpr Money operator*(std::int64_t n, Money m) { return m * n; }

}  // namespace corvanta
