#pragma once
#include "lesson_window/engine_state.h"

// Steps the worked explanations and concept screens of unit 5 share.

namespace corvanta::unit5 {

// The white comment box under row 19.5, 38 columns by 5 rows, shown empty.
void ShowCommentBox();
// Sweeps the comment box clear and writes the marked-up text into it.
void Comment(const Text& text);
// Marked-up text at (row, col) in cyan; the panel's colour is white again after.
void PrintCyan(double row, double col, const Text& text);
// Paints a lesson row blank (40 blanks from column 1).
void ClearRow(double row);

// The times sign of the lesson font.
inline constexpr const char* kTimesSign = "\x8D";

}  // namespace corvanta::unit5
