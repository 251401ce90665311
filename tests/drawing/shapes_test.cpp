/*
 * Draws brackets, polygons, rounded boxes, arrows, rays and small signs, then checks single
 * pixels, colour counts and the smallest rectangle holding a colour. The expected values rest on
 * cells 16 pixels wide and 25 high, with column 1 starting at x 16 and row 2 at y 5; unpainted
 * panel pixels read as kBlue. Several tests also follow the state that a drawing call leaves
 * behind, such as pen width, foreground colour and print position. Misuse has to surface as
 * FatalEndError.
 */
#include "drawing/arrows.h"
#include "drawing/brackets.h"
#include "drawing/fills.h"
#include "drawing/grid.h"
#include "drawing/lines_boxes.h"
#include "drawing/rays_arcs.h"

#include "drawing_fixture.h"
#include "platform/fatal.h"

using namespace corvanta;

using Shapes = DrawingTest;

TEST_F(Shapes, CellToPixelConversions)
{
    EXPECT_EQ(ColCenterToPixelX(1), 24);
    EXPECT_EQ(ColCenterToPixelX(1.5), 32);
    EXPECT_EQ(ColCenterToPixelX(40), 648);
    // Row centres are 21 + 25 * (row - 2), so row 2.5 lies at 33.5 and comes out as 34.
    EXPECT_EQ(RowCenterToPixelY(2), 21);
    EXPECT_EQ(RowCenterToPixelY(2.5), 34);
    EXPECT_EQ(RowCenterToPixelY(3), 46);
    // Mode 1 is a middle at 17.5 + 25 * (row - 2), with halves going to the even pixel: 17.5 gives
    // 18, 42.5 gives 42, 67.5 gives 68. RowCenterToPixelY lands three or four pixels lower, so the
    // two cannot be swapped.
    EXPECT_EQ(RowToPixel(1, 2), 18);
    EXPECT_EQ(RowToPixel(1, 3), 42);
    EXPECT_EQ(RowToPixel(1, 4), 68);
    // Mode 2 is the near edge of the cell and mode 3 the far one, 25 pixels on for rows and 16 for
    // columns. Modes 0 and 4 end the program.
    EXPECT_EQ(RowToPixel(2, 2), 5);
    EXPECT_EQ(RowToPixel(3, 2), 30);
    EXPECT_EQ(ColToPixel(1, 1), 24);
    EXPECT_EQ(ColToPixel(2, 1), 16);
    EXPECT_EQ(ColToPixel(3, 1), 32);
    EXPECT_THROW(RowToPixel(4, 2), FatalEndError);
    EXPECT_THROW(ColToPixel(0, 2), FatalEndError);
}

TEST_F(Shapes, DownwardBraceGeometry)
{
    Bracket(19, 28, 5, 2);
    Surface& s = panel();
    // Row 19 starts at y 430 and column 28 at x 448. The brace therefore hangs four pixels below
    // the row's top, and its 5 columns cover 80 pixels, 448 to 527, both corners included.
    EXPECT_EQ(bounds(s, kWhite), QRect(QPoint(448, 434), QPoint(527, 442)));
    for (int y = 434; y <= 437; ++y) {
        EXPECT_EQ(s.pixel(449, y), kWhite);
        EXPECT_EQ(s.pixel(526, y), kWhite);
    }
    EXPECT_EQ(s.pixel(450, 434), kBlue);  // the ends are th pixels wide
    // count includes both corners, so 448 to 484 is 37 pixels on each of two rows. The bar is left
    // open from 485 to 491, around the tip at 448 + 40 = 488.
    EXPECT_EQ(count(s, kWhite, 448, 437, 484, 438), 37 * 2);
    EXPECT_EQ(count(s, kWhite, 492, 437, 527, 438), 36 * 2);
    EXPECT_EQ(s.pixel(488, 441), kWhite);
    EXPECT_EQ(s.pixel(488, 442), kWhite);
    EXPECT_EQ(s.pixel(487, 442), kBlue);
}

TEST_F(Shapes, UpwardBraceAndPenWidthAfterwards)
{
    Bracket(21, 28, 6, 2, 1);
    Surface& s = panel();
    EXPECT_EQ(count(s, kWhite, 448, 480, 448 + 20, 481), 21 * 2);  // bar rows 480 and 481
    EXPECT_EQ(s.pixel(448, 484), kWhite);
    EXPECT_EQ(s.pixel(448, 485), kBlue);
    // The last argument turns the brace over: the tip at 448 + 48 = 496 rises to 476 while the
    // ends reach down to 484.
    EXPECT_EQ(s.pixel(496, 477), kWhite);
    EXPECT_EQ(s.pixel(496, 476), kWhite);
    EXPECT_EQ(bounds(s, kWhite).top(), 476);
    // The pen starts at 2 so that a final width of 1 can be told from a pen that was never
    // touched.
    s.setDrawWidth(2);
    Bracket(10, 28, 6, 4, 1);
    EXPECT_EQ(s.drawWidth(), 1);
}

