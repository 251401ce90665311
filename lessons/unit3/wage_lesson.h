#pragma once
#include "lesson_window/engine_state.h"
#include "lessons/frame/lesson_frame.h"

namespace corvanta::unit3 {

using lessons::kTimesSign;
using lessons::PrintAt;
using lessons::PrintsAt;

// What the unit 3 lessons add to the frame for their worked explanations:
// comments in the wiper box, labels and prints at a place.
class WageLesson : public lessons::LessonFrame {
public:
    using lessons::LessonFrame::LessonFrame;

protected:
    // A comment: the wiper box swept clear (not before the first comment
    // since it was shown), the text, then the pause.
    void Comment(const Text& text);
    // The wiper box laid out and shown: its first comment needs no sweep.
    void ShowWiperBox(double row, double rows);
    // A cyan label at a place.
    void Label(double row, double col, const Text& text);
    // A yellow formula part at a place.
    void FormulaPart(double row, double col, const Text& text);

private:
    bool wiperBoxFresh_ = false;
};

}  // namespace corvanta::unit3
