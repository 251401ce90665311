/*
 * A public routine rounds the direction, erase flag and speed, takes the animating guard and calls
 * its worker, which turns cells into a pixel block. Single blocks then run through slide, while
 * the two boxes of DoAnim3 take turns through AnimStep. Both paths end in moveOnePixel, which
 * copies the block within the surface's own image, so the pixels on the surface are the only
 * record of what is moving. The running worker's pacer is shared through currentPacer, which keeps
 * alternating boxes on one schedule.
 */
#include "drawing/animation.h"

#include "drawing/anim_geometry.h"
#include "drawing/anim_pacing.h"
#include "drawing/anim_speed.h"
#include "drawing/grid.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"

#include <initializer_list>

namespace corvanta {
namespace {

// gAnimating and the speed frame for the whole run of a public routine.
struct AnimatingGuard {
    // The flag is set and cleared, not counted: an inner guard would clear it while the outer
    // routine still runs. That is why the public routines take the guard and the workers do not.
    AnimatingGuard()
    {
        engine().gAnimating = 1;
        DisableAnimSpeed();
    }
    ~AnimatingGuard()
    {
        engine().gAnimating = 0;
        EnableAnimSpeed();
    }
};

// The hourglass for the whole run of a worker.
struct BusyPointer {
    BusyPointer() { Dialogs::instance().setWaitCursor(true); }
    ~BusyPointer() { Dialogs::instance().setWaitCursor(false); }
};

// The pacer of the worker that is running, so AnimStep keeps its schedule.
StepPacer* currentPacer = nullptr;

struct PacerScope {
    StepPacer pacer;
    // This initialiser runs before the constructor body replaces currentPacer, so it saves the
    // outer pacer and scopes can nest.
    StepPacer* previous = currentPacer;
    PacerScope() { currentPacer = &pacer; }
    ~PacerScope() { currentPacer = previous; }
};

void showStep(Surface& s, int x, int y, int w, int h)
{
    // Paint the changed area now, so the step is on screen before the wait.
    if (s.isVisible())
        s.repaint(QRect(x - 1, y - 1, w + 2, h + 2).translated(s.contentsRect().topLeft()));
}

// Steps a to d of one pixel: copy the block one pixel on, then fill the line
// it uncovered - from the moving copy while a copy is rebuilding its starting
// block, with the erase colour otherwise.
void moveOnePixel(Surface& s, int k, int& x, int& y, int W, int H, int dr, AnimMode mode, Colour erase)
{
    // An empty block draws nothing, but its position still advances below and the caller still
    // waits.
    if (W > 0 && H > 0) {
        const int dx = dr == 3 ? -1 : (dr == 4 ? 1 : 0), dy = dr == 1 ? -1 : (dr == 2 ? 1 : 0);
        s.blit(x + dx, y + dy, W, H, s.image(), x, y);
        const bool vertical = animVertical(dr);
        // The uncovered line and, for a copy, the line of the moving copy that
        // holds the starting block's pixels for it.
        int lx = x, ly = y, srcX = x, srcY = y;
        // The source lines are read after the blit, so they lie in the shifted copy. Example for
        // dr 2 with a block starting at y 10: at k 2 the block moves from 11 to 12 and uncovers
        // row 11, the starting block's second row. The copy now holds that row at 13, which is y +
        // k.
        switch (dr) {
        case 1: ly = y + H - 1; srcY = y + H - 1 - k; break;
        case 2: ly = y; srcY = y + k; break;
        case 3: lx = x + W - 1; srcX = x + W - 1 - k; break;
        case 4: lx = x; srcX = x + k; break;
        }
        // The starting block is only H rows (or W columns) deep, so a copy rebuilds it during that
        // many steps. With H 25, step 26 uncovers the first row beyond it, and from there the
        // trail gets the erase colour.
        const int lw = vertical ? W : 1, lh = vertical ? 1 : H;
        if (mode == AnimMode::Copy && k <= (vertical ? H : W))
            s.blit(lx, ly, lw, lh, s.image(), srcX, srcY);
        else
            s.fillRect(lx, ly, lx + lw - 1, ly + lh - 1, erase);
        showStep(s, std::min(x, x + dx), std::min(y, y + dy), W + 1, H + 1);
    }
    // x and y are the caller's variables; the next step reads the block from where this one left
    // it.
    switch (dr) {
    case 1: --y; break;
    case 2: ++y; break;
    case 3: --x; break;
    case 4: ++x; break;
    }
}

void slide(Surface& s, AnimBlock b, int dr, int er, int sp, Colour erase)
{
    const AnimMode mode = animMode(er, dr);
    if (mode == AnimMode::None)
        return;
    PacerScope scope;
    // The wait is worked out once for the whole slide: sp 0 to 49 gives one gAnimStepDelay, 50 to
    // 99 two, 100 to 149 three.
    const double d = animStepSeconds(engine().gAnimStepDelay, sp);
    // k counts from 1 because moveOnePixel takes it as the pixels moved including this one. A zero
    // or negative step count draws nothing.
    for (int k = 1; k <= b.steps; ++k) {
        moveOnePixel(s, k, b.x, b.y, b.w, b.h, dr, mode, erase);
        scope.pacer.waitStep(d);
    }
}

Colour lessonErase() { return engine().gLessonBackColor; }

}  // namespace

void DoAnim(int rp, int cp, int wd, int ht, int dr, int ds, int er, int sp)
{
    BusyPointer busy;
    slide(*frmQM().pnlLesson, animBlock(rp, cp, wd, ht, dr, ds), dr, er, sp, lessonErase());
}

void DoAnim2(double rp, double cp, double wd, double ht, int dr, double ds, int er, int sp)
{
    BusyPointer busy;
    slide(*frmQM().pnlLesson, anim2Block(rp, cp, wd, ht, dr, ds), dr, er, sp, lessonErase());
}

void DoAnimGenlCase(double rp, double cp, double wd, double ht, int dr, double ds, int er, int sp, Colour eraseColor,
                    int surface, int surfaceIndex)
{
    BusyPointer busy;
    AnimBlock b;
    if (!genlCaseBlock(surface, rp, cp, wd, ht, dr, ds, b))
        fatalEnd();
    auto& w = frmQM();
    Surface* s = nullptr;
    switch (surface) {
    case 1: s = w.pnlLesson; break;
    case 2: s = w.picWiperBox; break;
    // Comment boxes are numbered from 1 and gallery images from 0, both up to 5. The index is
    // ignored for the other two surfaces.
    case 3:
        if (surfaceIndex < 1 || surfaceIndex > 5)
            fatalEnd();
        s = w.picCommentBox[surfaceIndex];
        break;
    case 4:
        if (surfaceIndex < 0 || surfaceIndex > 5)
            fatalEnd();
        s = w.picGalleryImage[surfaceIndex];
        break;
    }
    slide(*s, b, dr, er, sp, eraseColor);
}

// Here y comes before x, while moveOnePixel takes x first; both are int references, so a mix-up
// would still compile.
void AnimStep(int k, int& y, int& x, int W, int H, int dr, int er, int sp)
{
    const AnimMode mode = animMode(er, dr);
    if (mode == AnimMode::None)
        return;
    moveOnePixel(*frmQM().pnlLesson, k, x, y, W, H, dr, mode, lessonErase());
    const double d = animStepSeconds(engine().gAnimStepDelay, sp);
    // Inside a PacerScope the step joins the running schedule and can make up for a late one.
    // Called alone, it is timed from its own start, after the drawing is done.
    if (currentPacer) {
        currentPacer->waitStep(d);
    } else {
        StepPacer own;
        own.waitStep(d);
    }
}

void DoAnim3(double rp1, double cp1, double wd1, double ht1, int dr1, double rp2, double cp2, double wd2, double ht2,
             int dr2, double ds, int er, int sp, std::optional<double> dsMult)
{
    // The two directions may be opposite, such as 1 and 2, but must share an axis, because one
    // step count serves both boxes. A direction outside 1 to 4 fails this test as well.
    const bool sameAxis = (animVertical(dr1) && animVertical(dr2)) ||
                          ((dr1 == 3 || dr1 == 4) && (dr2 == 3 || dr2 == 4));
    if (!sameAxis)
        fatalEnd();
    BusyPointer busy;
    const bool vertical1 = animVertical(dr1);
    AnimBlock b1 = anim3Block(rp1, cp1, wd1, ht1, vertical1, ds);
    AnimBlock b2 = anim3Block(rp2, cp2, wd2, ht2, vertical1, ds);
    if (dsMult && !isWhole(*dsMult))
        fatalEnd(QStringLiteral("Invalid parameter: dsMult"));
    PacerScope scope;
    int j = 0;
    // Only box 1's step count drives the loop. With a row height of 25, a vertical ds of 2 gives
    // 50 rounds; a dsMult of 3 then carries box 2 over 150 pixels, with four waits a round.
    for (int i = 1; i <= b1.steps; ++i) {
        AnimStep(i, b1.y, b1.x, b1.w, b1.h, dr1, er, sp);
        if (!dsMult) {
            AnimStep(i, b2.y, b2.x, b2.w, b2.h, dr2, er, sp);
            continue;
        }
        // Box 2 needs its own counter j, since a copy finds its source line by the pixels that box
        // itself has moved. A dsMult of zero or less leaves box 2 standing.
        for (int m = 0; m < static_cast<int>(*dsMult); ++m) {
            ++j;
            AnimStep(j, b2.y, b2.x, b2.w, b2.h, dr2, er, sp);
        }
    }
}

void Anim(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er)
{
    // The check comes before the guard and the casts, so a fractional value is reported rather
    // than cut off. Direction, speed and erase flag are not checked but rounded.
    for (double v : {rp, cp, wd, ht, ds})
        if (!isWhole(v))
            fatalEnd(QStringLiteral("A Call to SUB Anim used non-integer values"));
    AnimatingGuard guard;
    // The public routines take speed before erase flag and the workers the reverse, so the last
    // two arguments change places here.
    DoAnim(static_cast<int>(rp), static_cast<int>(cp), static_cast<int>(wd), static_cast<int>(ht), roundEven(dr),
           static_cast<int>(ds), roundEven(er), roundEven(sp));
}

void Anim2(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er)
{
    AnimatingGuard guard;
    DoAnim2(rp, cp, wd, ht, roundEven(dr), ds, roundEven(er), roundEven(sp));
}

void Anim3(double rp1, double cp1, double wd1, double ht1, double dr1, double rp2, double cp2, double wd2, double ht2,
           double dr2, double ds, double sp, double er, std::optional<double> dsMult)
{
    AnimatingGuard guard;
    DoAnim3(rp1, cp1, wd1, ht1, roundEven(dr1), rp2, cp2, wd2, ht2, roundEven(dr2), ds, roundEven(er), roundEven(sp),
            dsMult);
}

void AnimGenlCase(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er,
                  Colour eraseColor, int surface, int surfaceIndex)
{
    AnimatingGuard guard;
    DoAnimGenlCase(rp, cp, wd, ht, roundEven(dr), ds, roundEven(er), roundEven(sp), eraseColor, surface,
                   surfaceIndex);
}

}  // namespace corvanta