TEST_F(Shapes, VerticalBrackets)
{
    Bracket2(21, 28, 3, 0.4, "L");
    // A width of 0.4 columns is 6.4 pixels, drawn as seven, 452 to 458.
    EXPECT_EQ(bounds(panel(), kWhite), QRect(QPoint(452, 455), QPoint(458, 532)));
    EXPECT_EQ(panel().pixel(454, 500), kWhite);
    EXPECT_EQ(panel().pixel(455, 500), kBlue);
    panel().cls();
    // These three directions share one box, which starts at the left edge of column 34, 16 + 33 *
    // 16 = 544. The "L" bracket above starts four pixels inside its column instead.
    for (const char* direc : {"R", "l", ""}) {
        panel().cls();
        Bracket2(21, 34, 4, 0.8, direc, kYellow);
        EXPECT_EQ(bounds(panel(), kYellow), QRect(QPoint(544, 442), QPoint(556, 544))) << direc;
    }
}

TEST_F(Shapes, FloodFillStaysInsideItsBorder)
{
    auto& e = engine();
    // The first index is the corner, the second picks row (1) or column (2). Corner 1 becomes x =
    // 24 + 37 * 16 = 616 and y = 442.5, rounded to the even 442.
    e.gPoly(1, 1) = 19, e.gPoly(1, 2) = 38;
    e.gPoly(2, 1) = 20, e.gPoly(2, 2) = 31;
    e.gPoly(3, 1) = 21, e.gPoly(3, 2) = 36;
    voDrawPoly(3, kYellow);
    EXPECT_EQ(panel().pixel(616, 442), kYellow);
    EXPECT_EQ(panel().pixel(504, 468), kYellow);
    EXPECT_EQ(panel().pixel(584, 492), kYellow);
    panel().fillRect(300, 300, 310, 310, kRed);  // other colours inside the border are painted over
    voDrawBox(12, 17, 14, 20, kWhite, 1);
    Paint2(13, 18, kGreen, kWhite);
    EXPECT_EQ(panel().pixel(300, 300), kGreen);
    // This point lies inside the yellow triangle, so its blue shows that the green fill did not
    // leak out of the box.
    EXPECT_EQ(panel().pixel(600, 460), kBlue);
    const QRect inside = bounds(panel(), kGreen);
    // The border runs along 272 and 335 across and 255 and 329 down; the fill has to reach the
    // pixel next to it on each side.
    EXPECT_EQ(inside, QRect(QPoint(273, 256), QPoint(334, 328)));
    // voPaint takes y before x, the reverse of pixel(), and its last argument is the colour that
    // stops the fill.
    voPaint(460, 590, kRed, kYellow);  // inside the triangle
    EXPECT_EQ(panel().pixel(590, 460), kRed);
    EXPECT_EQ(panel().pixel(300, 300), kGreen);
    EXPECT_THROW(voDrawPoly(2, kYellow), FatalEndError);
    EXPECT_THROW(voDrawPoly(11, kYellow), FatalEndError);
}

TEST_F(Shapes, PolygonCornerAtHalfRowGoesToTheEvenRow)
{
    auto& e = engine();
    e.gPoly(1, 1) = 19.5, e.gPoly(1, 2) = 5;
    e.gPoly(2, 1) = 19.5, e.gPoly(2, 2) = 10;
    e.gPoly(3, 1) = 22, e.gPoly(3, 2) = 5;
    voDrawPoly(3, kYellow);
    EXPECT_EQ(panel().pixel(ColToPixel(1, 5), RowToPixel(1, 20)), kYellow);
}

TEST_F(Shapes, RoundedBoxesRestoreColourAndPen)
{
    engine().gForeColor = kCyan;
    panel().setDrawWidth(2);
    voDrawRoundRect(19, 23, 22, 35, 1, kRed);
    // The colour comes back from gForeColor, whereas the pen is not put back to 2 but left at 1.
    EXPECT_EQ(panel().foreColor(), kCyan);
    EXPECT_EQ(panel().drawWidth(), 1);
    EXPECT_EQ(panel().pixel(470, 480), kBlue);  // the inside keeps what was there
    const QRect r = bounds(panel(), kRed);
    EXPECT_GE(r.left(), 367);
    EXPECT_LE(r.right(), 575);
    EXPECT_EQ(panel().pixel(368, 430), kBlue);  // a rounded corner
    panel().cls();
    voDrawRoundRectFilled(19, 23, 22, 35, 1, kRed, kYellow);
    EXPECT_EQ(panel().pixel(470, 480), kYellow);
    EXPECT_EQ(panel().pixel(470, 430), kRed);
    panel().cls();
    voDrawRoundRectFilled(19, 23, 22, 35, 1, 0xFFFF80, 0xFFFF80, 5);
    // The rectangle 368 to 574 by 430 to 528 holds 207 * 99 = 20493 pixels. Subtracting the blue
    // ones proves that no third colour appears where border and fill share a colour.
    EXPECT_EQ(count(panel(), 0xFFFF80, 368, 430, 574, 528), 207 * 99 - count(panel(), kBlue, 368, 430, 574, 528));
    EXPECT_GT(count(panel(), 0xFFFF80), 20000);
}

