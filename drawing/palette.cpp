#include "drawing/palette.h"

#include "platform/fatal.h"

namespace corvanta {
namespace {

constexpr Colour kPalette[16] = {
    0x000000,  // 0 black
    0x800000,  // 1 blue
    0x008000,  // 2 green
    0x808000,  // 3 cyan
    0x000080,  // 4 red
    0x800080,  // 5 magenta
    0x008080,  // 6 yellow (brown)
    0xC0C0C0,  // 7 light grey
    0x808080,  // 8 grey
    0xFF0000,  // 9 light blue
    0x00FF00,  // 10 light green
    0xFFFF00,  // 11 light cyan
    0x0000FF,  // 12 light red
    0xFF00FF,  // 13 light magenta
    0x00FFFF,  // 14 light yellow
    0xFFFFFF,  // 15 white
};

}  // namespace

Colour PaletteColour(int n)
{
    if (n < 0 || n > 15)
        fatalEnd(QStringLiteral("Colour number %1 is not one of the 16 colours 0 to 15").arg(n));
    return kPalette[n];
}

}  // namespace corvanta
