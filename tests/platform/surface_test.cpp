/*
 * Draws on small surfaces and then reads pixels back, so each test pins down exactly which pixels
 * an operation touches. Most tests set a back colour first, draw in a contrasting colour, and
 * compare a total count with a few sampled points. The count catches stray pixels that the samples
 * would miss.
 */
#include "platform/surface.h"
#include "platform/fonts.h"

#include <gtest/gtest.h>

using namespace corvanta;

namespace {
int countColour(const Surface& s, Colour c)
{
    int n = 0;
    for (int y = 0; y < s.bufferHeight(); ++y)
        for (int x = 0; x < s.bufferWidth(); ++x)
            n += s.pixel(x, y) == c;
    return n;
}
}  // namespace

TEST(Surface, FilledRectangleIncludesBothCornersInAnyOrder)
{
    Surface s(40, 30);
    s.setBackColor(kBlue);
    s.fillRect(12, 9, 3, 4, kRed);
    // Columns 3 to 12 and rows 4 to 9, both ends included, give 10 by 6.
    EXPECT_EQ(countColour(s, kRed), 10 * 6);
    EXPECT_EQ(s.pixel(3, 4), kRed);
    EXPECT_EQ(s.pixel(12, 9), kRed);
    EXPECT_EQ(s.pixel(13, 9), kBlue);
    EXPECT_EQ(s.pixel(12, 10), kBlue);
}

TEST(Surface, OutlineCoversTheSameBoundsAsTheFill)
{
    Surface s(40, 30);
    s.setBackColor(kBlue);
    s.outlineRect(2, 3, 11, 8, kWhite);
    // Two full rows of 10, plus two sides of 4 because the corners already belong to the rows.
    EXPECT_EQ(countColour(s, kWhite), 2 * 10 + 2 * 4);
    EXPECT_EQ(s.pixel(11, 8), kWhite);
    EXPECT_EQ(s.pixel(5, 5), kBlue);
}

TEST(Surface, LinePaintsItsFirstPointAndNotItsLast)
{
    struct Case { int x1, y1, x2, y2, painted; };
    // The painted count is the longer of the two distances, so a line from a point to itself
    // paints nothing.
    const Case cases[] = {{0, 5, 10, 5, 10}, {5, 0, 5, 10, 10}, {0, 0, 10, 10, 10}, {10, 3, 0, 3, 10}, {4, 4, 4, 4, 0}};
    for (const auto& c : cases) {
        Surface s(20, 20);
        s.setBackColor(kBlack);
        s.line(c.x1, c.y1, c.x2, c.y2, kWhite);
        EXPECT_EQ(countColour(s, kWhite), c.painted) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        if (c.painted) {
            EXPECT_EQ(s.pixel(c.x1, c.y1), kWhite);
            EXPECT_EQ(s.pixel(c.x2, c.y2), kBlack);
        }
        // The current point moves to the end of the line even when no pixel was painted.
        EXPECT_EQ(s.currentX, c.x2);
        EXPECT_EQ(s.currentY, c.y2);
    }
}

TEST(Surface, NotXorDrawingTwiceRestoresThePicture)
{
    Surface s(50, 40);
    s.setBackColor(kBlue);
    s.fillRect(5, 5, 20, 20, kYellow);
    // A deep copy, so that later drawing cannot change the picture compared against.
    const QImage before = s.image().copy();
    // Not-xor is its own inverse: a second pass with the same shapes and colours cancels the
    // first, even where the shapes overlap. The yellow square has to be filled before the mode
    // changes.
    s.setDrawMode(DrawMode::NotXorPen);
    for (int pass = 0; pass < 2; ++pass) {
        s.line(0, 0, 49, 39, kRed);
        s.outlineRect(3, 3, 30, 30, kWhite);
        s.fillRect(10, 10, 40, 15, kGreen);
    }
    EXPECT_EQ(s.image(), before);
}

TEST(Surface, FloodFillStopsAtTheBorderColour)
{
    Surface s(30, 30);
    s.setBackColor(kWhite);
    s.outlineRect(5, 5, 15, 15, kBlack);
    s.floodFillToBorder(10, 10, kBlack, kRed);
    // The outline occupies 5 and 15, leaving 6 to 14 inside, 9 each way.
    EXPECT_EQ(countColour(s, kRed), 9 * 9);
    EXPECT_EQ(s.pixel(20, 20), kWhite);
    // This fill spreads over the white connected to the corner, so the black outline shields the
    // red inside.
    s.floodFillSurface(0, 0, kGreen);
    EXPECT_EQ(s.pixel(29, 29), kGreen);
    EXPECT_EQ(s.pixel(10, 10), kRed);
}

TEST(Surface, BlitCopiesOverlappingBlocks)
{
    Surface s(20, 10);
    s.setBackColor(kBlack);
    for (int x = 0; x < 5; ++x)
        s.setPixel(x, 0, x % 2 ? kWhite : kRed);
    // Columns 0 to 4 go to 2 to 6 of the same image, so 2 to 4 are both source and target.
    s.blit(2, 0, 5, 1, s.image(), 0, 0);
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(s.pixel(2 + x, 0), x % 2 ? kWhite : kRed);
}

TEST(Surface, BufferFollowsTheControlSizeAndKeepsWhatFits)
{
    Surface s(10, 10);
    s.setBackColor(kBlue);
    s.setPixel(9, 9, kRed);
    s.setGeometryPx(0, 0, 20, 15);
    EXPECT_EQ(s.bufferWidth(), 20);
    EXPECT_EQ(s.bufferHeight(), 15);
    EXPECT_EQ(s.pixel(9, 9), kRed);
    EXPECT_EQ(s.pixel(19, 14), kBlue);
    s.setBorderStyle(1);
    // The border takes two columns off the width of 20.
    EXPECT_EQ(s.bufferWidth(), 18);
}

TEST(Surface, ColoursAreBlueGreenRed)
{
    EXPECT_EQ(toRgb(kBlue), qRgb(0, 0, 255));
    // Red sits in the low byte: 0x80 is red, the two 0xFF bytes are green and blue.
    EXPECT_EQ(toRgb(0xFFFF80), qRgb(0x80, 0xFF, 0xFF));
    EXPECT_EQ(fromRgb(qRgb(255, 0, 0)), kRed);
}

// Small form figures are drawn smoothed; a line highlighted in red and then
// written again in black shows exactly what writing it once in black shows,
// with no fringe of the red, and a line rule under it keeps its pixels.
TEST(Surface, SmoothedTextWrittenAgainOverItselfLeavesNoFringe)
{
    const QString text = QStringLiteral("1000 113.60 PAY");
    Surface once(200, 30), again(200, 30);
    for (Surface* s : {&once, &again}) {
        s->setBackColor(0x80FFFF);
        s->setFont(mappedFont(QStringLiteral("Courier New"), 10, true));
        s->line(0, 20, 200, 20, kBlack);
    }
    once.drawText(4, 4, text, kBlack);
    again.drawText(4, 4, text, kBlack);
    again.drawText(4, 4, text, kRed);
    again.drawText(4, 4, text, kBlack);
    EXPECT_EQ(once.image(), again.image());
    // Smoothed: some pixels are neither the ground nor the ink.
    int between = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x)
            between += once.pixel(x, y) != 0x80FFFF && once.pixel(x, y) != kBlack;
    // Without smoothing the images could match trivially, so this makes sure blended pixels exist.
    EXPECT_GT(between, 20);
}
