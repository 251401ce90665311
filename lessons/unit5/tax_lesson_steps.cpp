/*
 * Prints marked-up text in cyan by setting the colour before a word-wrapped print and putting
 * white back after it.
 */
#include "lessons/unit5/tax_lesson_steps.h"

#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "platform/surface.h"

namespace corvanta::unit5 {

void PrintCyan(double row, double col, const Text& text)
{
    SetColor(kCyan);
    Locate(row, col);
    WordWrap(text);
    SetColor(kWhite);
}

}  // namespace corvanta::unit5
