#pragma once
// The frame of the unit 2 lessons: the arithmetic lessons' options, and the
// print position and slide that their worked steps carry from step to step
// within a run.
#include "lessons/frame/lesson_frame.h"

namespace corvanta::unit2 {

class Unit2Lesson : public lessons::LessonFrame {
protected:
    Unit2Lesson(const char* title, int screenCount)
        : LessonFrame(lessons::ArithmeticLessonOptions(title, screenCount))
    {
    }

    // The slide the state describes: the rectangle at (rp, cp), wd by ht,
    // moved ds in direction dr at speed sp, erasing behind it when er is 1.
    void Slide() { AnimateValue(rp, cp, wd, ht, dr, ds, sp, er); }

    double rp = 0, cp = 0;
    int wd = 0, ht = 0, dr = 0, ds = 0, sp = 0, er = 0;
};

}  // namespace corvanta::unit2
