#include "panel_fixture.h"

#include "platform/fatal.h"

#include <QGroupBox>

namespace corvanta {
namespace {

using WiperBox = PanelTest;

TEST_F(WiperBox, PrepareSizesAndPlacesTheBoxUnderItsLessonRow)
{
    struct Case {
        double row, rows;
        int wbRows, height;
    };
    // Heights in rows are kept for the box; gWbRows takes them to the nearest row.
    const Case cases[] = {{19.5, 5, 5, 125}, {20, 0, 5, 125}, {18, 3.5, 4, 88}, {18, 4.5, 4, 112}};
    for (const Case& c : cases) {
        wbPrepare(c.row, 38, c.rows, kWhite, kBlack);
        const QRect r = box().geometry().translated(-panel().pos());
        EXPECT_EQ(engine().gWbRows, c.wbRows) << c.row;
        EXPECT_EQ(r.width(), 640);
        EXPECT_EQ(r.height(), c.height) << c.rows;
        EXPECT_EQ(r.left(), 16);  // centred on the 672-pixel panel
        EXPECT_EQ(r.top(), RoundHalfEven((c.row - 2) * 25 + 5));
        EXPECT_FALSE(box().isVisibleTo(&frmQM()));
    }
    // A box of 0 rows at row 20 reaches the top of lesson row 25.
    wbPrepare(20, 38, 0, kWhite, kBlack);
    EXPECT_EQ(box().geometry().bottom() + 1 - panel().y(), (25 - 2) * 25 + 5);
    EXPECT_EQ(engine().gWbCols, 38);

    wbPrepare2(18, 3, 20, 4, kWhite, kBlack);
    EXPECT_EQ(box().x() - panel().x(), 48);  // left edge of lesson column 3
    EXPECT_EQ(box().width(), 22 * 16);
}

TEST_F(WiperBox, SweepStepsAndTheirDelays)
{
    struct Case {
        double rows;
        int speed;
        double stepDelay;  // gAnimStepDelay
        int steps;
        double wait;
    };
    const Case cases[] = {{5, 50, 0.005, 137, 0.010}, {4, 50, 0.005, 112, 0.010}, {5, 100, 0.005, 137, 0.015},
                          {5, 49, 0.005, 137, 0.005}, {5, 50, 0.0, 137, 0.002}};
    for (const Case& c : cases) {
        engine().gAnimStepDelay = c.stepDelay;
        wbPrepare(19.5, 38, c.rows, kWhite, kBlack);
        wbShow();
        wbWordWrap("Some text to be wiped away.");
        bool busyDuring = false, frameDisabled = false;
        waits.clear();
        StepPacer::setSleeper([&](double s) {
            waits.push_back(s);
            now += s;
            busyDuring = engine().gAnimating == 1;
            frameDisabled = !frmQM().fraAnimSpeed->isEnabled();
        });
        wbWipe(c.speed);
        ASSERT_EQ(static_cast<int>(waits.size()), c.steps) << c.rows;
        for (double w : waits)
            ASSERT_NEAR(w, c.wait, 1e-9) << c.speed;
        EXPECT_TRUE(busyDuring);
        EXPECT_TRUE(frameDisabled);
        EXPECT_EQ(engine().gAnimating, 0);
        EXPECT_TRUE(frmQM().fraAnimSpeed->isEnabled());
        EXPECT_EQ(count(box(), kWhite, 0, 0, box().bufferWidth() - 1, box().bufferHeight() - 1),
                  box().bufferWidth() * box().bufferHeight());
        EXPECT_EQ(engine().gWbCurX, 16);
        EXPECT_EQ(engine().gWbCurY, 5);
    }
}

TEST_F(WiperBox, TheBarSweepsDownAndWipesWhatItPasses)
{
    wbPrepare(19.5, 38, 5, kWhite, kBlack);
    wbShow();
    wbWordWrap("First line\rSecond line");
    int step = 0;
    int barRowAt60 = -1;
    bool firstLineWipedAt60 = false;
    StepPacer::setSleeper([&](double) {
        if (++step == 60) {
            // After 60 steps the bar (rows 3-5) has moved to rows 63-65.
            barRowAt60 = count(box(), kBlack, 6, 63, box().bufferWidth() - 5, 65) ==
                                 3 * (box().bufferWidth() - 10)
                             ? 63
                             : -1;
            firstLineWipedAt60 = count(box(), kBlack, 0, 0, box().bufferWidth() - 1, 60) == 0;
        }
    });
    wbWipe();
    EXPECT_EQ(barRowAt60, 63);
    EXPECT_TRUE(firstLineWipedAt60);
}

TEST_F(WiperBox, LocateAndSkipLinesRoundHalvesToEven)
{
    wbPrepare(19.5, 38, 5, kWhite, kBlack);
    auto& e = engine();
    wbLocate(1.5, 1.5);
    EXPECT_EQ(e.gWbCurX, 24);
    EXPECT_EQ(e.gWbCurY, 18);
    wbLocate(2.5, 1);
    EXPECT_EQ(e.gWbCurY, 42);
    wbLocate(1, 3);
    wbSkipLines();
    EXPECT_EQ(e.gWbCurX, 16);
    EXPECT_EQ(e.gWbCurY, 30);
    e.gWbCurY = 5;
    wbSkipLines(0.5);
    EXPECT_EQ(e.gWbCurY, 18);
    e.gWbCurY = 30;
    wbSkipLines(0.5);
    EXPECT_EQ(e.gWbCurY, 42);
}

using WiperText = PanelTest;

TEST_F(WiperText, ColourCodesSwitchAndZReturnsToTheRememberedColour)
{
    wbPrepare(19.5, 38, 5, kWhite, kBlack);
    wbShow();
    wbWordWrap("\\rPower Rule\\z: x^a^");
    for (int col : {1, 5, 10})
        EXPECT_GT(wbCount(1, col, kRed), 0) << col;
    EXPECT_EQ(wbCount(1, 12, kRed), 0);
    EXPECT_GT(wbCount(1, 13, kBlack), 0);  // the x
    EXPECT_GT(wbCount(1, 14, kBlack), 0);  // the raised a
    EXPECT_EQ(engine().gWbCurY, 30);       // then the next line
    EXPECT_EQ(box().foreColor(), kBlack);

    // Upper-case letters work; a final code adds nothing.
    wbLocate(2, 1);
    wbWordWrap("\\YA Technical Comment\\z");
    EXPECT_GT(wbCount(2, 1, kYellow), 0);
    EXPECT_GT(wbCount(2, 19, kYellow), 0);

    // After the lesson font is restored, \z prints black.
    wbSetColor(kBlue);
    wbRestoreLorixFont();
    wbLocate(3, 1);
    wbWordWrap("\\rA\\zB");
    EXPECT_GT(wbCount(3, 2, kBlack), 0);
}

TEST_F(WiperText, AnUnknownColourLetterEndsTheProgram)
{
    wbPrepare(19.5, 38, 5, kWhite, kBlack);
    EXPECT_THROW(wbWordWrap("bad \\q code"), FatalEndError);
    EXPECT_THROW(wbWordWrap("bad \\\\ code"), FatalEndError);
    EXPECT_EQ(engine().gWrapSplitMode, 0);  // the next wrap starts clean
}

TEST_F(WiperText, WrapsAtBlanksAsTheLineAllows)
{
    auto& e = engine();
    wbPrepare(19.5, 38, 5, kWhite, kBlack);
    wbShow();
    // Blanks at positions 10 and 36 of a 40-character sentence.
    const Text sentence = "123456789 1234567890123456789012345 789";
    ASSERT_EQ(sentence.size(), 39u);
    const Text forty = sentence + "0";
    wbWordWraps(forty);
    EXPECT_GT(wbInk(1, 35), 0);
    EXPECT_EQ(wbInk(1, 36), 0);
    EXPECT_GT(wbInk(2, 4), 0);
    EXPECT_EQ(e.gWbCurX, 16 + 4 * 16);
    EXPECT_EQ(e.gWbCurY, 30);

    // An exact fit stays on the line; a blank just after the last column is a break.
    wbShow();
    wbWordWrap(Text(33, 'a') + " bbbb");
    EXPECT_GT(wbInk(1, 38), 0);
    EXPECT_EQ(e.gWbCurY, 30);
    wbShow();
    wbWordWrap(Text(38, 'a') + " bb");
    EXPECT_GT(wbInk(1, 38), 0);
    EXPECT_GT(wbInk(2, 2), 0);
    EXPECT_EQ(wbInk(2, 3), 0);
}

TEST_F(WiperText, LineBreaksEmptyTextAndEndingCarriageReturn)
{
    auto& e = engine();
    wbPrepare(19.5, 38, 5, kWhite, kBlack);
    wbShow();
    wbWordWrap("");
    EXPECT_EQ(e.gWbCurY, 30);
    wbShow();
    wbWordWrap("\\rab\rcd\\z");
    EXPECT_GT(wbCount(2, 1, kRed), 0);  // the rest of the segment keeps its colour
    EXPECT_EQ(e.gWbCurY, 55);
    wbShow();
    wbWordWrap("ab\r");
    EXPECT_EQ(e.gWbCurY, 55);  // an empty line is left
}

TEST_F(WiperText, AWordLongerThanTheLineAndAnEmptyExponentEnd)
{
    auto& e = engine();
    wbPrepare(19.5, 38, 5, kWhite, kBlack);
    wbShow();
    wbWordWraps(Text(50, 'w'));
    EXPECT_GT(wbInk(1, 38), 0);
    EXPECT_GT(wbInk(2, 12), 0);
    EXPECT_EQ(wbInk(2, 13), 0);
    EXPECT_EQ(e.gWbCurX, 16 + 12 * 16);

    wbShow();
    wbWordWraps("x^^y and more");
    EXPECT_EQ(e.gWbCurX, 16 + 11 * 16);  // the carets print nothing
    wbShow();
    wbWordWraps("Rule: x^a+b^");
    EXPECT_EQ(e.gWbCurX, 16 + 10 * 16);  // three exponent characters, one column each
}

TEST_F(WiperText, PlainPrintCutsAtTheLastColumnAndExponentsStayOnTheRow)
{
    auto& e = engine();
    wbPrepare(19.5, 38, 5, kWhite, kBlack);
    wbShow();
    wbvoPrint(Text(45, 'm'));
    EXPECT_GT(wbInk(1, 38), 0);
    EXPECT_GT(wbInk(2, 7), 0);
    EXPECT_EQ(wbInk(2, 8), 0);
    EXPECT_EQ(e.gWbCurY, 55);

    e.gNoNewLine = 1;
    wbLocate(4, 1);
    wbvoPrint();  // without text: a new line whatever the flag
    EXPECT_EQ(e.gWbCurY, 5 + 4 * 25);
    e.gNoNewLine = 0;

    wbLocate(1, 5);
    wbvoPrintExponent1("ab", 12);
    EXPECT_EQ(e.gWbCurX, 16 + 6 * 16);
    EXPECT_EQ(e.gWbCurY, 5);
    EXPECT_THROW(wbvoPrintExponent1("a", 9), FatalEndError);
}

TEST_F(WiperText, TextOutPaintsTheBandAndDrawsSpecialCharacters)
{
    wbPrepare(19.5, 38, 5, kCyan, kBlack);
    wbShow();
    auto& e = engine();
    wbLocate(1, 1);
    wbvoTextOut(Text("2") + char(141) + "3");
    // The band is painted in the back colour, the times sign in the middle cell.
    EXPECT_GT(wbCount(1, 2, kBlack), 0);
    EXPECT_EQ(count(box(), kCyan, 16, 9, 63, 33) + count(box(), kBlack, 16, 9, 63, 33), 48 * 25);
    EXPECT_EQ(e.gWbCurX, 16);  // the output does not move the position

    wbShow();
    wbvoTextOut(Text(1, char(253)) + char(255));
    EXPECT_EQ(count(box(), kBlack, 20, 17, 27, 24), 64);  // the square (4,12)-(11,19)
    EXPECT_EQ(wbInk(1, 2, kCyan), 0);

    // A Symbol-font character restores black for the rest of a red comment.
    wbShow();
    wbWordWraps("\\rab " + Text(1, char(136)) + " cd");
    EXPECT_GT(wbCount(1, 1, kRed), 0);
    EXPECT_GT(wbCount(1, 4, kRed), 0);
    EXPECT_EQ(wbCount(1, 6, kRed), 0);
    EXPECT_GT(wbCount(1, 6, kBlack), 0);
    EXPECT_EQ(e.gWbForeColor, kBlack);

    // With the don't-erase flag the band is not painted.
    wbShow();
    box().fillRect(0, 0, box().bufferWidth() - 1, box().bufferHeight() - 1, kGreen);
    e.gWbDontEraseBackground = 1;
    wbvoTextOut("x");
    EXPECT_EQ(count(box(), kCyan, 16, 9, 31, 33), 0);
}

}  // namespace
}  // namespace corvanta
