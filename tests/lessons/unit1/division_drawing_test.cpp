// The long division's routines that skip the dividend's point column.
#include "../../support/panel_reader.h"

#include "lesson_window/frmQM.h"
#include "lesson_flow/header.h"
#include "lesson_window/text_grid.h"
#include "lessons/unit1/Dividing_Decimal_Numbers_lesson.h"
#include "../../support/test_support.h"

#include <gtest/gtest.h>

using namespace corvanta;
using namespace corvanta::unit1;
using namespace corvanta::lessons::reader;

namespace {

class DivisionDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetForTest();
        engine().gMaxCol = 40;  // the right margin the menu's start-up sets
        frmQM().show();
        Header("Dividing Decimal Numbers");
        gPointColumn = 22;
    }
    void TearDown() override { unloadFrmQM(); }
    static const QImage& panel() { return frmQM().pnlLesson->image(); }
};

TEST_F(DivisionDrawingTest, PrintingSkipsThePointsColumn)
{
    // Text columns from 22 on are shown one column further right. "13" from 21 puts the 1 in 21
    // and the 3 in 23, and "135" from 23 starts in 24; "10" from 20 ends before the point and
    // stays where it is.
    struct Case {
        const char* text;
        int from, row;
        const char* shownFrom20;  // columns 20 to 26
    };
    const Case cases[] = {
        {"13", 21, 10, " 1 3   "}, {"3", 22, 11, "   3   "}, {"135", 23, 12, "    135"}, {"10", 20, 13, "10     "}};
    for (const Case& c : cases) {
        Locate(c.row, c.from);
        PrintSkippingPointColumn(c.text);
        EXPECT_EQ(PanelText(panel(), c.row, 20, 7), c.shownFrom20) << c.text << " from " << c.from;
    }
}

TEST_F(DivisionDrawingTest, LinesPastThePointsColumnMoveOrStretchByOneColumn)
{
    struct Case {
        // Columns in eighths: a line whose end passes the point column grows by 8, one column, as
        // 175 becomes 183. One that ends short of it, at 166, keeps its length.
        int col1, col2, drawn1, drawn2;
    };
    const Case cases[] = {{152, 175, 152, 183}, {160, 183, 160, 191}, {151, 166, 151, 166}};
    double row = 40;
    for (const Case& c : cases) {
        // A fresh row for each line keeps the ink of one case out of the next case's checks.
        row += 24;
        DrawDivisionLine(c.col1, row, c.col2, row);
        const int y = RowEighthToPixel(row);
        const auto ink = [&](int x) { return (panel().pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
        EXPECT_TRUE(ink(ColEighthToPixel(c.drawn1)) && ink(ColEighthToPixel(c.drawn2) - 1)) << c.col1;
        // No ink just outside either end: without this a line drawn too long would pass.
        EXPECT_FALSE(ink(ColEighthToPixel(c.drawn1) - 1) || ink(ColEighthToPixel(c.drawn2) + 1)) << c.col1;
    }
}

TEST_F(DivisionDrawingTest, DrawDivisionProblemEndsTheDivisorBesideTheSign)
{
    DrawDivisionProblem(13, 15, "8", 1, "176", 2);
    EXPECT_EQ(PanelText(panel(), 13, 15, 1), "8");
    // The point takes a column of its own, so three digits fill four columns.
    EXPECT_EQ(PanelText(panel(), 13, 17, 4), "17.6");
}

}  // namespace
