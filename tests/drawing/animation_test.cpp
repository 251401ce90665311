#include "drawing/animation.h"

#include "drawing/anim_geometry.h"
#include "drawing/anim_pacing.h"
#include "drawing_fixture.h"
#include "lesson_window/surface_font.h"
#include "lesson_window/text_grid.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"

#include <QGroupBox>
#include <vector>

using namespace corvanta;

namespace {

// A block whose every pixel differs from its neighbours', so any slip shows.
QImage patterned(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * 13) % 200 + 30, (y * 11) % 200 + 40));
    return img;
}

class Animation : public DrawingTest {
protected:
    // Puts the pattern at (x, y) and returns it.
    QImage place(int x, int y, int w, int h)
    {
        const QImage p = patterned(w, h);
        panel().blit(x, y, w, h, p, 0, 0);
        return p;
    }
    bool holds(const Surface& s, int x, int y, const QImage& p) { return s.copyRegion(x, y, p.width(), p.height()) == p; }
    bool plain(const Surface& s, int x, int y, int w, int h, Colour c)
    {
        return count(s, c, x, y, x + w - 1, y + h - 1) == w * h;
    }
};

}  // namespace

TEST(AnimGeometry, BlocksAndStepCounts)
{
    resetForTest();
    engine().initLessonMetrics();
    // A block starts 4 below its row's top and is ht rows high, and reaches
    // up to the lesson font's glyph tops 2 pixels higher; it ends with the
    // glyphs of its last row, 27 below that row's top.
    ASSERT_EQ(lessonTextBand().top, 2);
    ASSERT_EQ(lessonGlyphInk().bottom, 27);
    const AnimBlock a = animBlock(19, 5, 3, 1, 2, 1);
    EXPECT_EQ(a.x, 80);
    EXPECT_EQ(a.y, 432);
    EXPECT_EQ(a.w, 48);
    EXPECT_EQ(a.h, 26);
    EXPECT_EQ(animBlock(19, 5, 3, 2, 2, 1).h, 51);
    EXPECT_EQ(a.steps, 25);
    EXPECT_EQ(animBlock(19, 5, 3, 1, 4, 2).steps, 32);
    EXPECT_EQ(anim2Block(18.5, 1, 3, 1, 2, 0.5).y, 420);  // 421.5 goes to the even 422, less 2
    EXPECT_EQ(anim2Block(18.5, 1, 3, 1, 2, 0.5).steps, 12);
    EXPECT_EQ(anim3Block(18.5, 1, 3, 1, true, 0.5).steps, 12);
    EXPECT_EQ(anim2Block(18.5, 1, 3, 1, 2, 1.5).steps, 37);
    EXPECT_EQ(anim3Block(18.5, 1, 3, 1, true, 1.5).steps, 38);
    EXPECT_EQ(anim3Block(21, 18, 1, 1, true, 1).y, 482);  // 6 below the row's top, and the glyph tops
    EXPECT_EQ(anim3Block(21, 18, 1, 1, true, 1).h, 26);
    AnimBlock g;
    ASSERT_TRUE(genlCaseBlock(4, 65, 5, 92, 20, 2, 72.9, g));
    EXPECT_EQ(g.x, 5);
    EXPECT_EQ(g.y, 65);
    EXPECT_EQ(g.steps, 72);
    ASSERT_TRUE(genlCaseBlock(2, 1, 1, 1, 1, 2, 1, g));
    EXPECT_EQ(QPoint(g.x, g.y), QPoint(16, 9));
    EXPECT_EQ(g.h, 25);
    ASSERT_TRUE(genlCaseBlock(3, 1, 1, 1, 1, 2, 1, g));
    EXPECT_EQ(QPoint(g.x, g.y), QPoint(4, 7));
    EXPECT_EQ(g.h, 25);
    EXPECT_FALSE(genlCaseBlock(5, 1, 1, 1, 1, 2, 1, g));
}

