// The given number of "Percents and Decimal Numbers" as a question shows it:
// spaced digits on the text grid, or one Arial heading during a diagnostic
// test problem.
#include "../../support/panel_reader.h"

#include "lesson_window/frmQM.h"
#include "lesson_flow/header.h"
#include "lessons/unit2/Percents_and_Decimal_Numbers_lesson.h"
#include "../../support/test_support.h"

#include <gtest/gtest.h>

using namespace corvanta;
using namespace corvanta::unit2;
using namespace corvanta::lessons::reader;

namespace {

class ShownNumber : public PercentsDecimalsLesson {
public:
    void Show(int kind, int digitValue, int places, const char* spaced)
    {
        problem_.ConversionKind = kind;
        problem_.DigitValue = digitValue;
        problem_.DecimalPlaces = places;
        problem_.SpacedNumber = spaced;
        PrintProblem();
    }
};

class PercentsDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetForTest();
        engine().gMaxCol = 40;  // the right margin the menu's start-up sets
        frmQM().show();
        Header(kPercentsDecimalsTitle);
    }
    void TearDown() override { unloadFrmQM(); }
    static const QImage& panel() { return frmQM().pnlLesson->image(); }
    static bool InkIn(double row, double fromCol, double toCol)
    {
        const QImage& img = panel();
        const QPoint a = PanelCell(row, fromCol), b = PanelCell(row + 1, toCol + 1);
        for (int y = a.y() + 5; y < b.y(); ++y)
            for (int x = a.x(); x < b.x(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                    return true;
        return false;
    }
};

TEST_F(PercentsDisplayTest, DigitsStandInEveryOtherColumnWithThePointInTheirGap)
{
    ShownNumber lesson;
    lesson.Show(1, 3456, 4, ".3 4 5 6 ");
    EXPECT_EQ(PanelText(panel(), 5, 1, 40), "Write the following decimal number as a ");
    EXPECT_EQ(PanelText(panel(), 8, 10, 10), ".3 4 5 6  ");

    Header(kPercentsDecimalsTitle);
    lesson.Show(2, 456, 0, "   4 5 6 ");
    EXPECT_EQ(PanelText(panel(), 5, 1, 40), "Write the following percent as a decimal");
    EXPECT_EQ(PanelText(panel(), 8, 10, 10), "   4 5 6 %");
}

TEST_F(PercentsDisplayTest, ADiagnosticProblemShowsTheNumberAsOneHeading)
{
    engine().gDiagnostic.Active = 1;
    ShownNumber lesson;
    lesson.Show(2, 456, 1, "   4 5.6 ");
    // From column 14 on, in its own font: nothing where the grid's digits
    // would stand before it, and not the grid's digits.
    EXPECT_FALSE(InkIn(8, 1, 13));
    EXPECT_TRUE(InkIn(8, 14, 24));
    EXPECT_NE(PanelText(panel(), 8, 13, 7), "4 5.6 %");
    savePicture(*frmQM().pnlLesson, QStringLiteral("percents_diagnostic"));
    engine().gDiagnostic.Active = 0;
}

}  // namespace
