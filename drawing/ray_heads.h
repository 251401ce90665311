#pragma once

namespace corvanta {

// The ray routines print arrow heads under codes (135-138, 212-216) that the
// lesson font's table gives other shapes (216 is the degree sign there), so
// they draw their heads themselves: the arrow in the cell at the print
// position, over the lesson band, and the position one cell on.
void printRayHead(int code);

}  // namespace corvanta
