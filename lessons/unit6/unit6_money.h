#pragma once
// Money texts the unit 6 forms share. Pure code: no widget header.
#include "lesson_window/engine_state.h"
#include "lesson_window/money.h"

namespace corvanta::unit6 {

// The columns of an amount cell on the statements: the amount's dollar text
// without its "$", right-aligned in six columns so that the decimal points
// of a column line up ("  85.40", "112.35"). A longer text ("1,205.88",
// "-116.60") is kept whole; the form starts it further left so that it ends
// at the cell's right edge.
inline constexpr int kAmountCellColumns = 6;
Text AmountCellText(Money amount);

// The blanks that fill a text to `width` columns: on the left (right-aligned)
// or on the right (left-aligned). A longer text is kept whole.
Text RightAligned(const Text& text, int width);
Text LeftAligned(const Text& text, int width);

}  // namespace corvanta::unit6
