#pragma once
#include "lessons/frame/lesson_frame.h"

// Steps the worked explanations and concept screens of unit 5 share.

namespace corvanta::unit5 {

using lessons::Comment;

// The white comment box under row 19.5, 38 columns by 5 rows, shown empty.
void ShowCommentBox();
// Marked-up text at (row, col) in cyan; the panel's colour is white again after.
void PrintCyan(double row, double col, const Text& text);
// Paints a lesson row blank (40 blanks from column 1).
void ClearRow(double row);

// The times sign of the lesson font.
inline constexpr const char* kTimesSign = "\x8D";

}  // namespace corvanta::unit5
