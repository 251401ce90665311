#pragma once
// What the unit 8 lessons print alike: the lesson-font signs, the wiper box
// of the worked steps and a value shown again in cyan as the answer.
#include "lesson_window/markup.h"
#include "lessons/frame/lesson_frame.h"
#include "platform/surface.h"

namespace corvanta::unit8 {

inline int Length(const Text& t) { return static_cast<int>(t.size()); }

using lessons::ColorPrintAt;
using lessons::Comment;
using lessons::kBullet;
using lessons::kDivisionSign;
using lessons::kTimesSign;
using lessons::PrintAt;
using lessons::PrintsAt;

// The white wiper box of 38 columns and 5 rows at row 19.8, shown, with its
// first comment.
void OpenWorkedSteps(const Text& firstComment);
// An answer printed again at its place in cyan.
inline void ShowAnswerInCyan(double row, double col, const Text& text) { ColorPrintAt(row, col, text, kCyan); }

}  // namespace corvanta::unit8
