#pragma once
#include <string>

#include "lesson_window/money.h"

namespace corvanta {

// An amount as a check or a withdrawal slip writes it on its words line: the
// whole dollars in words, " and ", then the cents over 100, "xx" when there
// are none. 45.67 gives "Forty Five and 67/100", 40.00 "Forty and xx/100",
// 1,215.05 "One Thousand Two Hundred Fifteen and 05/100". Pure text code.
//
// The words cover 0.00 to 999,999.99; any other amount ends the program
// naming it rather than reading past the word tables.
std::string AmountInWords(Money amount);

inline constexpr Money kLargestAmountInWords = Money::FromCents(99'999'999);

}  // namespace corvanta
