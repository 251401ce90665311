/*
 * Small drawing steps over the text grid and the wiper box. Each text step first moves the cursor
 * to its row and column, then prints there. ShowWiperBox must run before Comment, which wipes and
 * writes in the box it prepared.
 */
#include "lessons/frame/lesson_steps.h"

#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "panels/wiper_box.h"
#include "platform/surface.h"

namespace corvanta::lessons {

void ShowWiperBox(double row, int cols, double rows)
{
    wbPrepare(row, cols, rows, kWhite, kBlack);
    wbShow();
}

void Comment(const Text& text, int wipeSpeed)
{
    wbWipe(wipeSpeed);
    wbWordWrap(text);
}

void PrintAt(double row, double col, const Text& text)
{
    Locate(row, col);
    voPrint(text);
}

void PrintsAt(double row, double col, const Text& text)
{
    Locate(row, col);
    voPrints(text);
}

void ColorPrintAt(double row, double col, const Text& text, Colour colour)
{
    Locate(row, col);
    voColorPrint(text, colour);
}

void ColorPrintsAt(double row, double col, const Text& text, Colour colour)
{
    Locate(row, col);
    voColorPrints(text, colour);
}

void BlankRow(double row) { PrintsAt(row, 1, Text(40, ' ')); }

void PrintFormulaPieces(std::initializer_list<FormulaPiece> pieces)
{
    // PrintAt takes no colour, so the colour is set once for the whole run of pieces; afterwards
    // it becomes white whatever it was before.
    SetColor(kCyan);
    for (const FormulaPiece& p : pieces)
        PrintAt(p.row, p.col, p.text);
    SetColor(kWhite);
}

}  // namespace corvanta::lessons
