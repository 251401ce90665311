// The withholding and exemptions tables on form canvas 1: where the canvas
// lies, its colours, its ruling and the explanation's mark. Each is saved as
// a PNG to look at.
#include "lesson_window/frmQM.h"
#include "lesson_flow/header.h"
#include "lessons/unit5/tax_table_drawing.h"
#include "platform/random.h"
#include "../../support/test_support.h"

#include <QDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace corvanta;
using namespace corvanta::unit5;

namespace {

class TaxTableDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetForTest();
        engine().gMaxCol = 40;
        frmQM().show();
        Header("Federal Income Tax");
    }
    void TearDown() override { unloadFrmQM(); }
    static Surface& canvas() { return *frmQM().picGraph2D[1]; }
    static int X(double x) { return static_cast<int>(std::lround(canvas().toPixelX(x))); }
    static int Y(double y) { return static_cast<int>(std::lround(canvas().toPixelY(y))); }
    // Pixels of the colour along a run of the canvas.
    static int CountAlongRow(int y, int x1, int x2, Colour c)
    {
        int n = 0;
        for (int x = x1; x <= x2; ++x)
            n += canvas().pixel(x, y) == c ? 1 : 0;
        return n;
    }
    static int CountInBox(int x1, int y1, int x2, int y2, Colour c)
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            n += CountAlongRow(y, x1, x2, c);
        return n;
    }
    static void Save(const char* name)
    {
        canvas().savePng(QDir(testOutputDir()).filePath(QString::fromLatin1(name)));
    }
};

TEST_F(TaxTableDrawingTest, TheWithholdingTableLiesTwoRowsAboveItsRowRuledAsTheFormIs)
{
    Random rng;
    WithholdingTable t;
    t.FirstWageFrom = 280;
    t.WageStep = 10;
    t.TableTitle = kSingleTableTitle;
    SetWithholdingStart(t);
    rng.seed(3);
    GenerateWithholdingTable(rng, t);
    DrawWithholdingTable(t, 8);
    Save("withholding_table.png");

    const QRect panel = frmQM().pnlLesson->geometry();
    EXPECT_TRUE(canvas().isVisible());
    // From row 6 and after half a column: 39 columns by 11 rows.
    EXPECT_EQ(canvas().geometry(), QRect(panel.x() + 24, panel.y() + 4 * 25 + engine().gTopMargin, 39 * 16, 11 * 25));
    EXPECT_EQ(canvas().pixel(X(38), Y(13.5)), kTaxTableBack);
    // The three rulings across, and the column rulings down from the headings.
    for (double y : {2.0, 4.0, 7.0})
        EXPECT_GT(CountAlongRow(Y(y), X(0), X(39.9), kBlack), X(39.9) - X(0) - 2) << y;
    for (double x : {6.0, 15.0, 20.0, 25.0, 30.0, 35.0}) {
        int down = 0;
        for (int y = Y(4.2); y <= Y(13.8); ++y)
            down += canvas().pixel(X(x), y) == kBlack ? 1 : 0;
        EXPECT_GT(down, Y(13.8) - Y(4.2) - 2) << x;
    }
    // The wages column's line stops at the title's ruling; the allowances' at the headings'.
    EXPECT_EQ(canvas().pixel(X(15), Y(2.2)), kBlack);
    EXPECT_NE(canvas().pixel(X(20), Y(2.2)), kBlack);
    // Ink in every amount cell of the five rows, none in row 6's place.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_GT(CountInBox(X(17 + 5 * j), Y(7.5 + i), X(19.8 + 5 * j), Y(8.4 + i), kBlack), 10) << i << "," << j;
    EXPECT_EQ(CountInBox(X(16), Y(12.6), X(39), Y(13.8), kBlack) - CountInBox(X(19.9), Y(12.6), X(20.1), Y(13.8), kBlack) -
                  CountInBox(X(24.9), Y(12.6), X(25.1), Y(13.8), kBlack) -
                  CountInBox(X(29.9), Y(12.6), X(30.1), Y(13.8), kBlack) -
                  CountInBox(X(34.9), Y(12.6), X(35.1), Y(13.8), kBlack),
              0);

    // The explanation's mark, red, just left of the amount; the text colour is black again.
    MarkWithholdingCell(5.0 * 2 + 15.5, 1 + 7.5);
    Save("withholding_table_marked.png");
    EXPECT_GT(CountInBox(X(25.6), Y(8.5), X(26.9), Y(9.4), kRed), 4);
    EXPECT_EQ(CountInBox(X(25.6), Y(7.5), X(26.9), Y(8.4), kRed), 0);
    EXPECT_EQ(CountInBox(X(27), Y(8.5), X(29.9), Y(9.4), kRed), 0);
    EXPECT_EQ(canvas().foreColor(), kBlack);
}

TEST_F(TaxTableDrawingTest, TheExemptionsTableLiesTwoRowsAboveItsRowFromColumnEight)
{
    DrawExemptionsTable(kSampleExemptions, 16);
    Save("exemptions_table.png");
    const QRect panel = frmQM().pnlLesson->geometry();
    EXPECT_TRUE(canvas().isVisible());
    EXPECT_EQ(canvas().geometry(), QRect(panel.x() + 9 * 16, panel.y() + 12 * 25 + engine().gTopMargin, 25 * 16, 4 * 25));
    EXPECT_EQ(canvas().pixel(X(24), Y(4.8)), kTaxTableBack);
    // The ruling under the title from x 3 to 22, and nothing beyond it.
    EXPECT_GT(CountAlongRow(Y(1.5), X(3), X(21.9), kBlack), X(21.9) - X(3) - 2);
    EXPECT_EQ(CountAlongRow(Y(1.5), X(22.3), X(24.9), kBlack), 0);
    for (double y : {2.0, 3.0, 4.0})
        EXPECT_GT(CountInBox(X(3), Y(y), X(12), Y(y + 0.9), kBlack), 20) << y;
    HideTaxTable();
    EXPECT_FALSE(canvas().isVisible());
}

}  // namespace
