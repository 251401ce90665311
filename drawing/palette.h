#pragma once
#include "platform/surface.h"

namespace corvanta {

// The 16 colours that lessons name by number (0 black, 1 blue ... 11 light
// cyan, 15 white), as 0xBBGGRR values. A number outside 0 to 15 ends the
// program.
Colour PaletteColour(int n);

}  // namespace corvanta
