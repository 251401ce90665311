#pragma once
#include <functional>

namespace corvanta {

// What the lesson window's menu and buttons ask of the floors above it: the
// shell's end of the program and its help windows, and the hints picture of
// the explanation panels. They are installed at start-up by the shell; an
// entry left empty does nothing.
struct LessonWindowLinks {
    std::function<void()> exitProgram;       // File > Exit
    std::function<void()> showHelp;          // Help > Program Overview
    std::function<void()> showTechSupport;   // Help > Technical Support
    std::function<void()> showAbout;         // Help > About
    std::function<void()> showHintsPicture;  // Rules and Hints: its picture into the window
};

LessonWindowLinks& lessonWindowLinks();

}  // namespace corvanta
