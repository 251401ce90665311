/*
 * Draws boxes, brackets, arrows, a polygon, graph shapes and a small form canvas together on one
 * lesson window, then saves both the panel alone and the whole window. The canvas is a separate
 * surface: it is prepared, drawn on while hidden, and shown before the window is grabbed.
 */
#include "drawing/arrows.h"
#include "drawing/brackets.h"
#include "drawing/fills.h"
#include "drawing/form_canvas.h"
#include "drawing/graph.h"
#include "drawing/grid.h"
#include "drawing/lines_boxes.h"
#include "drawing/rays_arcs.h"

#include "drawing_fixture.h"
#include "platform/fonts.h"

#include <QDir>
#include <QPixmap>

using namespace corvanta;

using ScreenPicture = DrawingTest;

// One lesson screen with every kind of drawing, written to PNG for a person
// to look at; the assertions only check that each part reached the picture.
TEST_F(ScreenPicture, EveryDrawingKindOnOneScreen)
{
    LessonWindow& w = frmQM();
    voDrawBox(2, 2, 6, 18, kYellow, 3);
    Bracket(5, 3, 6, 2);
    Bracket(4, 11, 6, 2, 1);
    Bracket2(4, 20, 3, 0.4, "L");
    voDrawArrow1Segment(8, 3, 8, 12, kYellow, "NA", "A");
    voDrawArrow2Segment(9, 14, 12, 18, kCyan, "A", "A", "V");
    auto& e = engine();
    // voDrawPoly takes its corners from the engine state as row and column pairs, so they are set
    // first. Paint2 then gets a cell inside the triangle and the outline's white, so the outline
    // must already be there.
    e.gPoly(1, 1) = 9, e.gPoly(1, 2) = 28;
    e.gPoly(2, 1) = 12, e.gPoly(2, 2) = 22;
    e.gPoly(3, 1) = 12, e.gPoly(3, 2) = 34;
    voDrawPoly(3, kWhite);
    Paint2(11, 28, kGreen, kWhite);
    voDrawRoundRectFilled(14, 2, 16, 14, 2, kRed, kYellow);
    voDrawRoundRect(14, 16, 16, 22, 2, kWhite);
    GraphLine(0, 160, 279, 160);
    // GraphArc writes the angles back, so it needs variables here.
    double s = 0, t = 180;
    GraphArc(230, 120, 20, s, t);
    GraphBox(210, 100, 250, 130);
    voDrawBullet(20, 24, kMagenta);
    voCrossOutCell(20, 26, kRed);
    voIntegralSign(19, 29, 2);

    picGraph2DPrepare(1, 17, 0, 20, 4);
    Surface& c = *w.picGraph2D[1];
    c.setBackColor(0xC0FFFF);
    // 8.1 units cover 4 rows of 25 pixels, so the rule at 2.5 falls on 30.9, rounded to 31,
    // between the lines printed at 0.6 and 3.1.
    c.setUserScale(0, 0, 37, 8.1);
    c.setFont(mappedFont(QStringLiteral("Courier New"), 11));
    c.setForeColor(kBlack);
    c.outlineRect(0, 0, c.bufferWidth() - 1, c.bufferHeight() - 1, kBlack);
    c.line(0, roundEven(c.toPixelY(2.5)), c.bufferWidth(), roundEven(c.toPixelY(2.5)), kBlack);
    picGraph2DPrint(1, 1, 0.6, "DAY   DATE   IN    OUT");
    picGraph2DPrint(1, 1, 3.1, "Mon   6/3    8:00  4:30");
    c.show();
    panel().show();
    w.form->resize(w.form->size());

    EXPECT_GT(count(panel(), kGreen), 1000);
    EXPECT_GT(count(panel(), kYellow), 1000);
    EXPECT_GT(count(c, kBlack), 100);
    savePicture(panel(), QStringLiteral("drawing_screen_panel"));
    const QPixmap shot = w.form->grab();
    EXPECT_TRUE(shot.save(QDir(testOutputDir()).absoluteFilePath(QStringLiteral("drawing_screen.png"))));
    c.hide();
}
