#pragma once
#include <optional>
#include <string>

#include "platform/surface.h"

namespace corvanta {

// A horizontal brace under (dir 2 or missing) or over (any other dir) columns
// cp .. cp + wd - 1 of row rp, th pixels thick, in the panel's drawing colour.
void Bracket(double rp, double cp, double wd, int th, std::optional<double> dir = std::nullopt);
// A square vertical bracket of ht rows centred on row rp; arms wd of a column
// long, pointing right for "L" and left for any other text.
void Bracket2(double rp, double cp, double ht, double wd, const std::string& direc,
              std::optional<Colour> colr = std::nullopt);

}  // namespace corvanta
