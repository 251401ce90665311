/*
 * Draws the ruled lines, boxes and written values of a savings form, all on the one canvas
 * kFormCanvas. PrepareSavingsForm comes first, since it places the canvas and sets the scale that
 * the other calls' coordinates are read in. SetFormFont changes the font for the entries printed
 * after it.
 */
#include "lessons/unit7/savings_form_canvas.h"

#include "platform/fonts.h"

namespace corvanta::unit7 {

void PrepareSavingsForm(double row, double col, double width, double height, double fontSize, double top,
                        double bottom)
{
    picGraph2DPrepare(kFormCanvas, row, col, width, height);
    FormCanvasSetup(kFormCanvas, {.top = top, .bottom = bottom, .fontSize = fontSize});
}

void SetFormFont(const char* name, double size)
{
    FormSurface(kFormCanvas).setFont(mappedFont(QString::fromLatin1(name), size, true));
}

void WritingLine(double x1, double x2, double y1, double y2)
{
    FormLine(kFormCanvas, x1, y1, x2, y1);
    FormLine(kFormCanvas, x1, y2, x2, y2);
}

void DrawAccountNumberBox(const AccountNumberBox& box)
{
    FormBox(kFormCanvas, box.x1, box.y1, box.x2, box.y2);
    FormBox(kFormCanvas, box.ix1, box.iy1, box.ix2, box.iy2);
    // Bars run the full outer height, y1 to y2, so they also cross the gap between the two
    // outlines.
    for (const auto& [left, right] : box.bars)
        FormBoxFilled(kFormCanvas, left, box.y1, right, box.y2, kBlack);
}

void PrintFormEntries(const std::vector<FormEntry>& entries)
{
    for (const FormEntry& e : entries)
        picGraph2DPrint(kFormCanvas, e.x, e.y, e.text);
}

}  // namespace corvanta::unit7
