/*
 * Checks lines, boxes, inversion and the grid drawn at lesson rows and columns, by reading back
 * which pixels took a colour. On the panel, column c starts at pixel 16 * c and row r at (r - 2) *
 * 25 + 5, with cells of 16 x 25, and most expected numbers follow from that. gDrawOnce sends a
 * single drawing to another surface, which has its own origin. bounds() takes in every pixel of
 * its colour, so the panel is cleared before that colour is measured again.
 */
#include "drawing/lines_boxes.h"

#include "drawing/grid.h"
#include "drawing_fixture.h"
#include "platform/fatal.h"

using namespace corvanta;

using LinesBoxes = DrawingTest;

TEST(Grid, RoundsHalvesToTheEvenPixel)
{
    EXPECT_EQ(roundEven(442.5), 442);
    EXPECT_EQ(roundEven(467.5), 468);
    EXPECT_EQ(roundEven(-0.5), 0);
    EXPECT_EQ(roundEven(12.4), 12);
}

TEST_F(LinesBoxes, HorizontalLineRunsThroughTheMiddleOfItsRow)
{
    // Columns 27 to 37 run from 27 * 16 = 432 to 37 * 16 + 15 = 607. Row 19 starts at 430, and its
    // middle, 442.5, goes to the even 442.
    voDrawHorizLine(19, 27, 37, 1);
    EXPECT_EQ(bounds(panel(), kWhite), QRect(QPoint(432, 442), QPoint(607, 442)));
    panel().cls();
    voDrawHorizLine(20, 27, 37, 3);  // 467.5 goes to 468; thickness grows downward
    EXPECT_EQ(bounds(panel(), kWhite), QRect(QPoint(432, 468), QPoint(607, 470)));
    panel().cls();
    voDrawHorizLine2(20, 1, 1);
    EXPECT_EQ(bounds(panel(), kWhite), QRect(QPoint(16, 468), QPoint(31, 469)));
}

TEST_F(LinesBoxes, VerticalLineStopsTwentyOnePixelsIntoItsLastRow)
{
    // Row 22 starts at 505, so the line ends at 526; thickness 2 grows to the right from 28 * 16 +
    // 8 = 456.
    voDrawVertLine(28, 18, 22, 2);
    EXPECT_EQ(bounds(panel(), kWhite), QRect(QPoint(456, 405), QPoint(457, 526)));
    voDrawVertLineWithColor(2, 2, 2, 1, kRed);
    EXPECT_EQ(bounds(panel(), kRed), QRect(QPoint(40, 5), QPoint(40, 26)));
}

TEST_F(LinesBoxes, DrawOnceSendsOneLineToACommentBoxThenBackToThePanel)
{
    Surface& box = *frmQM().picCommentBox[2];
    box.setGeometryPx(0, 0, 300, 200);
    box.setBackColor(kWhite);
    // A comment box counts rows and columns from 1 at its own top left: the middle of row 5 is 4 *
    // 25 + 12.5 = 112.5, which goes to 112, while on the panel it is 92.
    engine().gDrawOnce = 2;
    voDrawHorizLineWithColor(5, 1, 10, 2, kBlack);
    EXPECT_EQ(bounds(box, kBlack), QRect(QPoint(0, 112), QPoint(159, 113)));
    EXPECT_EQ(engine().gDrawOnce, 0);
    EXPECT_EQ(count(panel(), kBlack), 0);
    voDrawHorizLineWithColor(5, 1, 10, 2, kBlack);
    EXPECT_EQ(count(box, kBlack), 160 * 2);
    EXPECT_EQ(bounds(panel(), kBlack), QRect(QPoint(16, 92), QPoint(175, 93)));
}

TEST_F(LinesBoxes, DrawOnceTargetsOfBoxes)
{
    Surface& wiper = *frmQM().picWiperBox;
    wiper.setGeometryPx(0, 0, 400, 300);
    wiper.setBackColor(kWhite);
    engine().gDrawOnce = -1;
    voDrawBox(1, 1, 2, 3, kRed, 1);  // wiper rows count from 1
    EXPECT_EQ(bounds(wiper, kRed), QRect(QPoint(16, 5), QPoint(63, 54)));

    Surface& box = *frmQM().picCommentBox[1];
    box.setGeometryPx(0, 0, 300, 200);
    box.setBackColor(kWhite);
    engine().gDrawOnce = 1;
    voDrawBox(1, 1, 2, 3, kRed, 1);  // right bound 11 pixels into the last column
    EXPECT_EQ(bounds(box, kRed), QRect(QPoint(4, 2), QPoint(47, 51)));
    engine().gDrawOnce = 1;
    voDrawBoxFilled(1, 1, 1, 1, kGreen);  // no 4-pixel shift in a comment box
    EXPECT_EQ(bounds(box, kGreen), QRect(QPoint(4, 2), QPoint(15, 26)));

    engine().gDrawOnce = 6;
    EXPECT_THROW(voDrawBox(1, 1, 2, 2, kRed, 1), FatalEndError);
}