TEST(AnimGeometry, EraseFlagPicksMoveCopyOrNothing)
{
    struct Case { int er, dr; AnimMode mode; };
    const Case cases[] = {{1, 1, AnimMode::Move},  {1, 3, AnimMode::Move},  {0, 2, AnimMode::Copy},
                          {0, 3, AnimMode::Move},  {-1, 1, AnimMode::None}, {-1, 4, AnimMode::Copy},
                          {2, 2, AnimMode::None},  {1, 0, AnimMode::None},  {1, 5, AnimMode::None}};
    for (const auto& c : cases)
        EXPECT_EQ(animMode(c.er, c.dr), c.mode) << "er " << c.er << " dr " << c.dr;
}

TEST(AnimPacing, StepWaitFollowsSpeedAndSp)
{
    EXPECT_DOUBLE_EQ(animStepSeconds(0.005, 0), 0.005);
    EXPECT_DOUBLE_EQ(animStepSeconds(0.005, 99), 0.010);
    EXPECT_DOUBLE_EQ(animStepSeconds(0.005, 300), 0.035);
    EXPECT_DOUBLE_EQ(animStepSeconds(0.002, 49), animStepSeconds(0.002, 0));
}

TEST(AnimPacing, LateTicksDoNotStretchTheSlide)
{
    resetForTest();
    double now = 100;
    setMonotonicSource([&] { return now; });
    std::vector<double> asked;
    // Every wait overshoots by 1 ms, as a coarse timer would.
    StepPacer::setSleeper([&](double s) {
        asked.push_back(s);
        now += std::max(0.0, s) + 0.001;
    });
    StepPacer pacer;
    for (int i = 0; i < 200; ++i)
        pacer.waitStep(0.005);
    EXPECT_NEAR(now - 100, 200 * 0.005 + 0.001, 1e-9);
    EXPECT_NEAR(asked[1], 0.004, 1e-9);  // the second wait makes up the first one's lateness
    StepPacer turbo;
    const double t0 = now;
    for (int i = 0; i < 10; ++i)
        turbo.waitStep(0);  // Turbo still waits the 0.002 s floor
    EXPECT_NEAR(now - t0, 10 * 0.002 + 0.001, 1e-9);
    StepPacer::setSleeper({});
    setMonotonicSource({});
}

TEST_F(Animation, MoveAndCopyEndPixelExactInAllFourDirections)
{
    struct Case { int dr, er; int dx, dy; bool kept; };
    // Anim 10, 5, 3, 2, dr, 2 (rows) or 4 (columns): block 48 x 51 at (80, 207).
    const Case cases[] = {{1, 1, 0, -50, false}, {2, 1, 0, 50, false}, {3, 1, -64, 0, false}, {4, 1, 64, 0, false},
                          {1, 0, 0, -50, true},  {2, 0, 0, 50, true},  {3, -1, -64, 0, true}, {4, -1, 64, 0, true},
                          {3, 0, -64, 0, false}};
    for (const auto& c : cases) {
        panel().cls();
        const QImage p = place(80, 207, 48, 51);
        const double ds = (c.dr <= 2) ? 2 : 4;
        Anim(10, 5, 3, 2, c.dr, ds, 0, c.er);
        SCOPED_TRACE(testing::Message() << "dr " << c.dr << " er " << c.er);
        EXPECT_TRUE(holds(panel(), 80 + c.dx, 207 + c.dy, p));
        // A vertical copy moves 50 pixels, 1 less than the block is high: the
        // copy covers that much of the block it leaves in place.
        const int overlap = c.kept && c.dy != 0 ? 1 : 0;
        if (c.kept) {
            const int keptTop = c.dy > 0 ? 0 : overlap;
            EXPECT_TRUE(holds(panel(), 80, 207 + keptTop, p.copy(0, keptTop, 48, 51 - overlap)));
        } else {
            // What the block left behind and did not cover again is blue.
            const QRect start(80, 207, 48, 51), end(80 + c.dx, 207 + c.dy, 48, 51);
            for (int y = start.top(); y <= start.bottom(); ++y)
                for (int x = start.left(); x <= start.right(); ++x) {
                    if (!end.contains(x, y)) {
                        ASSERT_EQ(panel().pixel(x, y), kBlue) << x << "," << y;
                    }
                }
        }
        const int blocks = c.kept ? 2 : 1;
        EXPECT_EQ(count(panel(), kBlue),
                  panel().bufferWidth() * panel().bufferHeight() - 48 * 51 * blocks + 48 * overlap);
    }
}

