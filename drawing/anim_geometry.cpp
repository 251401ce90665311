#include "drawing/anim_geometry.h"

#include "drawing/grid.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/surface_font.h"

#include <algorithm>

namespace corvanta {
namespace {
// A block that starts `offset` below its row's top edge reaches up to the top
// of the row's glyphs as well, so a moved row leaves none of them behind; a
// block of whole rows ends with its last row's glyphs, so of the row below it
// carries along no more than the one pixel row their glyphs share.
AnimBlock holdingGlyphs(AnimBlock b, int offset)
{
    const int rowHeight = engine().gRowHeight;
    const int up = offset - std::min(offset, lessonTextBand().top);
    if (b.h >= rowHeight) {
        const int lastRowTop = b.y - offset + b.h - rowHeight;
        b.h = std::min(b.h, lastRowTop + lessonGlyphInk().bottom - b.y + 1);
    }
    b.y -= up;
    b.h += up;
    return b;
}
}  // namespace

AnimMode animMode(int er, int dr)
{
    if (dr < 1 || dr > 4)
        return AnimMode::None;
    const bool vertical = animVertical(dr);
    switch (er) {
    case 1: return AnimMode::Move;
    case 0: return vertical ? AnimMode::Copy : AnimMode::Move;
    case -1: return vertical ? AnimMode::None : AnimMode::Copy;
    default: return AnimMode::None;
    }
}

AnimBlock animBlock(int rp, int cp, int wd, int ht, int dr, int ds)
{
    const auto& e = engine();
    AnimBlock b;
    b.x = (cp - 1) * e.gColWidth + e.gLeftMargin;
    b.y = (rp - 2) * e.gRowHeight + e.gTopMargin + 4;
    b.w = wd * e.gColWidth;
    b.h = ht * e.gRowHeight;
    b.steps = ds * (animVertical(dr) ? e.gRowHeight : e.gColWidth);
    return holdingGlyphs(b, 4);
}

AnimBlock anim2Block(double rp, double cp, double wd, double ht, int dr, double ds)
{
    const auto& e = engine();
    AnimBlock b;
    b.x = roundEven((cp - 1) * e.gColWidth + e.gLeftMargin);
    b.y = roundEven((rp - 2) * e.gRowHeight + e.gTopMargin + 4);
    b.w = roundEven(wd * e.gColWidth);
    b.h = roundEven(ht * e.gRowHeight);
    b.steps = floorInt(ds * (animVertical(dr) ? e.gRowHeight : e.gColWidth));
    return holdingGlyphs(b, 4);
}

AnimBlock anim3Block(double rp, double cp, double wd, double ht, bool vertical1, double ds)
{
    const auto& e = engine();
    AnimBlock b;
    b.x = roundEven((cp - 1) * e.gColWidth + e.gLeftMargin);
    b.y = roundEven((rp - 2) * e.gRowHeight + e.gTopMargin + 6);
    b.w = roundEven(wd * e.gColWidth);
    b.h = roundEven(ht * e.gRowHeight);
    b.steps = roundEven(ds * (vertical1 ? e.gRowHeight : e.gColWidth));
    return holdingGlyphs(b, 6);
}

bool genlCaseBlock(int surface, double rp, double cp, double wd, double ht, int dr, double ds, AnimBlock& out)
{
    const auto& e = engine();
    switch (surface) {
    case 1: out = anim2Block(rp, cp, wd, ht, dr, ds); return true;
    case 2:
    case 3:
        // The cells as given: the wiper box's only block is its sweeping bar,
        // and a comment box keeps the panel's 16 x 25 cells whatever its font.
        out = anim2Block(rp, cp, wd, ht, dr, ds);
        out.h = roundEven(ht * e.gRowHeight);
        if (surface == 2) {
            out.x = roundEven((cp - 1) * e.gColWidth + e.gWbLeftMargin);
            out.y = roundEven((rp - 1) * e.gRowHeight + e.gWbTopMargin + 4);
        } else {
            out.x = roundEven((cp - 1) * e.gColWidth + 4);
            out.y = roundEven((rp - 1) * e.gRowHeight + 7);
        }
        return true;
    case 4:
        out.x = roundEven(cp);
        out.y = roundEven(rp);
        out.w = roundEven(wd);
        out.h = roundEven(ht);
        out.steps = floorInt(ds);
        return true;
    default: return false;
    }
}

}  // namespace corvanta