TEST_F(LinesBoxes, BoxBorderGrowsInwardWithCornersIncluded)
{
    voDrawBox(18.5, 32, 22.5, 36, kYellow, 1);
    const QRect outer = bounds(panel(), kYellow);
    EXPECT_EQ(outer, QRect(QPoint(512, 418), QPoint(591, 542)));  // 417.5 -> 418, 541.5 -> 542
    panel().cls();
    voDrawBox(18.5, 32, 22.5, 36, kYellow, 5);
    EXPECT_EQ(bounds(panel(), kYellow), outer);
    // Walks in from the top left corner: thickness 5 covers (512, 418) to (516, 422), and (517,
    // 423) is background again.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel().pixel(512 + i, 418 + i), kYellow);
    EXPECT_EQ(panel().pixel(517, 423), kBlue);
    panel().cls();
    voDrawBox(2, 1, 2, 1, kYellow, 0);
    EXPECT_EQ(count(panel(), kYellow), 0);
}

TEST_F(LinesBoxes, FilledBoxInBlueClearsPrintedTextBandOnly)
{
    // Stand-in text: the band a printed line occupies (its glyph tops reach 2
    // above the band's 4 below the row's top), and marks just above it.
    panel().fillRect(16, 432, 200, 458, kWhite);
    // Both corners are included, so this is 185 x 4 pixels. Row 19 starts at 430, so the box must
    // spare the first two pixel rows of its own text row.
    panel().fillRect(16, 428, 200, 431, kRed);
    voDrawBoxFilled(19, 1, 19, 12, kBlue);
    EXPECT_EQ(count(panel(), kWhite), 0);
    EXPECT_EQ(count(panel(), kRed), 185 * 4);
}

TEST_F(LinesBoxes, InverseTwiceRestoresAndOnceSwapsWhiteAndBlue)
{
    panel().fillRect(400, 480, 440, 500, kWhite);
    const QImage before = panel().image().copy();
    voDrawBoxInverse(20.4, 24.9, 21.6, 38.1);
    EXPECT_EQ(panel().pixel(410, 490), kBlue);
    EXPECT_EQ(panel().pixel(460, 490), kWhite);
    EXPECT_EQ(panel().drawMode(), DrawMode::Copy);
    // The second call must hit exactly the same pixels, rounded edges included, or a rim would
    // stay inverted.
    voDrawBoxInverse(20.4, 24.9, 21.6, 38.1);
    EXPECT_EQ(panel().image(), before);
}

TEST_F(LinesBoxes, SunkenBoxBevel)
{
    // The bevel is two rings one pixel wide, the outer from (16, 5) to (63, 54) and the inner from
    // (17, 6) to (62, 53), dark at the top left and light at the bottom right.
    voDrawBox3D(2, 1, 3, 3, kGreen);  // L 16, T 5, R 63, B 54
    EXPECT_EQ(panel().pixel(16, 5), 0x848484);
    EXPECT_EQ(panel().pixel(63, 5), kWhite);  // outer right includes its corner
    EXPECT_EQ(panel().pixel(16, 54), kWhite);
    EXPECT_EQ(panel().pixel(17, 6), kBlack);
    EXPECT_EQ(panel().pixel(62, 53), 0xC6C6C6);
    EXPECT_EQ(panel().pixel(30, 30), kGreen);
}

TEST_F(LinesBoxes, DiagonalLinePutsBackThePenWidthItFound)
{
    // Width 2 is neither the fixture's 1 nor the 3 passed below, so a pen left at 3 or reset to 1
    // would fail.
    panel().setDrawWidth(2);
    voDrawDiagonalLineWithColor(2, 1, 4, 5, 3, kRed);
    EXPECT_EQ(panel().drawWidth(), 2);
    EXPECT_EQ(panel().pixel(24, 18), kRed);  // the first cell's centre (24, 17.5 -> 18)
}

TEST_F(LinesBoxes, ShowGridDrawsOnlyForModesOneAndTwo)
{
    const QImage before = panel().image().copy();
    ShowGrid();
    ShowGrid(3);
    EXPECT_EQ(panel().image(), before);
    ShowGrid(2);
    EXPECT_EQ(panel().pixel(16, 5), kYellow);
    EXPECT_EQ(panel().pixel(31, 29), kYellow);
    EXPECT_EQ(panel().pixel(32, 5), kBlue);  // even columns are the gaps
    panel().cls();
    ShowGrid(1);
    EXPECT_EQ(panel().pixel(16, 1), kYellow);
    EXPECT_EQ(panel().pixel(16, 2), kYellow);
    EXPECT_EQ(panel().pixel(32, 1), kCyan);
    EXPECT_EQ(panel().pixel(176, 401), kYellow);
}
