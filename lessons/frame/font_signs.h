#pragma once
// Signs of the lesson font that lessons print and generators write into
// their texts: as single characters and as texts.
#include "lesson_window/markup.h"

namespace corvanta::lessons {

inline constexpr char kTimesChar = '\x8D';
inline constexpr char kDivisionChar = '\x86';

inline const Text kTimesSign(1, kTimesChar);
inline const Text kDivisionSign(1, kDivisionChar);
inline const Text kMultiplicationDot = "\xF8";
inline const Text kBullet = "\xFD";

}  // namespace corvanta::lessons
