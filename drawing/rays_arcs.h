#pragma once
#include <optional>

#include "platform/surface.h"

namespace corvanta {

// Cell-to-pixel conversions used by the arrows and the polygon.
int ColCenterToPixelX(double c);  // Int(left(c) + 8)
int RowCenterToPixelY(double r);  // Int(top(r) + 4 + 12.5): the arrows' line
int RowToPixel(int kind, double r);  // 1 centre, 2 top edge, 3 bottom edge
int ColToPixel(int kind, double c);  // 1 centre, 2 left edge, 3 right edge

// Rays, labels and small signs on the lesson panel.
void voDrawRay(int RayDir, double rp1, double cp1, double rp2, double cp2, double endpt = 0);
void voDrawRayLabel(double rp, double cp, double wd);
void voDrawArcLabel(double rp, double cp, double wd);
void voCrossOutCell(double rp, double cp, Colour colr);
void voDrawBullet(double rp, double cp, Colour colr, std::optional<double> radius = std::nullopt);
void voIntegralSign(double rp, double col, double ht);
void voDrawDivisionBracket(double rp, double cp, double wd);

}  // namespace corvanta
