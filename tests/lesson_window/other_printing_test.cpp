/*
 * Prints headings, fractions, pixel-wrapped text and right-aligned expressions on the lesson
 * panel, then checks the pixels and the print position the engine is left with. The position
 * matters as much as the ink, because later prints start from it.
 */
#include "lesson_fixture.h"
#include "panels/other_printing.h"
#include "lesson_window/surface_font.h"
#include "lesson_window/text_grid.h"
#include "platform/fatal.h"

using namespace corvanta;

using OtherPrinting = LessonPanelTest;

TEST_F(OtherPrinting, HeadingShadowsAndRestoresTheLessonFont)
{
    PrintNiceHeading(0, "Hourly Pay", 2, 1.5, "", true, false, 18, kRed, kYellow, 2, 0);
    EXPECT_GT(count(QRect(0, 0, 672, 40), kRed), 20);
    EXPECT_GT(count(QRect(0, 0, 672, 40), kYellow), 5);
    EXPECT_EQ(fontSpecOf(*panel).name, "Courier New");
    EXPECT_EQ(panel->foreColor(), kWhite);
    EXPECT_THROW(PrintNiceHeading(0, "x", 2, 41, "", true, false, 18, kRed, kRed, 0, 0), FatalEndError);
    EXPECT_THROW(PrintNiceHeading(0, "x", 2, 1, "", true, false, 18, kRed, kRed, 4, 0), FatalEndError);
}

TEST_F(OtherPrinting, FractionLeavesThePositionBehindIt)
{
    Locate(5, 5);
    PrintFraction("3", "10");
    GetCursorColRow();
    EXPECT_FLOAT_EQ(engine().gCurCol, 7);
    // The denominator's two digits set the width: 5 + 2 = 7, and the row is back on the bar's 5
    // although the parts lie off it.
    EXPECT_FLOAT_EQ(engine().gCurRow, 5);
    EXPECT_GT(count(QRect(cell(5, 4).x(), cell(5, 4).y(), 32, 25), kWhite), 10);  // "3" in row 4
}

TEST_F(OtherPrinting, PixelWordWrapNeedsItsSetupAndBreaksLongWords)
{
    try {
        // Must come before the setup call below, since the missing setup is what raises the error.
        NonLorixWordWrap("x");
        FAIL();
    } catch (const FatalEndError& e) {
        EXPECT_EQ(e.message, "You are calling NonLorixWordWrap\nbut haven't called NonLorixWordWrapSetup");
    }
    NonLorixWordWrapSetup("", true, 14, 16, 200, 2);
    Locate(3, 1);
    const int y0 = engine().gLocateY;
    NonLorixWordWrap("short");
    EXPECT_EQ(engine().gLocateX, 16);
    EXPECT_EQ(engine().gLocateY, y0 + nonLorixWrapState().lineHeight);
    NonLorixWordWrap(Text(80, 'W') + " x^2^ and ^^");  // ends, however long the word
    // "short" used one line, so the 80 letters must break over more than two further ones.
    EXPECT_GT(engine().gLocateY, y0 + 3 * nonLorixWrapState().lineHeight);
}

TEST_F(OtherPrinting, ExpressionEndsAtTheRightEdgeOfItsColumn)
{
    ctrlPrintExpression("123.45", 5, 30, 0, kWhite, "Courier New", true, 20, "%");
    EXPECT_EQ(engine().gCurY, 80);
    // Column 30 ends at 31 * 16 = 496; the "%" goes behind that edge.
    EXPECT_GT(engine().gCurX, 496);
    EXPECT_EQ(panel->foreColor(), kWhite);
}
