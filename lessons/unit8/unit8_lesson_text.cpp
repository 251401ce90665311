#include "lessons/unit8/unit8_lesson_text.h"

#include "lesson_window/text_output.h"
#include "panels/wiper_box.h"

namespace corvanta::unit8 {

void OpenWorkedSteps(const Text& firstComment)
{
    wbPrepare(19.8, 38, 5, kWhite, kBlack);
    wbShow();
    Comment(firstComment);
}

void PrintInColour(double row, double col, const Text& text, Colour colour)
{
    SetColor(colour);
    PrintAt(row, col, text);
    SetColor(kWhite);
}

}  // namespace corvanta::unit8
