/*
 * Gives the unit 4 lessons short forms of common screen steps, such as the comment box and
 * coloured text at a position.
 */
#include "lessons/unit4/unit4_lesson.h"

#include "lesson_window/text_grid.h"
#include "lesson_window/word_wrap.h"
#include "panels/wiper_box.h"

namespace corvanta::unit4 {

void Unit4Lesson::ShowWiperBox(double row)
{
    wbPrepare(row, 38, 5, kWhite, kBlack);
    wbShow();
}

void Unit4Lesson::Comment(const Text& text)
{
    // The qualifier is needed: a plain Comment would call this method again without end.
    lessons::Comment(text);
    EndOfStep();
}

void Unit4Lesson::ColorPrintsAt(double row, double col, const Text& text, Colour colour)
{
    Locate(row, col);
    voColorPrints(text, colour);
}

void Unit4Lesson::BlankRow(double row) { PrintsAt(row, 1, Text(40, ' ')); }

}  // namespace corvanta::unit4
