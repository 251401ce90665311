#pragma once
#include "lesson_window/engine_state.h"
#include "lessons/frame/lesson_frame.h"
#include "platform/surface.h"

namespace corvanta::unit4 {

using lessons::PrintAt;
using lessons::PrintsAt;

// The times sign of the lesson font.
inline const Text kTimesSign = "\x8D";

// What the unit 4 lessons add to the frame for their worked explanations:
// the wiper box and its comments, and texts printed at a place.
class Unit4Lesson : public lessons::LessonFrame {
protected:
    using LessonFrame::LessonFrame;

    // The wiper box: 38 columns and 5 rows from `row`, black on white, shown.
    void ShowWiperBox(double row);
    // A comment: the wiper box swept clear, the text written into it, a pause.
    void Comment(const Text& text);
    // Text at a place in the given colour, staying on the line.
    void ColorPrintsAt(double row, double col, const Text& text, Colour colour);
    // A whole row of the panel blanked.
    void BlankRow(double row);
};

}  // namespace corvanta::unit4
