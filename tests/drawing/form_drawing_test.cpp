// The drawing of the business forms: lines and boxes in the canvas's scale,
// the hatch, and the numbered colours.
#include "drawing/form_canvas.h"
#include "drawing/grid.h"
#include "drawing/palette.h"

#include "../support/test_support.h"
#include "drawing_fixture.h"
#include "platform/fatal.h"

using namespace corvanta;

using FormDrawing = DrawingTest;

TEST(Palette, NamesTheSixteenColoursByNumber)
{
    EXPECT_EQ(PaletteColour(0), kBlack);
    EXPECT_EQ(PaletteColour(9), kBlue);
    EXPECT_EQ(PaletteColour(11), 0xFFFF00);  // light cyan: red 0, green 255, blue 255
    EXPECT_EQ(PaletteColour(12), kRed);
    EXPECT_EQ(PaletteColour(14), kYellow);
    EXPECT_EQ(PaletteColour(15), kWhite);
    EXPECT_THROW(PaletteColour(16), FatalEndError);
    EXPECT_THROW(PaletteColour(-1), FatalEndError);
}

TEST_F(FormDrawing, LinesAndBoxesLandInTheCanvasScaleInItsColours)
{
    // A form 40 columns wide and 8 rows high, one unit per column and row.
    picGraph2DPrepare(1, 5, 0, 40, 8);
    FormCanvasSetup(1, {.back = 0x80FFFF, .left = 0, .top = 0, .right = 40, .bottom = 8});
    Surface& c = FormSurface(1);
    EXPECT_EQ(count(c, 0x80FFFF), 640 * 200);
    EXPECT_TRUE(c.isHidden());

    FormLine(1, 0, 1, 40, 1);
    EXPECT_EQ(bounds(c, kBlack), QRect(QPoint(0, 25), QPoint(639, 25)));

    FormBox(1, 2, 2, 10, 4);  // transparent fill: only the outline
    EXPECT_EQ(c.pixel(32, 50), kBlack);
    EXPECT_EQ(c.pixel(160, 100), kBlack);
    EXPECT_EQ(c.pixel(96, 75), 0x80FFFF);

    FormBoxFilled(1, 12, 2, 20, 4, PaletteColour(11));
    EXPECT_EQ(bounds(c, PaletteColour(11)), QRect(QPoint(192, 50), QPoint(320, 100)));

    c.setDrawWidth(2);
    FormLine(1, 22, 2, 30, 2, kRed);
    EXPECT_GE(count(c, kRed), 2 * 128);
    c.setDrawWidth(1);

    FormBoxHatched(1, 0, 5, 40, 6);
    // Crossing diagonals inside the outline, the form's colour between them.
    EXPECT_EQ(c.pixel(10, 126), kBlack);  // on both diagonals through (0, 0)
    EXPECT_EQ(c.pixel(11, 126), 0x80FFFF);
    EXPECT_EQ(c.pixel(14, 126), kBlack);  // the other way
    const int inside = count(c, kBlack, 1, 126, 638, 149);
    EXPECT_GT(inside, 638 * 24 / 8);
    EXPECT_LT(inside, 638 * 24 / 2);
    FormCanvasShow(1);
    EXPECT_FALSE(c.isHidden());
    savePicture(c, QStringLiteral("form_drawing"));

    EXPECT_THROW(FormLine(6, 0, 0, 1, 1), FatalEndError);
}

TEST_F(FormDrawing, SolidFillStyleFillsABoxWithTheFillColour)
{
    picGraph2DPrepare(1, 5, 0, 25, 5);
    FormCanvasSetup(1, {.back = 0xFFFFC0, .left = 0, .top = 0.5, .right = 25, .bottom = 5, .solidFill = true});
    Surface& c = FormSurface(1);
    c.setFillColor(kWhite);
    FormBox(1, 1, 1, 5, 2);
    const QPoint a(roundEven(c.toPixelX(1)), roundEven(c.toPixelY(1)));
    EXPECT_EQ(c.pixel(a.x(), a.y()), kBlack);
    EXPECT_EQ(c.pixel(a.x() + 5, a.y() + 5), kWhite);
}
