// Answer boxes on the lesson window: layouts, letters, text output and the
// choices of one question, read from the boxes' back buffers.
#include "lesson_flow/answer_box_text.h"
#include "lesson_flow/answer_boxes.h"
#include "lesson_flow/lesson_modes.h"
#include "lesson_flow/multiple_choice.h"
#include "lesson_flow/navigation.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_flow/header.h"
#include "lesson_window/surface_font.h"
#include "platform/fatal.h"
#include "../support/test_support.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace corvanta;

namespace {

// Gives each test a reset engine and a lesson window, which TearDown unloads again. The helpers
// read the answer boxes by their one-based number.
class AnswerBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetForTest();
        // Called for its effect alone, after the reset, so that the window exists before a test
        // touches its boxes.
        frmQM();
    }
    void TearDown() override { unloadFrmQM(); }

    static Surface& box(int i) { return *frmQM().picAnswer[i]; }
    static QPoint panel() { return frmQM().pnlLesson->pos(); }
    // Both corners belong to the searched area. Anything that differs from the box's own
    // background counts as ink, whatever its colour.
    static bool inked(const Surface& s, int x1, int y1, int x2, int y2)
    {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (s.pixel(x, y) != s.backColor())
                    return true;
        return false;
    }
};

}  // namespace

TEST_F(AnswerBoxesTest, TwoColumnLayoutPlacesAndSizesTheBoxes)
{
    // Layout 2 starts at row 14 with columns 1 and 21; boxes are 16 characters wide and 50 pixels
    // high, with 27 between them. The font and offset are left out, and the checks below pin their
    // defaults.
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    auto& e = engine();
    EXPECT_EQ(e.gAnswerFontName, "Courier New");
    EXPECT_EQ(e.gAnswerFontSize, 20);
    EXPECT_EQ(e.gAnswerBoxOffset, 0);
    e.gChoiceCount = 5;
    picAnswerLayout();
    const QPoint p = panel();
    // Box positions include the panel's own position. Row 14 starts at 5 + 12 * 25 = 305, and
    // column 21 lies 20 * 16 = 320 right of column 1.
    const int col1 = p.x() + 16, col21 = p.x() + 16 + 320, row14 = p.y() + 305;
    // Slot 0 is unused because boxes count from 1. Boxes fill row by row, each row 50 + 27 = 77
    // pixels below the last, which leaves the fifth alone at the left.
    const QPoint expected[6] = {{}, {col1, row14}, {col21, row14}, {col1, row14 + 77}, {col21, row14 + 77},
                                {col1, row14 + 154}};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(box(i).pos(), expected[i]) << "box " << i;
        EXPECT_EQ(box(i).size(), QSize(256, 50));
        EXPECT_TRUE(box(i).isVisibleTo(frmQM().form));
        EXPECT_EQ(fontSpecOf(box(i)).name, "Courier New");
    }
}

TEST_F(AnswerBoxesTest, OtherLayoutsAndFontNames)
{
    auto& e = engine();
    e.gChoiceCount = 5;
    picAnswerSetParameters(3, 10, 2, 22, 0, 17, 40, 10, "tnr", 18, 0);
    EXPECT_EQ(e.gAnswerFontName, "Times New Roman");
    picAnswerLayout();
    // 16 + 11.5 * 16 = 200.
    EXPECT_EQ(box(5).x(), panel().x() + 200);  // column 12.5
    EXPECT_EQ(fontSpecOf(box(3)).name, "Times New Roman");

    // Layout 1 stacks the boxes in one column: row 6 starts at y 105, and each box comes 40 + 10 =
    // 50 pixels after the one before.
    picAnswerSetParameters(1, 6, 3, 0, 0, 10, 40, 10);
    picAnswerLayout();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(box(i).x(), panel().x() + 48);
        EXPECT_EQ(box(i).y(), panel().y() + 105 + (i - 1) * 50);
    }
    // Layout 4 uses three columns, so box 4 starts the second row under box 1 and box 5 stands
    // under box 2.
    picAnswerSetParameters(4, 6, 1, 14, 27, 12, 40, 10);
    picAnswerLayout();
    EXPECT_EQ(box(3).x(), panel().x() + 16 + 26 * 16);
    EXPECT_EQ(box(4).y(), box(1).y() + 50);
    EXPECT_EQ(box(5).x(), box(2).x());

    // A count of zero means that nobody has set it. The layout ends the program rather than place
    // no boxes, so gChoiceCount must be filled in first.
    e.gChoiceCount = 0;
    try {
        picAnswerLayout();
        FAIL();
    } catch (const FatalEndError& err) {
        EXPECT_EQ(err.message, "gChoiceCount% hasn't been set!");
    }
    try {
        RowOrColumnInTwips("X", 1);
        FAIL();
    } catch (const FatalEndError& err) {
        EXPECT_EQ(err.message, "Function RowOrColumnInTwips: Improper parameter");
    }
}