TEST_F(Shapes, HorizontalArrowHeadsAndShaft)
{
    // The first mark belongs to the first point and the second mark to the second, whichever way
    // the segment runs.
    voDrawArrow1Segment(5, 10, 5, 4, kYellow, "A", "NA");  // leftward, head at column 10
    const int y = RowCenterToPixelY(5), tip = ColCenterToPixelX(10), tail = ColCenterToPixelX(4);
    EXPECT_EQ(panel().pixel(tip, y), kYellow);
    EXPECT_EQ(panel().pixel(tip - 23, y - 8), kYellow);
    EXPECT_EQ(panel().pixel(tip - 23, y + 8), kYellow);
    EXPECT_EQ(panel().pixel(tip - 23, y - 10), kBlue);
    EXPECT_EQ(panel().pixel(tail, y - 1), kYellow);
    EXPECT_EQ(panel().pixel(tail, y + 1), kYellow);
    EXPECT_EQ(panel().pixel(tail, y + 2), kBlue);
    EXPECT_EQ(panel().pixel(tail - 1, y), kBlue);
    panel().cls();
    engine().gSmallArrowheads = -1;
    voDrawArrow1Segment(5, 4, 5, 10, kYellow, "na", "a");
    // Small heads reach 6 pixels to either side of the shaft instead of 8. The marks are given in
    // lower case here and work the same.
    EXPECT_EQ(bounds(panel(), kYellow), QRect(QPoint(tail, y - 6), QPoint(tip, y + 6)));
}

TEST_F(Shapes, VerticalArrowHeadIsTwentyFourPixelsLong)
{
    voDrawArrow1Segment(18, 25, 23, 25, kYellow, "NA", "A");  // downward: head at row 23 pointing down
    const int x = ColCenterToPixelX(25), bottom = RowCenterToPixelY(23), top = RowCenterToPixelY(18);
    EXPECT_EQ(bounds(panel(), kYellow), QRect(QPoint(x - 8, top), QPoint(x + 8, bottom)));
    EXPECT_EQ(panel().pixel(x - 8, bottom - 24), kYellow);
    EXPECT_EQ(panel().pixel(x - 2, bottom - 25), kBlue);  // above the base only the 3-pixel shaft
    EXPECT_EQ(panel().pixel(x - 1, bottom - 25), kYellow);
    EXPECT_EQ(panel().pixel(x, bottom), kYellow);
    engine().gSmallArrowheads = 1;  // only -1 gives small heads
    panel().cls();
    voDrawArrow1Segment(18, 25, 23, 25, kYellow, "A", "NA");
    // A full head is 17 pixels across and the small one measured in the horizontal test is 13, so
    // 16 or more rules out the small size.
    EXPECT_GE(bounds(panel(), kYellow).width(), 16);
}

TEST_F(Shapes, ArrowMisuseEnds)
{
    // In order: a slanted segment, one of no length, an empty mark, an unknown mark, and a
    // two-segment arrow whose ends share a row and so has no corner.
    EXPECT_THROW(voDrawArrow1Segment(5, 5, 6, 6, kRed, "A", "A"), FatalEndError);
    EXPECT_THROW(voDrawArrow1Segment(5, 5, 5, 5, kRed, "A", "A"), FatalEndError);
    EXPECT_THROW(voDrawArrow1Segment(5, 5, 5, 9, kRed, "", "A"), FatalEndError);
    EXPECT_THROW(voDrawArrow1Segment(5, 5, 5, 9, kRed, "A", "Y"), FatalEndError);
    EXPECT_THROW(voDrawArrow2Segment(5, 5, 5, 9, kRed, "A", "A", "V"), FatalEndError);
}

