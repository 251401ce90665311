#pragma once

namespace corvanta {

// Where an animation's block lies in pixels and how many one-pixel steps it
// makes, from the lessons' rows, columns and distances. Pure arithmetic on
// the engine's metrics.
struct AnimBlock {
    int x = 0, y = 0, w = 0, h = 0;
    int steps = 0;
};

enum class AnimMode { None, Move, Copy };
// Move, copy or stand still by the erase flag and the direction: vertical
// copies need er 0, horizontal copies er -1; er 0 moves a block sideways.
AnimMode animMode(int er, int dr);
inline bool animVertical(int dr) { return dr == 1 || dr == 2; }

// Anim: whole rows and columns, integer arithmetic; the block starts 4
// pixels below its row's top edge.
AnimBlock animBlock(int rp, int cp, int wd, int ht, int dr, int ds);
// Anim2 and AnimGenlCase on the lesson panel: fractional values, pixels
// rounded (half to even), steps cut to whole pixels.
AnimBlock anim2Block(double rp, double cp, double wd, double ht, int dr, double ds);
// A box of Anim3: 6 pixels below the row's top, steps rounded; the step count
// follows the axis of box 1 (vertical1).
AnimBlock anim3Block(double rp, double cp, double wd, double ht, bool vertical1, double ds);
// AnimGenlCase: 1 lesson panel, 2 wiper box, 3 comment box, 4 gallery image
// (all in pixels). Any other surface gives nothing.
bool genlCaseBlock(int surface, double rp, double cp, double wd, double ht, int dr, double ds, AnimBlock& out);

}  // namespace corvanta
