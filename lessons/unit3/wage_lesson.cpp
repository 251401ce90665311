/*
 * Prints comments and coloured texts for the wage lessons, with one flag choosing between a direct
 * print into a newly shown wiper box and the ordinary lessons::Comment.
 */
#include "lessons/unit3/wage_lesson.h"

#include "platform/surface.h"

namespace corvanta::unit3 {

void WageLesson::ShowWiperBox(double row, double rows)
{
    lessons::ShowWiperBox(row, 38, rows);
    wbLocate(1, 1);
    wiperBoxFresh_ = true;
}

void WageLesson::Comment(const Text& text)
{
    if (wiperBoxFresh_)
        wbWordWrap(text);
    else
        lessons::Comment(text);
    // Cleared on both paths; only ShowWiperBox sets it again.
    wiperBoxFresh_ = false;
    EndOfStep();
}

void WageLesson::Label(double row, double col, const Text& text) { lessons::ColorPrintsAt(row, col, text, kCyan); }

void WageLesson::FormulaPart(double row, double col, const Text& text)
{
    lessons::ColorPrintsAt(row, col, text, kYellow);
}

}  // namespace corvanta::unit3
