#pragma once
#include <optional>
#include <string>

#include "platform/surface.h"

namespace corvanta {

// Straight arrows between two cells of the same row or column, with a filled
// head at the cells whose marker is "A" ("NA" none; case does not matter).
// Heads are 8 pixels half-wide, 6 when gSmallArrowheads is -1.
void voDrawArrow1Segment(double rp1, double cp1, double rp2, double cp2, Colour colr, const std::string& startPointArrow,
                         const std::string& endPointArrow);
// An L-shaped arrow: the vertical segment first for "V", else the horizontal.
void voDrawArrow2Segment(double rp1, double cp1, double rp2, double cp2, Colour colr, const std::string& startPointArrow,
                         const std::string& endPointArrow, const std::string& direction);
void voDrawArrow3Segment(double rp1, double cp1, double rp2, double cp2, double rp3, double cp3, double rp4, double cp4,
                         Colour colr, const std::string& startPointArrow, const std::string& endPointArrow);
// The straight arrow on a picture, in its pixels (vertical value first); the
// picture is left in pixel scale.
void voDrawArrowOnPicture(Surface& target, double y1, double x1, double y2, double x2, Colour colr,
                          const std::string& startPointArrow, const std::string& endPointArrow);
// Fills the triangle of pairs 1-3 of gArrowheadPoints (tip first) in colr.
void DrawArrowhead(Colour colr, Surface* target = nullptr);
// A short arrow inside one row: ">" or "<" at (rp, col) with a 3-pixel tail
// reaching length - 1 columns back.
void voDrawArrowPointingRightWithColor(double rp, double col, Colour colr, std::optional<double> length = std::nullopt);
void voDrawArrowPointingLeftWithColor(double rp, double col, Colour colr, std::optional<double> length = std::nullopt);

}  // namespace corvanta