TEST_F(Shapes, LShapedArrowTurnsAtTheRightCorner)
{
    voDrawArrow2Segment(5, 5, 10, 15, kGreen, "NA", "a", "v");  // down first, then right
    // The way round is told by the corner alone: row 10, column 5 is (88, 221), while row 5,
    // column 15 is (248, 96).
    EXPECT_EQ(panel().pixel(ColCenterToPixelX(5), RowCenterToPixelY(10)), kGreen);
    EXPECT_EQ(panel().pixel(ColCenterToPixelX(15), RowCenterToPixelY(5)), kBlue);
    panel().cls();
    voDrawArrow2Segment(5, 5, 10, 15, kGreen, "NA", "A", "x");  // right first, then down
    EXPECT_EQ(panel().pixel(ColCenterToPixelX(15), RowCenterToPixelY(5)), kGreen);
    EXPECT_EQ(panel().pixel(ColCenterToPixelX(5), RowCenterToPixelY(10)), kBlue);
}

TEST_F(Shapes, ArrowOnPictureUsesItsPixelsAndPixelScale)
{
    Surface& g = *frmQM().picGalleryImage[1];
    g.setGeometryPx(0, 0, 120, 120);
    g.setBackColor(kWhite);
    // The user scale is set so that the call has something to drop. Under it, 75 and 95 would lie
    // outside the picture.
    g.setUserScale(0, 0, 10, 10);
    voDrawArrowOnPicture(g, 75, 10, 75, 95, kRed, "NA", "A");
    EXPECT_FALSE(g.hasUserScale());
    // Coordinates come as y, x pairs: the shaft runs from x 10 to 95 at y 75, and the head adds 8
    // pixels above and below.
    EXPECT_EQ(bounds(g, kRed), QRect(QPoint(10, 67), QPoint(95, 83)));
    EXPECT_EQ(count(panel(), kRed), 0);
}

TEST_F(Shapes, PointingArrowLeavesWhiteAndMovesPrintPosition)
{
    panel().setForeColor(kYellow);
    voDrawArrowPointingLeftWithColor(21, 31, kCyan);
    // Yellow was set beforehand, so white shows that the earlier colour is not restored.
    EXPECT_EQ(panel().foreColor(), kWhite);
    const int y = 480 + 13;  // middle of row 21: 480 + 12.5 -> 492.. the line runs 3 thick from 492
    EXPECT_EQ(panel().pixel(roundEven(colLeft(31.35)), 492), kCyan);
    EXPECT_EQ(panel().pixel(roundEven(colLeft(31.7) + 15), 494), kCyan);
    // Rounding comes before the step of one cell: column 31.05 starts at 496.8, which gives 497 +
    // 16 = 513.
    EXPECT_EQ(engine().gCurX, roundEven(colLeft(31.05)) + 16);
    (void)y;
}

TEST_F(Shapes, SmallSignsKeepOrResetThePenAsTold)
{
    panel().setDrawWidth(2);
    voCrossOutCell(20, 5, kRed);
    EXPECT_EQ(panel().drawWidth(), 1);
    panel().setDrawWidth(2);
    voDrawArcLabel(20, 5, 2);
    EXPECT_EQ(panel().drawWidth(), 2);
    voIntegralSign(20, 10, 3);
    EXPECT_EQ(panel().drawWidth(), 2);
    const int x = roundEven(colLeft(10) + 8);
    // The two points are 77 pixels apart, about three rows of 25, with row 20 in the middle.
    EXPECT_EQ(panel().pixel(x, roundEven(rowTop(20)) - 26), kWhite);
    EXPECT_EQ(panel().pixel(x + 1, roundEven(rowTop(20)) + 51), kWhite);
    EXPECT_THROW(voDrawArcLabel(20, 5, 4), FatalEndError);
}

TEST_F(Shapes, BulletRadiusAndFillDefaults)
{
    // A missing radius, 0 and 0.5 all give the default dot, 13 pixels wide; a radius of 1 is taken
    // as given.
    for (std::optional<double> r : {std::optional<double>(), std::optional<double>(0), std::optional<double>(0.5)}) {
        panel().cls();
        voDrawBullet(10, 10, kRed, r);
        EXPECT_EQ(bounds(panel(), kRed).width(), 13);
        EXPECT_EQ(panel().fillStyle(), FillStyle::Transparent);
        EXPECT_EQ(panel().fillColor(), kBlack);
    }
    panel().cls();
    voDrawBullet(10, 10, kRed, 1);
    EXPECT_LE(bounds(panel(), kRed).width(), 3);
}

TEST_F(Shapes, RayOutsideItsDirectionsDrawsNothing)
{
    // A deep copy, so later drawing cannot alter the picture it is compared with.
    const QImage before = panel().image().copy();
    voDrawRay(0, 19, 32, 21, 35);
    voDrawRay(9, 19, 32, 21, 35);
    EXPECT_EQ(panel().image(), before);
    voDrawRay(5, 19, 32, 21, 35);
    EXPECT_EQ(panel().pixel(roundEven(colLeft(32) + 3), (19 - 2) * 25 + 11), kWhite);
}
