#pragma once
#include <optional>

#include "platform/surface.h"

namespace corvanta {

// Lines and boxes on the text grid of the lesson panel. Rows and columns may
// be fractional; pixel positions are taken to the nearest pixel, a half going
// to the even neighbour. voDrawHorizLineWithColor, voDrawBox and
// voDrawBoxFilled draw once on the target that gDrawOnce names (0 the lesson
// panel, negative the wiper box, 1-5 a comment box) and reset it to 0.

void voDrawHorizLine(double rp, double col1, double col2, int thickness);
void voDrawHorizLine2(double rp, double col1, double col2);
void voDrawHorizLineWithColor(double rp, double col1, double col2, int thickness, Colour colr);
void voDrawVertLine(double col, double rp1, double rp2, int thickness);
void voDrawVertLineWithColor(double col, double rp1, double rp2, int thickness, Colour colr);
void voDrawDiagonalLineWithColor(double rp1, double col1, double rp2, double col2, double thickness, Colour colr);
void voDrawBox(double rp1, double cp1, double rp2, double cp2, Colour colr, int thickness);
void voDrawBoxFilled(double rp1, double cp1, double rp2, double cp2, Colour colr);
void voDrawBox3D(double rp1, double cp1, double rp2, double cp2, Colour colr);
// Inverts white-on-blue (not-XOR with blue); a second call restores the area.
void voDrawBoxInverse(double rp1, double cp1, double rp2, double cp2);
// Developer overlay: 1 rulers, 2 cell outlines; anything else draws nothing.
void ShowGrid(std::optional<double> gridMode = std::nullopt);

}  // namespace corvanta
