/*
 * Checks drawing in graph units on the lesson panel, and the placing, clearing and printing of a
 * form canvas. Results are read back as pixels: bounds() gives the box round one colour, count()
 * its number of pixels, and whole images are compared where a drawing must undo itself. The
 * remembered polyline is kept in graphPolyState(), so the tests that use it empty it first.
 */
#include "drawing/form_canvas.h"
#include "drawing/graph.h"
#include "drawing/grid.h"

#include "drawing_fixture.h"
#include "platform/fatal.h"
#include "platform/fonts.h"

using namespace corvanta;

using Graph = DrawingTest;
using FormCanvas = DrawingTest;

// Positions that would fall off the panel are held at pixel 1. Y 8 gives 6 and Y 51 gives 140,
// about 3.1 pixels a unit, so Y 0 would otherwise land near -19.
TEST_F(Graph, CoordinatesLandOnePixelPastTheExactPosition)
{
    EXPECT_EQ(GraphXToPixel(0), 17);
    EXPECT_EQ(GraphYToPixel(0), 1);
    EXPECT_EQ(GraphYToPixel(8), 6);
    EXPECT_EQ(GraphXToPixel(-10), 1);
    EXPECT_EQ(QPoint(GraphXToPixel(279), GraphYToPixel(51)), QPoint(654, 140));
}

TEST_F(Graph, RuleAcrossThePanelLeavesItsEndPoint)
{
    GraphLine(0, 51, 279, 51);
    EXPECT_EQ(bounds(panel(), kWhite), QRect(QPoint(17, 140), QPoint(653, 140)));
}

TEST_F(Graph, InvertedBoxIsLowerAndUndoesItself)
{
    panel().fillRect(100, 100, 140, 120, kWhite);
    const QImage before = panel().image().copy();
    GraphBoxFilled(35, 40, 70, 50, 1);
    EXPECT_EQ(panel().pixel(GraphXToPixel(35), GraphYToPixel(40) + 4), kWhite);  // blue turned white
    EXPECT_EQ(panel().pixel(GraphXToPixel(35), GraphYToPixel(40) + 3), kBlue);
    EXPECT_EQ(panel().pixel(110, 110), kBlue);  // white text turned blue
    EXPECT_EQ(panel().drawMode(), DrawMode::Copy);
    GraphBoxFilled(35, 40, 70, 50, 1);
    EXPECT_EQ(panel().image(), before);
    // Without the flag the fill starts at the unshifted top, 4 pixels higher than the inverted
    // box.
    GraphBoxFilled(35, 40, 70, 50, 0);
    EXPECT_EQ(panel().pixel(GraphXToPixel(35), GraphYToPixel(40)), kWhite);
}

TEST_F(Graph, ArcAnglesAreBroughtDownInTheCallersVariables)
{
    double s = 400, e = 370;
    // GraphArc takes whole turns off both angles and writes them back: 400 - 360 = 40 and 370 -
    // 360 = 10.
    GraphArc(140, 80, 20, s, e);
    EXPECT_EQ(s, 40);
    EXPECT_EQ(e, 10);
    panel().cls();
    s = -30, e = 30;
    GraphArc(140, 80, 20, s, e);  // 60 degrees through 0: right of the centre only
    const QRect r = bounds(panel(), kWhite);
    EXPECT_GT(r.left(), GraphXToPixel(140) + 20);
    EXPECT_LT(r.top(), GraphYToPixel(80));
    EXPECT_GT(r.bottom(), GraphYToPixel(80));
}