TEST_F(Animation, CopyDownTwoRowsLeavesBlueBetween)
{
    const int y0 = (10 - 2) * 25 + 5 + 2;
    const QImage line = place(80, y0, 160, 26);
    Anim(10, 5, 10, 1, 2, 2, 0, 0);
    EXPECT_TRUE(holds(panel(), 80, y0, line));
    EXPECT_TRUE(holds(panel(), 80, y0 + 50, line));
    EXPECT_TRUE(plain(panel(), 80, y0 + 26, 160, 24, kBlue));
}

TEST_F(Animation, CopyShorterThanTheBlockRebuildsItsUpperHalf)
{
    const int y0 = (10 - 2) * 25 + 7;
    const QImage p = place(80, y0, 48, 51);
    Anim(10, 5, 3, 2, 2, 1, 0, 0);
    EXPECT_TRUE(holds(panel(), 80, y0 + 25, p));
    EXPECT_TRUE(holds(panel(), 80, y0, p.copy(0, 0, 48, 25)));
}

TEST_F(Animation, EveryStepIsDrawnBeforeItsWait)
{
    const int y0 = (10 - 2) * 25 + 7;
    const QImage p = place(80, y0, 48, 26);
    int step = 0;
    bool inPlace = true;
    StepPacer::setSleeper([&](double) {
        ++step;
        inPlace = inPlace && holds(panel(), 80 + step, y0, p);
    });
    Anim(10, 5, 3, 1, 4, 1, 0, 1);
    EXPECT_EQ(step, 16);
    EXPECT_TRUE(inPlace);
}

TEST_F(Animation, BusyFlagSpeedFrameAndPointerDuringTheRunOnly)
{
    ScriptedDialogs dialogs;
    Dialogs::install(&dialogs);
    bool busyInside = false;
    StepPacer::setSleeper([&](double) {
        busyInside = engine().gAnimating == 1 && !frmQM().fraAnimSpeed->isEnabled() && dialogs.waitCursor;
    });
    Anim2(10, 5, 1, 1, 2, 0.2, 0, 1);
    EXPECT_TRUE(busyInside);
    EXPECT_EQ(engine().gAnimating, 0);
    EXPECT_TRUE(frmQM().fraAnimSpeed->isEnabled());
    EXPECT_FALSE(dialogs.waitCursor);
    // No movement (ds 0, er -1 vertical, unknown direction) still restores everything.
    const QImage before = panel().image().copy();
    Anim(10, 5, 1, 1, 2, 0, 0, 1);
    Anim(10, 5, 1, 1, 1, 1, 0, -1);
    Anim(10, 5, 1, 1, 7, 1, 0, 1);
    EXPECT_EQ(panel().image(), before);
    EXPECT_EQ(engine().gAnimating, 0);
    EXPECT_TRUE(frmQM().fraAnimSpeed->isEnabled());
    Dialogs::install(nullptr);
}

TEST_F(Animation, MisuseEndsTheProgramWithTheNamedMessage)
{
    ScriptedDialogs dialogs;
    Dialogs::install(&dialogs);
    try {
        Anim(18.5, 1, 3, 1, 2, 1, 0, 1);
        FAIL() << "Anim accepted a fractional row";
    } catch (const FatalEndError& e) {
        EXPECT_EQ(e.message, QStringLiteral("A Call to SUB Anim used non-integer values"));
    }
    EXPECT_EQ(engine().gAnimating, 0);
    try {
        Anim3(21, 18, 1, 1, 2, 21, 22, 1, 1, 1, 1, 0, 1, 1.5);
        FAIL() << "Anim3 accepted a fractional dsMult";
    } catch (const FatalEndError& e) {
        EXPECT_EQ(e.message, QStringLiteral("Invalid parameter: dsMult"));
    }
    EXPECT_THROW(Anim3(21, 18, 1, 1, 1, 21, 22, 1, 1, 3, 1, 0, 1), FatalEndError);
    EXPECT_THROW(AnimGenlCase(1, 1, 1, 1, 2, 1, 0, 1, kWhite, 5, 0), FatalEndError);
    Dialogs::install(nullptr);
}

