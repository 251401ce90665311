/*
 * Checks printing in the comment boxes. picCommentBoxPrepare2 sets up a numbered context and fills
 * its row of gpicCommentBoxPrintInfo; the locate and print calls then use that row's cell width,
 * line height and line length and advance the position kept in entries 6 and 7. A context
 * therefore has to be prepared before text is wrapped in it. Context 0 is the lesson panel itself,
 * while 1 to 3 are boxes placed on it. The last test slides a box and counts the recorded waits.
 */
#include "panel_fixture.h"

#include "platform/fatal.h"

namespace corvanta {
namespace {

using PrintContexts = PanelTest;

TEST_F(PrintContexts, PreparationRecordsTheMetricsOfEachSize)
{
    struct Case {
        int size, gap;
        double width;
        int charWidth, lineHeight, perLine, exponent;
    };
    const Case cases[] = {{12, 0, 15, 10, 14, 22, 10}, {12, 3, 15, 10, 17, 22, 10}, {13, 0, 10, 10, 15, 14, 8},
                          {20, 0, 20, 16, 25, 19, 14},  {9, 0, 1, 7, 11, 0, 8}};
    const auto& t = gpicCommentBoxPrintInfo();
    for (const Case& c : cases) {
        picCommentBoxPrepare2(1, 5, 3, c.width, 4, kWhite, kBlue, c.size, c.gap);
        EXPECT_EQ(t(1, 2), c.charWidth) << c.size;
        EXPECT_EQ(t(1, 3), c.lineHeight) << c.size;
        EXPECT_EQ(t(1, 5), c.perLine) << c.size;
        EXPECT_EQ(t(1, 11), c.exponent) << c.size;
        EXPECT_EQ(t(1, 6), 4);
        EXPECT_EQ(t(1, 7), 2);
        EXPECT_EQ(t(1, 8), kBlue);
    }
    for (int bad : {8, 16, 19, 21})
        EXPECT_THROW(picCommentBoxPrepare2(1, 5, 3, 10, 4, kWhite, kBlue, bad, 0), FatalEndError) << bad;
    EXPECT_THROW(picCommentBoxPrepare2(6, 5, 3, 10, 4, kWhite, kBlue, 12, 0), FatalEndError);
}

TEST_F(PrintContexts, PlacementAndLocate)
{
    const QRect before = panel().geometry();
    // Context 0 prints on the panel, so the row, column and width passed here must not move it.
    picCommentBoxPrepare2(0, 5, 3, 10, 4, kWhite, kWhite, 12, 0);
    EXPECT_EQ(panel().geometry(), before);
    const auto& t = gpicCommentBoxPrintInfo();
    EXPECT_EQ(t(0, 6), 16);
    EXPECT_EQ(t(0, 7), 2);
    EXPECT_EQ(t(0, 5), 62);

    // Column -1 centres the box: (672 - 36 * 16) / 2 = 48.
    picCommentBoxPrepare2(2, 4, -1, 36, 3, kWhite, kBlack, 15, 0);
    Surface& b = *frmQM().picCommentBox[2];
    EXPECT_EQ(b.x() - panel().x(), 48);
    EXPECT_EQ(b.y() - panel().y(), 55);
    EXPECT_EQ(b.width(), 36 * 16);
    // Positions stay fractional: row 4.2 gives 2 + 3.2 * 18 = 59.6, and column 13 gives 4 + 12 *
    // 12 = 148.
    picCommentBoxLocate(2, 4.2, 13);
    EXPECT_DOUBLE_EQ(t(2, 6), 148);
    EXPECT_NEAR(t(2, 7), 59.6, 1e-9);

    picCommentBoxPrepare1(3, 4, 2, 5, 2, kWhite, kBlack, QString(), true, false, 10);
    EXPECT_EQ(frmQM().picCommentBox[3]->x() - panel().x(), 48);  // one column right of Prepare2's
}

TEST_F(PrintContexts, TheWorkedExampleWrapsAtTheContextsLineWidth)
{
    // A line takes 22 characters and "The Pythagorean Theorem" has 23, so the third word moves
    // down. The colour codes, a backslash and a letter, take no room in that count.
    picCommentBoxPrepare2(1, 5, 3, 15, 6, kWhite, kBlack, 12, 0);
    picCommentBoxWordWrap(1, "The \\rPythagorean Theorem\\z states the following: ");
    const Surface& b = *frmQM().picCommentBox[1];
    const auto& t = gpicCommentBoxPrintInfo();
    // Line 1 "The Pythagorean": red from column 5; line 2 starts with the red "Theorem".
    // Bands through the middle of each line's letters, clear of the line above.
    EXPECT_GT(count(b, kRed, 4 + 4 * 10, 8, 4 + 15 * 10 - 1, 15), 0);
    EXPECT_EQ(count(b, kRed, 4 + 15 * 10, 8, b.bufferWidth() - 1, 15), 0);
    EXPECT_GT(count(b, kRed, 4, 22, 4 + 7 * 10 - 1, 29), 0);
    EXPECT_EQ(count(b, kRed, 4 + 7 * 10, 22, b.bufferWidth() - 1, 29), 0);
    EXPECT_GT(count(b, kBlack, 4 + 8 * 10, 22, 4 + 18 * 10 - 1, 29), 0);
    EXPECT_EQ(count(b, kBlack, 4 + 18 * 10, 22, b.bufferWidth() - 1, 29), 0);
    EXPECT_GT(count(b, kBlack, 4, 36, 50, 43), 0);  // the third line
    EXPECT_EQ(t(1, 6), 4);
    EXPECT_EQ(t(1, 7), 2 + 3 * 14);  // the fourth line
    EXPECT_EQ(b.foreColor(), kBlack);
}

TEST_F(PrintContexts, PlainPrintExponentsAndTheExtent)
{
    picCommentBoxPrepare2(1, 5, 3, 15, 6, kWhite, kBlack, 12, 0);
    auto& t = gpicCommentBoxPrintInfo();
    // Of 30 characters 22 fill the first line, leaving 8 on the second: 4 + 8 * 10 = 84 across and
    // 2 + 14 = 16 down.
    picCommentBoxvoPrints(1, Text(30, 'q'));
    EXPECT_EQ(t(1, 6), 84);
    EXPECT_EQ(t(1, 7), 16);
    picCommentBoxLocate(1, 1, 1);
    picCommentBoxvoPrint(1, "a\rb");
    EXPECT_EQ(t(1, 7), 2 + 2 * 14);

    picCommentBoxLocate(1, 1, 5);
    picCommentBoxvoPrintExponent1(1, "12", 10);
    EXPECT_EQ(t(1, 6), 4 + 6 * 10);
    EXPECT_EQ(t(1, 7), 2);
    EXPECT_THROW(picCommentBoxvoPrintExponent1(1, "1", 9), FatalEndError);

    picCommentBoxLocate(1, 3, 1);
    // Nine characters are printed, x a x b = x a + b; the carets take no column.
    picCommentBoxvoPrintExponentExpression(1, "x^a^x^b^=x^a+b^", 12);
    EXPECT_EQ(t(1, 6), 4 + 9 * 10);

    // The extent leaves out a trailing blank.
    picCommentBoxPrepare2(1, 5, 3, 15, 6, kWhite, kBlack, 12, 0);
    picCommentBoxvoTextOut(1, "abcd ");
    // Four characters of 10 pixels from x 4 end at 44, and one line of 14 from y 2 ends at 16.
    EXPECT_EQ(t(1, 9), 44);
    EXPECT_EQ(t(1, 10), 16);
}

TEST_F(PrintContexts, TimesSignIsDrawnForTheContextsSize)
{
    picCommentBoxPrepare2(1, 5, 3, 15, 6, kWhite, kBlack, 12, 0);
    const Surface& b = *frmQM().picCommentBox[1];
    picCommentBoxvoTextOut(1, Text("a") + char(141) + "b");
    EXPECT_EQ(b.pixel(16, 9), kBlack);
    EXPECT_EQ(b.pixel(18, 11), kBlack);
    EXPECT_EQ(b.pixel(16, 14), kBlack);
    EXPECT_EQ(b.drawWidth(), 1);
    // The box itself accepts size 13, but the times sign cannot be drawn at that size and ends in
    // FatalEndError.
    picCommentBoxPrepare2(1, 5, 3, 15, 6, kWhite, kBlack, 13, 0);
    EXPECT_THROW(picCommentBoxvoTextOut(1, Text(1, char(141))), FatalEndError);
    EXPECT_THROW(picCommentBoxWordWrap(4, "never prepared"), FatalEndError);
}

TEST_F(PrintContexts, WordWrap0ShrinksTheBoxToItsText)
{
    picCommentBoxPrepare2(1, 5, 3, 30, 5, kWhite, kBlack, 12, 0);
    picCommentBoxWordWrap0(1, "one\rtwo two\rsix");
    const Surface& b = *frmQM().picCommentBox[1];
    // The longest line, "two two", has 7 characters of 10 pixels, and three lines of 14 set the
    // height; the 30 columns asked for no longer matter.
    EXPECT_EQ(b.width(), 4 + 7 * 10 + 9);
    EXPECT_EQ(b.height(), 3 * 14 + 2 + 11);
}

TEST_F(PrintContexts, HeadingBoxDrawsItsShadowUpAndRight)
{
    picCommentBoxWithNiceHeadingPrepare(1, kCyan, "Solving", 9, -1, QString(), true, false, 24, kBlack, kWhite, 0, 8,
                                        8);
    const Surface& b = *frmQM().picCommentBox[1];
    const int all = b.bufferWidth() * b.bufferHeight();
    // With a shadow argument of 0 no white shows, so the white found after the second call, with
    // 2, belongs to the shadow.
    EXPECT_EQ(count(b, kWhite, 0, 0, b.bufferWidth() - 1, b.bufferHeight() - 1), 0);
    const int black = count(b, kBlack, 0, 0, b.bufferWidth() - 1, b.bufferHeight() - 1);
    EXPECT_GT(black, 0);
    EXPECT_LT(black, all);

    picCommentBoxWithNiceHeadingPrepare(1, kCyan, "Solving", 9, -1, QString(), true, false, 24, kBlack, kWhite, 2, 8,
                                        8);
    EXPECT_GT(count(b, kWhite, 0, 0, b.bufferWidth() - 1, b.bufferHeight() - 1), 0);
    EXPECT_THROW(picCommentBoxWithNiceHeadingPrepare(1, kCyan, "x", 9, 41, QString(), true, false, 24, kBlack, kWhite,
                                                     1, 8, 8),
                 FatalEndError);
    EXPECT_THROW(picCommentBoxWithNiceHeadingPrepare(1, kCyan, "x", 9, 5, QString(), true, false, 24, kBlack, kWhite,
                                                     4, 8, 8),
                 FatalEndError);
}

TEST_F(PrintContexts, MovesSlideOneAxisAfterTheOther)
{
    picCommentBoxPrepare2(1, 8, 5, 10, 3, kWhite, kBlack, 12, 0);
    Surface& b = *frmQM().picCommentBox[1];
    const QPoint start = b.pos();
    picCommentBoxMove(1, -3, 4, "v", 50);
    EXPECT_EQ(b.pos() - start, QPoint(64, -75));
    // One wait per pixel, one axis after the other: 3 * 25 + 4 * 16 = 75 + 64 = 139. Moving both
    // axes at once would take fewer.
    EXPECT_EQ(waits.size(), 139u);
    EXPECT_NEAR(waits.front(), 0.01, 1e-9);
    waits.clear();
    picCommentBoxMove(1, 0.5, 0, "", 50);
    EXPECT_EQ(waits.size(), 12u);
    EXPECT_THROW(picCommentBoxMove(1, 0, 0, "H", 50), FatalEndError);
    EXPECT_THROW(picCommentBoxMove(1, 1, 1, "X", 50), FatalEndError);
}

}  // namespace
}  // namespace corvanta
