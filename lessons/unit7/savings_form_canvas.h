#pragma once
// The canvas every savings form is drawn on and the pieces of ruling that
// recur from form to form.
#include "drawing/form_canvas.h"
#include "lessons/unit7/savings_forms.h"

#include <initializer_list>
#include <utility>

namespace corvanta::unit7 {

// Form canvas 1 carries every savings form.
inline constexpr int kFormCanvas = 1;

// Places form canvas 1 at text row `row` after `col` columns, `width` columns
// by `height` rows, light yellow, scaled 0 to 40 across and top to bottom
// down (the slips -0.5 to 9), outlines only, Courier New bold at `fontSize`,
// black. Hidden until FormCanvasShow.
void PrepareSavingsForm(double row, double col, double width, double height, double fontSize, double top = -0.5,
                        double bottom = 9);

// The bold face the form's texts take from here on ("Courier New", or the
// script face of a signature).
void SetFormFont(const char* name, double size);

// A writing line: two thin lines close together, from x1 to x2 at y1 and y2.
void WritingLine(double x1, double x2, double y1, double y2);

// The account-number box: two outlines, one inside the other, cut into cells
// by thin filled bars (each from x to x') across its height.
struct AccountNumberBox {
    double x1, y1, x2, y2;      // the outer outline
    double ix1, iy1, ix2, iy2;  // the inner outline
    std::initializer_list<std::pair<double, double>> bars;
};
void DrawAccountNumberBox(const AccountNumberBox& box);

// Prints the entries in their order in the canvas's current font and colour.
void PrintFormEntries(const std::vector<FormEntry>& entries);

}  // namespace corvanta::unit7
