#pragma once
// What the unit 8 lessons print alike: the lesson-font signs, the wiper box
// of the worked steps and a value shown again in cyan as the answer.
#include "lesson_window/markup.h"
#include "lessons/frame/lesson_frame.h"
#include "platform/surface.h"

namespace corvanta::unit8 {

inline const Text kTimesSign = "\x8D";
inline const Text kDivisionSign = "\x86";
inline const Text kBullet = "\xFD";

inline int Length(const Text& t) { return static_cast<int>(t.size()); }

using lessons::Comment;
using lessons::PrintAt;
using lessons::PrintsAt;

// The white wiper box of 38 columns and 5 rows at row 19.8, shown, with its
// first comment.
void OpenWorkedSteps(const Text& firstComment);
// The text printed at its place in the colour; white afterwards.
void PrintInColour(double row, double col, const Text& text, Colour colour);
// An answer printed again at its place in cyan.
inline void ShowAnswerInCyan(double row, double col, const Text& text) { PrintInColour(row, col, text, kCyan); }

}  // namespace corvanta::unit8