TEST_F(Animation, Anim3MovesTwoBoxesAndDsMultDoublesTheSecond)
{
    const int y = (21 - 2) * 25 + 7;
    const QImage a = place(288, y, 16, 26);  // column 18
    const QImage b = place(352, y, 16, 26);  // column 22
    int waits = 0;
    StepPacer::setSleeper([&](double) { ++waits; });
    Anim3(21, 18, 1, 1, 2, 21, 22, 1, 1, 1, 1, 100, 1, 2);
    EXPECT_TRUE(holds(panel(), 288, y + 25, a));
    EXPECT_TRUE(holds(panel(), 352, y - 50, b));
    EXPECT_EQ(waits, 25 * 3);
}

TEST_F(Animation, GalleryImageSlidesOnItsOwnEraseColour)
{
    Surface& g = *frmQM().picGalleryImage[1];
    g.setGeometryPx(0, 0, 200, 200);
    g.setBackColor(0xC0FFFF);
    const QImage p = patterned(92, 20);
    g.blit(5, 65, 92, 20, p, 0, 0);
    int waits = 0;
    StepPacer::setSleeper([&](double) { ++waits; });
    AnimGenlCase(65, 5, 92, 20, 2, 72, 100, 1, 0xC0FFFF, 4, 1);
    EXPECT_EQ(waits, 72);
    EXPECT_EQ(g.copyRegion(5, 137, 92, 20), p);
    EXPECT_EQ(count(g, 0xC0FFFF), 200 * 200 - 92 * 20);
}

// The lesson font's glyphs ink more rows than a text row holds: a slid row
// and a cell printed over keep nothing of the old glyphs.
TEST_F(Animation, PrintedTextMovesAndIsPrintedOverWithoutRemnants)
{
    panel().cls();
    Locate(10, 5);
    voPrints("hdl|pqy");  // tall and deep glyphs
    const QRect row(80, (10 - 2) * 25 + 5, 7 * 16, 30);
    ASSERT_GT(count(panel(), kWhite, row.left(), row.top(), row.right(), row.bottom()), 0);
    Anim(10, 5, 7, 1, 4, 10, 0, 1);  // ten columns right, erasing behind
    EXPECT_EQ(count(panel(), kWhite, row.left(), row.top(), row.right(), row.bottom()), 0);
    EXPECT_GT(count(panel(), kWhite, row.left() + 160, row.top(), row.right() + 160, row.bottom()), 0);

    panel().cls();
    Locate(12, 5);
    voPrints("|pqy");
    Locate(12, 5);
    voPrints("    ");  // blanks paint the band only
    EXPECT_EQ(count(panel(), kWhite), 0);
}

// A row slid over the row below it takes along no more of that row's glyphs
// than the one pixel row the two rows' glyphs share (the tallest tops).
TEST_F(Animation, ASlidRowCarriesNoneOfTheRowBelowButTheirSharedPixelRow)
{
    panel().cls();
    Locate(17, 1);
    voPrints("Overtime Rate = 1.5 x $5.04");
    Anim(16, 1, 40, 1, 2, 1, 0, 1);  // the blank row 16 wipes row 17 on its way down
    const int top17 = (17 - 2) * 25 + 5, w = panel().bufferWidth(), h = panel().bufferHeight();
    EXPECT_TRUE(plain(panel(), 0, 0, w, top17 + 27, kBlue));
    EXPECT_TRUE(plain(panel(), 0, top17 + 28, w, h - top17 - 28, kBlue));
}
