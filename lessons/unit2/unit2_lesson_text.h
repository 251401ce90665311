#pragma once
// Printing steps the unit 2 lessons share.
#include "lessons/frame/lesson_steps.h"

#include <initializer_list>

namespace corvanta::unit2 {

using lessons::Comment;
using lessons::kMultiplicationDot;
using lessons::kTimesSign;

// One line each from column 1 of `row` on, each padded with blanks to
// `padTo` characters (a padded line overwrites what stood on the row).
void PrintLines(double row, std::initializer_list<Text> lines, std::size_t padTo = 0);
// The rule across the whole text width at a graph row (51 lies at text row 7.4).
void DrawGraphRule(double graphRow);
// The " Our Answer " note at (row, column) and a cyan arrow along arrowRow
// from the note's centre to arrowEndColumn, pointing at the answer.
void ShowOurAnswer(double row, double column, double arrowRow, double arrowEndColumn);

}  // namespace corvanta::unit2
