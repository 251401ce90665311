#pragma once
#include "lessons/frame/lesson_frame.h"

// Steps the worked explanations and concept screens of unit 5 share.

namespace corvanta::unit5 {

using lessons::Comment;
using lessons::kTimesSign;

// The white comment box under row 19.5, 38 columns by 5 rows, shown empty.
inline void ShowCommentBox() { lessons::ShowWiperBox(19.5); }
// Marked-up text at (row, col) in cyan; the panel's colour is white again after.
void PrintCyan(double row, double col, const Text& text);
// Paints a lesson row blank (40 blanks from column 1).
inline void ClearRow(double row) { lessons::BlankRow(row); }

}  // namespace corvanta::unit5
