#pragma once
#include "lesson_window/engine_state.h"
#include "platform/surface.h"

namespace corvanta {

// The picture canvases (frmQM().picGraph2D 1-5) on which lessons draw business
// forms. Prepare places canvas indx over the lesson panel at text row rp,
// after cp columns, wd columns wide and ht rows high, hidden, white and clear.
void picGraph2DPrepare(double indx, double rp, double cp, double wd, double ht);
// Prints text with its top-left corner at (X, Y) in the canvas's own scale,
// font and colour, without mark-up; the print position moves to the next line.
void picGraph2DPrint(int indx, double X, double Y, const Text& text);


// The drawing of the business forms and tax tables. Coordinates are in the
// canvas's own scale (set by FormCanvasSetup); lines and outlines take the
// canvas's text colour and draw width.

// A form's canvas settings, in the order the forms give them.
struct FormCanvasStyle {
    Colour back = 0x80FFFF;  // light yellow; the tax tables are pale cyan 0xFFFFC0
    // The user scale: (left, top) the top-left corner, (right, bottom) the other.
    double left = 0, top = 0, right = 40, bottom = 10;
    bool solidFill = false;  // boxes filled with the fill colour, or only outlined
    const char* fontName = "Courier New";
    double fontSize = 10;
    bool bold = true;
    Colour fore = kBlack;
};

// Gives canvas indx its back colour (which clears it), scale, fill style,
// font and text colour. It stays hidden until FormCanvasShow.
void FormCanvasSetup(int indx, const FormCanvasStyle& style);
void FormCanvasShow(int indx);
// The canvas itself, for the few settings a form changes on the way.
Surface& FormSurface(int indx);

// A line from (x1, y1) to (x2, y2) in the text colour, or in `colour`.
void FormLine(int indx, double x1, double y1, double x2, double y2);
void FormLine(int indx, double x1, double y1, double x2, double y2, Colour colour);
// The outline of the box between two corners in the text colour; with the
// solid fill style its inside takes the fill colour.
void FormBox(int indx, double x1, double y1, double x2, double y2);
// The box between two corners filled with `colour`, outline included.
void FormBoxFilled(int indx, double x1, double y1, double x2, double y2, Colour colour);
// The box outlined and its inside crossed by diagonal hatch lines both ways
// (8 pixels apart, in the fill colour); what lies between them stays.
void FormBoxHatched(int indx, double x1, double y1, double x2, double y2);

}  // namespace corvanta