TEST_F(Graph, RememberedPolylineIsErasedByTheNextCall)
{
    graphPolyState() = {};
    panel().fillRect(200, 100, 260, 110, kWhite);
    const QImage bare = panel().image().copy();
    GraphPolyline(3, {20, 60, 100}, {30, 50, 30}, 1, 1);
    const QImage first = panel().image().copy();
    EXPECT_NE(first, bare);
    GraphPolyline(2, {120, 160}, {20, 60}, 1, 1);
    // The first polyline is gone exactly: XOR removal whatever lay under it.
    GraphPolyline(2, {120, 160}, {20, 60}, 0, 0);
    panel().cls();
    panel().fillRect(200, 100, 260, 110, kWhite);
    // Had the call before kept its polyline, this one would XOR it onto the freshly cleared panel
    // and the comparison with bare would fail.
    GraphPolyline(2, {0, 0}, {0, 0}, 0, 5);  // nothing remembered: erases nothing, draws nothing
    EXPECT_EQ(panel().image(), bare);
    GraphPolyline(1, {20}, {30}, 1, 0);
    EXPECT_EQ(graphPolyState().gGraphPolyCount, 1);
    GraphPolyline(0, {}, {}, 0, 0);
    EXPECT_EQ(panel().image(), bare);
}

TEST_F(Graph, XorPolylineTwiceLeavesOnlyTheSecond)
{
    graphPolyState() = {};
    GraphPolyline(3, {20, 60, 100}, {30, 50, 30}, 1, 1);
    GraphPolyline(2, {120, 160}, {20, 60}, 1, 1);
    const QImage both = panel().image().copy();
    panel().cls();
    graphPolyState() = {};
    GraphPolyline(2, {120, 160}, {20, 60}, 1, 1);
    EXPECT_EQ(panel().image(), both);
}

TEST_F(Graph, ScalingNeedsAFlag)
{
    std::vector<double> ys{200, 400};
    double v = 100;
    // The points and v shrink by the same factor, 0.96; with both flags 0 the call ends in
    // FatalEndError.
    GraphScalePoints(2, ys, 1, 0, v);
    EXPECT_DOUBLE_EQ(ys[0], 192);
    EXPECT_DOUBLE_EQ(ys[1], 384);
    EXPECT_DOUBLE_EQ(v, 96);
    EXPECT_THROW(GraphScalePoints(2, ys, 0, 0, v), FatalEndError);
}

TEST_F(FormCanvas, PrepareHidesPlacesAndClears)
{
    Surface& c = *frmQM().picGraph2D[1];
    c.setGeometryPx(0, 0, 50, 50);
    c.fillRect(0, 0, 49, 49, kRed);
    c.show();
    // Row 8 starts (8 - 2) * 25 + 5 = 155 pixels down the panel and column 0 is 16 pixels in; 23
    // columns by 8 rows make 368 x 200, whatever size the canvas had.
    picGraph2DPrepare(1, 8, 0, 23, 8);
    const QRect panelRect = panel().geometry();
    EXPECT_EQ(c.geometry(), QRect(panelRect.x() + 16, panelRect.y() + 155, 368, 200));
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(count(c, kWhite), 368 * 200);
    picGraph2DPrepare(1, 8, 1, 23, 8);
    EXPECT_EQ(c.geometry().x(), panelRect.x() + 32);
}

TEST_F(FormCanvas, PrintPutsTheTextAtItsPlaceInTheCanvasScale)
{
    picGraph2DPrepare(1, 8, 0, 23, 8);
    Surface& c = *frmQM().picGraph2D[1];
    c.setUserScale(0, 0, 37, 8.1);
    c.setFont(mappedFont(QStringLiteral("Courier New"), 11));
    c.setForeColor(kBlack);
    picGraph2DPrint(1, 6, 1.1, "DATE");
    const QRect r = bounds(c, kBlack);
    // With 37 units over 368 pixels and 8.1 over 200, (6, 1.1) is pixel (60, 27). The slack of 3
    // pixels allows for blank space left of the D.
    const int px = roundEven(c.toPixelX(6)), py = roundEven(c.toPixelY(1.1));
    EXPECT_GE(r.left(), px);
    EXPECT_LE(r.left(), px + 3);
    EXPECT_GE(r.top(), py);
    EXPECT_LE(r.bottom(), py + c.textHeight());
    EXPECT_DOUBLE_EQ(c.currentX, 0);
    EXPECT_NEAR(c.toPixelY(c.currentY), py + c.textHeight(), 0.01);
    const QImage before = c.image().copy();
    picGraph2DPrint(1, 6, 3, "");
    EXPECT_EQ(c.image(), before);
    EXPECT_THROW(picGraph2DPrint(6, 1, 1, "X"), FatalEndError);
}
