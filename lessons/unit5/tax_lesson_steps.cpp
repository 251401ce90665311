#include "lessons/unit5/tax_lesson_steps.h"

#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "panels/wiper_box.h"
#include "platform/surface.h"

namespace corvanta::unit5 {

void ShowCommentBox(double row, int rows)
{
    wbPrepare(row, 38, rows, kWhite, kBlack);
    wbShow();
}

void PrintCyan(double row, double col, const Text& text)
{
    SetColor(kCyan);
    Locate(row, col);
    WordWrap(text);
    SetColor(kWhite);
}

void ClearRow(double row) { lessons::PrintsAt(row, 1, Text(40, ' ')); }

}  // namespace corvanta::unit5
