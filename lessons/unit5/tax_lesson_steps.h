#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit5/tax_tables.h"

// Steps the worked explanations and concept screens of unit 5 share.

namespace corvanta::unit5 {

using lessons::Comment;

// The white comment box under `row`, 38 columns by `rows` rows, shown empty.
inline void ShowCommentBox(double row = 19.5, int rows = 5) { lessons::ShowWiperBox(row, 38, rows); }
// Marked-up text at (row, col) in cyan; the panel's colour is white again after.
void PrintCyan(double row, double col, const Text& text);
// Paints a lesson row blank (40 blanks from column 1).
inline void ClearRow(double row) { lessons::BlankRow(row); }

}  // namespace corvanta::unit5
