#pragma once
#include <optional>

#include "platform/surface.h"

namespace corvanta {

// Slides a rectangle of a surface up (dr 1), down (2), left (3) or right (4)
// one pixel at a time, waiting after each pixel. er 1 moves the block and
// paints its trail; er 0 copies it downwards/upwards but moves it sideways;
// er -1 copies it sideways and does nothing vertically. sp slows the slide
// (the wait is gAnimStepDelay x (Int(sp / 50) + 1)). While it runs gAnimating
// is 1 and the speed frame is disabled.

// Whole rows and columns on the lesson panel; fractional rp, cp, wd, ht or ds
// is reported and ends the program.
void Anim(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er);
// The same with fractional values.
void Anim2(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er);
// Two boxes moved in alternation along one axis; with dsMult box 2 makes
// dsMult steps for each step of box 1.
void Anim3(double rp1, double cp1, double wd1, double ht1, double dr1, double rp2, double cp2, double wd2, double ht2,
           double dr2, double ds, double sp, double er, std::optional<double> dsMult = std::nullopt);
// One block on a chosen surface (1 lesson panel, 2 wiper box, 3 comment box
// surfaceIndex, 4 gallery image surfaceIndex in pixels) with its own erase colour.
void AnimGenlCase(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er,
                  Colour eraseColor, int surface, int surfaceIndex);

// The workers (erase flag before speed).
void DoAnim(int rp, int cp, int wd, int ht, int dr, int ds, int er, int sp);
void DoAnim2(double rp, double cp, double wd, double ht, int dr, double ds, int er, int sp);
void DoAnim3(double rp1, double cp1, double wd1, double ht1, int dr1, double rp2, double cp2, double wd2, double ht2,
             int dr2, double ds, int er, int sp, std::optional<double> dsMult);
void DoAnimGenlCase(double rp, double cp, double wd, double ht, int dr, double ds, int er, int sp, Colour eraseColor,
                    int surface, int surfaceIndex);
// One pixel of one lesson-panel box (k pixels moved, this one included);
// moves the caller's x or y and waits.
void AnimStep(int k, int& y, int& x, int W, int H, int dr, int er, int sp);

}  // namespace corvanta
