#pragma once
// A small demonstration lesson for driving the lesson window headless: it
// heads a screen, prints marked-up text, pauses twice and counts how far it
// got. Used by the tests and by the wait benchmark.
#include "lesson_window/engine_state.h"
#include "lesson_flow/header.h"
#include "lesson_window/lesson_wait.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/word_wrap.h"

namespace corvanta::demo {

inline int stepsDone = 0;

inline void DemoLesson()
{
    stepsDone = 0;
    WaitForLessonWindowReady();
    engine().gLessonMode = 9;
    Header("Demonstration Lesson");
    WordWrap("A \\ypause\\z follows: click the panel or \\gCONTINUE\\z.");
    stepsDone = 1;
    LessonPause();
    WordWrap("x^2^ is printed after the first pause.");
    stepsDone = 2;
    LessonPause();
    stepsDone = 3;
}

// The dispatcher's part: run the lesson, catching its unwind. Returns true
// when the lesson ended by itself.
inline bool RunDemoLesson()
{
    try {
        DemoLesson();
        return true;
    } catch (const LessonUnwind&) {
        return false;
    }
}

}  // namespace corvanta::demo
