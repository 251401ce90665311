#pragma once
#include <optional>

#include "platform/surface.h"

namespace corvanta {

// Flood fills, the polygon through gPoly's cells and rounded boxes on the
// lesson panel. Rows come before columns everywhere, voPaint's pixels too.

void voPaint(double pixelRow, double pixelCol, Colour paintColor, Colour boundaryColor);
void Paint2(double rp, double cp, Colour paintColor, Colour boundaryColor);
// Closed outline through corners 1..np of engine().gPoly (3 to 10 corners).
void voDrawPoly(double np, Colour colr);
void voDrawRoundRect(double rp1, double cp1, double rp2, double cp2, int drawwid, Colour colr1);
void voDrawRoundRectFilled(double rp1, double cp1, double rp2, double cp2, int drawwid, Colour colr1, Colour colr2,
                           std::optional<double> cornerSize = std::nullopt);

}  // namespace corvanta
