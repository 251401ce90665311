#pragma once
// What the unit 4 lessons take from the lesson kit.
#include "lessons/frame/lesson_frame.h"

namespace corvanta::unit4 {

using lessons::BlankRow;
using lessons::ColorPrintsAt;
using lessons::kTimesSign;
using lessons::PrintAt;
using lessons::PrintsAt;
using lessons::ShowWiperBox;

}  // namespace corvanta::unit4