TEST_F(AnswerBoxesTest, FourChoicesLeaveBoxEHiddenAndLettersAtTheLeft)
{
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    engine().gChoiceCount = 4;
    picAnswerLayout();
    EXPECT_FALSE(box(5).isVisibleTo(frmQM().form));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(box(i).pixel(21, 10), kBlack) << "the letter's disc, centred vertically";
        // The letter takes 34 pixels of the 50-pixel height, leaving (50 - 34) / 2 = 8 clear rows
        // above it.
        EXPECT_TRUE(inked(box(i), 5, 8, 38, 41));
        EXPECT_FALSE(inked(box(i), 100, 0, 134, 34)) << "nothing where the letter was designed";
        EXPECT_FALSE(inked(box(i), 0, 0, 255, 7));
    }
}

TEST_F(AnswerBoxesTest, TextOutputAdvancesOneCellPerCharacter)
{
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    engine().gChoiceCount = 4;
    picAnswerLayout();
    auto& e = engine();
    picAnswerLocate(1, 12, 55);
    // The escape stops at y, which is no hex digit, so the string holds four characters and moves
    // the position by 4 * 16 = 64.
    picAnswervoPrint(1, "x\x8Dyz");
    EXPECT_EQ(e.gAnswerBoxX[1], 55 + 64);
    EXPECT_EQ(e.gAnswerBoxY[1], 12);
    EXPECT_TRUE(inked(box(1), 55 + 16 + 3, 12 + 11, 55 + 16 + 12, 12 + 19)) << "the times sign in the second cell";

    // Printing nothing must leave the position alone, or the next text would not join up.
    picAnswervoPrint(1, "");
    EXPECT_EQ(e.gAnswerBoxX[1], 55 + 64);
    picAnswervoPrint(1, "ab");  // same row, right after
    EXPECT_EQ(e.gAnswerBoxX[1], 55 + 96);

    // A proportional font at another size still advances 16 pixels per character, so four
    // characters again make 64.
    picAnswerSetFont(2, "TNR", true, 18);
    picAnswerLocate(2, 12, 55);
    picAnswervoPrint(2, "abcd");
    EXPECT_EQ(e.gAnswerBoxX[2], 55 + 64);

    picAnswerLocate(3, 12, 55);
    // The carets take no room: x and its exponent fill two cells, 32 pixels. Afterwards the row
    // and the font size are back at their values from before the exponent.
    picAnswervoPrintExponentExpression(3, "x^2^", 14);
    EXPECT_EQ(e.gAnswerBoxX[3], 55 + 32);
    EXPECT_EQ(e.gAnswerBoxY[3], 12);
    EXPECT_EQ(fontSpecOf(box(3)).size, 20);

    picAnswerSetFont(4, "Arial", true, 12);
    picAnswerLocate(4, 12, 55);
    // Printing this code leaves the box in the lesson font at size 20, not in the Arial 12 set
    // just before.
    picAnswervoPrint(4, "\xF9r");
    EXPECT_EQ(fontSpecOf(box(4)).name, "Courier New");
    EXPECT_EQ(fontSpecOf(box(4)).size, 20);

    try {
        // Carets come in pairs around an exponent, so a single one ends the program.
        picAnswervoPrintExponentExpression(1, "x^2", 14);
        FAIL();
    } catch (const FatalEndError& err) {
        EXPECT_EQ(err.message, "An incorrect number of ^ characters appears in the string \r\n"
                               "supplied to SUB voPrintExponentExpression");
    }
    // An exponent size of 9 is refused, whereas 14 was accepted above.
    EXPECT_THROW(picAnswervoPrintExponent1(1, "2", 9), FatalEndError);
}

TEST_F(AnswerBoxesTest, OffsetMovesTheFirstLineOnce)
{
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27, "", 0, 10);
    ChoiceTexts c;
    c[1] = "x^2^";
    c[2] = "b";
    c[3] = "c";
    c[4] = "d";
    c[5] = "e";
    ChoiceOrder order;
    picAnswerShowChoices(-1, c, order);
    auto& e = engine();
    // 12 + 10 = 22. The exponent in box 1 is printed in several pieces, so an offset added per
    // piece would push it to 32 or beyond.
    EXPECT_EQ(e.gAnswerBoxY[1], 22);
    EXPECT_EQ(e.gAnswerBoxY[2], 22);
    EXPECT_EQ(e.gAnswerBoxOffset, 10) << "four boxes: the offset is kept";
}

