// The time card drawn on its canvas: ruling, texts and the TOTAL cells.
#include "lesson_window/frmQM.h"
#include "lesson_flow/header.h"
#include "lessons/unit3/time_card_form.h"
#include "platform/random.h"
#include "../../support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace corvanta;
using namespace corvanta::unit3;

namespace {

class TimeCardFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetForTest();
        engine().gMaxCol = 40;
        frmQM().show();
        Header("Weekly Time Card - Part 1");
        Random rng;
        rng.seed(1234);
        card = MakeTimeCard(rng, false);
    }
    void TearDown() override { unloadFrmQM(); }
    static Surface& canvas() { return *frmQM().picGraph2D[1]; }
    // The pixel of the card's scale point.
    static Colour at(double x, double y)
    {
        return canvas().pixel(static_cast<int>(std::lround(canvas().toPixelX(x))), static_cast<int>(std::lround(canvas().toPixelY(y))));
    }
    TimeCard card;
};

TEST_F(TimeCardFormTest, TheCardLiesBelowTheProblemTextOnLightYellowWithItsRuling)
{
    DrawTimeCard(card, 8, 8);
    Surface& s = canvas();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.bufferWidth(), 368);
    EXPECT_EQ(s.bufferHeight(), 200);
    // Left edge at column 1, top edge at the top of row 8.
    const QRect panel = frmQM().pnlLesson->geometry();
    EXPECT_EQ(s.geometry().left() - panel.left(), 16);
    EXPECT_EQ(s.geometry().top() - panel.top(), 5 + 6 * 25);
    // Light yellow, or black text smoothed onto it: no channel above the yellow's.
    const QRgb heading = toRgb(at(2.5, 0.5)), yellow = toRgb(0xC0FFFF);
    EXPECT_TRUE(qRed(heading) <= qRed(yellow) && qGreen(heading) <= qGreen(yellow) && qBlue(heading) <= qBlue(yellow));
    EXPECT_EQ(at(33, 3.5), 0xC0FFFF);  // an empty TOTAL cell
    // The rulings: every line of the form, the TOTAL column's down to the edge.
    for (int y = 1; y <= 7; ++y)
        EXPECT_EQ(at(33.5, y), kBlack) << y;
    for (int x : {5, 10, 15, 20, 25, 30})
        EXPECT_EQ(at(x, 4.5), kBlack) << x;
    EXPECT_EQ(at(30, 7.8), kBlack);
    EXPECT_NE(at(25, 7.8), kBlack);
    s.savePng(testOutputDir() + QStringLiteral("/time_card.png"));
}

TEST_F(TimeCardFormTest, TotalsAreHighlightedInTheirCells)
{
    DrawTimeCard(card, 9.25, 7.5);
    EXPECT_EQ(canvas().bufferHeight(), 188);
    for (int day = 1; day <= 5; ++day)
        WriteCardTotal(day, WorkDay(card, day).total);
    WriteCardTotal(kCardWeekLine, WorkWeek(card).total);
    for (int line = 1; line <= 5; ++line)
        EXPECT_EQ(at(36.5, line + 1.5), 0xFFFF00) << line;
    EXPECT_EQ(at(36.5, 7.9), 0xFFFF00);
    EXPECT_EQ(at(30, 3.5), kBlack);  // the ruling stays
    canvas().savePng(testOutputDir() + QStringLiteral("/time_card_totals.png"));
    frmQM().grab().save(testOutputDir() + QStringLiteral("/time_card_window.png"));
}

}  // namespace