TEST_F(AnswerBoxesTest, ChoicesOfAProblemWithNoneOfTheAbove)
{
    auto& e = engine();
    e.gLessonMode = 2;
    e.gLessonTitle = "Demonstration Lesson";
    // Mode and title are set before the window is shown and the heading printed, since both steps
    // draw from that state.
    frmQM().show();
    Header(e.gLessonTitle);
    PrintProblemHeading();
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    ChoiceTexts c;
    c[1] = "$40.00";
    c[2] = "$37.25";
    c[3] = "$44.10";
    c[4] = "$31.95";
    c[5] = "$48.60";
    ChoiceOrder order;
    // Seeding just before the choices are shown makes the shuffle repeatable.
    UseProblemSeed(7);
    picAnswerShowChoices(2, c, order);
    // Kind 2 may shuffle the first four choices, but the fifth stays in box E.
    EXPECT_EQ(order[5], 5);
    EXPECT_EQ(fontSpecOf(box(5)).name, "Courier New") << "box E back to the lesson font";
    EXPECT_EQ(e.gChoiceCount, 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(inked(box(i), 55, 12, 150, 40)) << "box " << i << " shows its text";
    // The picture is saved for looking at; no check depends on it.
    frmQM().grab().save(testOutputDir() + QStringLiteral("/answer_boxes_problem.png"));

    // Clearing the flag stands for a lesson that skipped picAnswerSetParameters, which has to come
    // before the choices are shown.
    e.gAnswerParamsSet = 0;
    try {
        picAnswerShowChoices(1, c, order);
        FAIL();
    } catch (const FatalEndError& err) {
        EXPECT_EQ(err.message, "SUB picAnswerSetParameters was not called");
    }
}

TEST_F(AnswerBoxesTest, NavigationSetupPlacesScreenBoxesAndButtons)
{
    auto& e = engine();
    LessonWindow& w = frmQM();
    e.gLessonMode = 9;
    e.gScreenCount = 2;
    e.gScreenNum = 2;
    NavigationSetup();
    // With two screens the boxes start 40 pixels apart, at 27 and 67, and box 1 is one pixel
    // larger than box 2, the current screen.
    EXPECT_EQ(w.picScreenNum[1]->size(), QSize(27, 27));
    EXPECT_EQ(w.picScreenNum[1]->x(), 27);
    EXPECT_EQ(w.picScreenNum[1]->pixel(1, 1), kRed);
    EXPECT_EQ(w.picScreenNum[1]->pixel(13, 0), kWhite);
    EXPECT_EQ(w.picScreenNum[2]->size(), QSize(26, 26));
    EXPECT_EQ(w.picScreenNum[2]->x(), 67);
    EXPECT_EQ(w.picScreenNum[2]->pixel(1, 1), kRed);
    EXPECT_FALSE(w.picScreenNum[3]->isVisibleTo(w.picScreenBox));
    EXPECT_EQ(w.cmdNavigate[2]->x(), twips(6480));

    // The more screens there are, the further left the row starts and the closer the boxes stand.
    // With nine, box 3 is at 13 + 2 * 30 = 73.
    for (auto [count, first, step] : {std::tuple{7, 27, 35}, {8, 20, 32}, {9, 13, 30}}) {
        e.gScreenCount = count;
        NavigationSetup();
        EXPECT_EQ(w.picScreenNum[1]->x(), first);
        EXPECT_EQ(w.picScreenNum[3]->x(), first + 2 * step);
    }

    // Without the row of screen boxes, button 2 also moves to another place.
    e.gLessonMode = 8;
    NavigationSetup();
    EXPECT_FALSE(w.picScreenBox->isVisibleTo(w.form));
    EXPECT_EQ(w.cmdNavigate[2]->x(), twips(5805));
    for (int i : {2, 7, 10})
        EXPECT_TRUE(w.cmdNavigate[static_cast<std::size_t>(i)]->isVisibleTo(w.form)) << i;

    const struct {
        int mode;
        const char* caption;
    } headings[] = {{1, "Try the following problem"}, {7, "Lesson Test Problem 4"},
                    {12, "Explanation: Unit Test Problem 11"}, {13, "Diagnostic Test Problem 3"}};
    // Three different numbers show which counter feeds which caption: the two reviews read
    // ReviewProblem, the diagnostic test reads Problem.
    e.gLessonTest.ReviewProblem = 4;
    e.gUnitTest.ReviewProblem = 11;
    e.gDiagnostic.Problem = 3;
    for (const auto& h : headings) {
        e.gLessonMode = h.mode;
        EXPECT_EQ(ProblemHeadingCaption(), h.caption);
    }
    // Mode 9 has no problem heading, so asking for one ends the program.
    e.gLessonMode = 9;
    EXPECT_THROW(ProblemHeadingCaption(), FatalEndError);
}

TEST_F(AnswerBoxesTest, LessonFontCodesDrawTheirOwnShapesInTheBoxes)
{
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    engine().gChoiceCount = 4;
    picAnswerLayout();
    picAnswerLocate(1, 12, 55);
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    picAnswervoPrint(1, "a\xFB""b");  // 251: the lesson font's underline, not a u with a circumflex
    // Collects the ink of the second cell alone, x 71 to 86. Uniting with a null rectangle yields
    // the other one, so no starting value is needed.
    QRect ink;
    const Surface& s = box(1);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 55 + 16; x <= 55 + 31; ++x)
            if (s.pixel(x, y) != s.backColor())
                ink |= QRect(x, y, 1, 1);
    // A blank cell would have height 0 and pass the height check below, so it is ruled out first.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.height(), 4) << "a flat stroke";
    EXPECT_GE(ink.width(), 10);
}
