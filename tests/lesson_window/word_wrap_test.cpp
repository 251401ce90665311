/*
 * Prints marked-up text through the word wrap and the exponent routines and reads the result from
 * the panel. Several tests blacken the panel first: printed characters lay a band behind them, so
 * a pixel that is no longer black shows where text was placed, and one still black shows where it
 * was not. The engine's print position tells how many lines were used. Markup errors must end in a
 * fatal error rather than a misprint.
 */
#include "lesson_fixture.h"
#include "lesson_flow/header.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/surface_font.h"
#include "lesson_window/word_wrap.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/fonts.h"

#include <QDir>

using namespace corvanta;

namespace {
Text ch(int code) { return Text(1, static_cast<char>(code)); }
}  // namespace

using WordWrapTest = LessonPanelTest;

TEST_F(WordWrapTest, ExponentsAreRaisedAsTheSizeSays)
{
    // The band of each raised character shows where it was placed: it starts
    // 4 below the character's top, or higher where the size's glyphs reach.
    const auto bandTop = [](double size) {
        // Asks the font code for the band's top instead of fixing a number, as glyph heights vary
        // with the font in use.
        return textBand(mappedFont(QStringLiteral("Courier New"), size, true), 4, 25).top;
    };
    panel->fillRect(0, 0, 671, 588, kBlack);
    Locate(2, 1);
    voPrints("x");
    voPrintExponent1("2", 14);
    EXPECT_EQ(engine().gCurX, 48);
    EXPECT_EQ(engine().gCurY, 5);
    EXPECT_NE(panel->pixel(32, 5 + bandTop(14)), kBlack);  // size 14: no shift
    EXPECT_EQ(panel->pixel(32, 4 + bandTop(14)), kBlack);
    // The raised character was drawn at 14, and the font is back at 20 afterwards.
    EXPECT_DOUBLE_EQ(fontSpecOf(*panel).size, 20);

    Locate(5, 1);  // y 80
    voPrintExponent1("23", 12);
    EXPECT_NE(panel->pixel(16, 72 + bandTop(12)), kBlack);  // 8 pixels up (72.5 -> 72)
    EXPECT_EQ(panel->pixel(16, 71 + bandTop(12)), kBlack);
    EXPECT_NE(panel->pixel(32, 72 + bandTop(12)), kBlack);
    EXPECT_EQ(engine().gCurX, 48);
    // The lift is for drawing only: the print position stays on the line at 80.
    EXPECT_EQ(engine().gCurY, 80);

    Locate(8, 1);  // y 155: a subscript at 14 is 17 or 18 down and 2 right
    voPrintSubscript1("1", 14);
    EXPECT_NE(panel->pixel(18, 172 + bandTop(14)), kBlack);
    EXPECT_EQ(panel->pixel(17, 172 + bandTop(14)), kBlack);
    EXPECT_EQ(panel->pixel(18, 171 + bandTop(14)), kBlack);

    const Text before = "unchanged";
    SetFontSize(12);
    voPrintExponent1("", 14);
    // An empty exponent returns without touching the font, so the 12 set before survives; a
    // printed one would have left 20.
    EXPECT_DOUBLE_EQ(fontSpecOf(*panel).size, 12);
    EXPECT_THROW(voPrintExponent1("2", 16), FatalEndError);
}

TEST_F(WordWrapTest, BreaksWhereTheExamplesBreak)
{
    panel->fillRect(0, 0, 671, 588, kBlack);
    Locate(2, 30);
    WordWrap("The quick brown fox");
    EXPECT_EQ(engine().gCurX, 16);
    EXPECT_EQ(engine().gCurY, 55);
    EXPECT_NE(panel->pixel(cell(38, 2).x(), 15), kBlack);  // "k" in column 38
    // "The quick" ends in column 38. The blank where the line breaks is not printed, so column 39
    // has no band.
    EXPECT_EQ(panel->pixel(cell(39, 2).x(), 15), kBlack);
    EXPECT_NE(panel->pixel(cell(9, 3).x(), 40), kBlack);  // "brown fox"
    EXPECT_EQ(panel->pixel(cell(10, 3).x(), 40), kBlack);

    Locate(6, 37);
    WordWraps("word ");
    // "word" fills columns 37 to 40 and its trailing blank is dropped, leaving the position at
    // column 41, past the margin.
    EXPECT_EQ(engine().gCurX, 16 + 40 * 16);
    WordWrap(" next");  // the next wrapped text starts on the next line
    EXPECT_EQ(engine().gCurY, (8 - 2) * 25 + 5);
    EXPECT_NE(panel->pixel(cell(4, 7).right(), (7 - 2) * 25 + 5 + 10), kBlack);
    // The leading blank of " next" is dropped at the start of the line: the word covers columns 1
    // to 4 and column 5 is untouched.
    EXPECT_EQ(panel->pixel(cell(5, 7).x(), (7 - 2) * 25 + 15), kBlack);
}

TEST_F(WordWrapTest, ColourCodesAndLookAheadKeepAWordWithItsPeriod)
{
    Locate(2, 37);
    WordWrap("\\rcost\\z.");
    // "cost" alone would fit in columns 37 to 40, but the period is a separate colour piece that
    // would be cut off from it. The wrap looks ahead to that piece and takes both to row 3.
    EXPECT_EQ(count(QRect(cell(37, 2).x(), 5, 64, 25), kRed), 0);
    EXPECT_GT(count(cell(1, 3), kRed), 10);
    EXPECT_GT(count(cell(4, 3), kRed), 10);
    EXPECT_GT(count(cell(5, 3), kWhite), 2);
    EXPECT_EQ(panel->foreColor(), engine().gForeColor);
}

TEST_F(WordWrapTest, AWordLongerThanTheLineIsBrokenAtTheMargin)
{
    Locate(2, 1);
    WordWrap38(Text(50, 'w') + " end");
    // 38 columns, then 12 and " end" on the second line.
    EXPECT_GT(ink(cell(38, 2)), 0);
    EXPECT_EQ(ink(cell(39, 2)), 0);
    EXPECT_GT(ink(cell(16, 3)), 0);
    EXPECT_EQ(engine().gCurY, 55);
    Locate(5, 1);
    WordWrap("x^^y");  // an empty exponent prints nothing
    // One line from row 5 to row 6: 4 * 25 + 5 = 105.
    EXPECT_EQ(engine().gCurY, 105);
}

TEST_F(WordWrapTest, EmptyRunBetweenMarkersAndBadMarkersEndTheProgram)
{
    Locate(2, 1);
    EXPECT_THROW(voPrintExponentExpression("^2^^3^", 14), FatalEndError);
    try {
        voPrintExponentExpression("x^2", 14);
        FAIL();
    } catch (const FatalEndError& e) {
        EXPECT_TRUE(e.message.startsWith("An incorrect number of ^ or Chr$(250) characters appears in the string"));
    }
    // A fatal error is meant to end the program, so the state is reset and the defaults applied
    // again before the next case.
    resetForTest();
    engine().applyStartupDefaults("");
    try {
        WordWrapNarrow("abc", 9);
        FAIL();
    } catch (const FatalEndError& e) {
        EXPECT_EQ(e.message, "The value of wid is too small");
    }
}

TEST_F(WordWrapTest, IndentNarrowKeepsLinesBetweenItsColumns)
{
    panel->fillRect(0, 0, 671, 588, kBlack);
    Locate(2, 6);
    WordWrapIndentNarrow("one two three four five six seven eight nine ten eleven twelve", 6, 34);
    EXPECT_EQ(engine().gCurX, 16);
    // WordWrap variants end on a new line, so this is the row below the last printed one, and the
    // loop stops before it.
    const int lastRow = (engine().gCurY - 5) / 25 + 2;
    EXPECT_GT(lastRow, 3);
    for (int row = 2; row < lastRow; ++row) {
        // Columns 1 to 5 are 80 pixels wide; the 24 pixels checked lie within the height of a
        // row's band, so a single stray blank there would be noticed.
        EXPECT_EQ(count(QRect(16, (row - 2) * 25 + 9, 80, 24), kBlack), 80 * 24) << row;
        // Columns 35 to 40, right of the last allowed column 34.
        EXPECT_EQ(count(QRect(cell(35, row).x(), (row - 2) * 25 + 9, 16 * 6, 24), kBlack), 16 * 6 * 24) << row;
    }
    Locate(20, 1);
    WordWrap("a\r  b\r");  // blanks after a line break are printed; a final one gives an empty line
    // "a" is in row 20, "  b" in row 21, the empty line in row 22, and the position ends on row
    // 23.
    EXPECT_EQ(engine().gCurY, (23 - 2) * 25 + 5);
}

TEST_F(WordWrapTest, ScreenshotOfAMarkedUpParagraph)
{
    w->show();
    Header("Marked-up text");
    WordWrap38("Our \\ygross pay\\z is the \\cpay rate\\z " + ch(141) +
               " the hours: \\g$12.50\\z " + ch(141) + " 40 = \\r$500.00\\z. An area of x^2^ " + ch(131) +
               " 25 means x " + ch(131) + " 5; a circle has " + ch(249) + "r^2^, an angle " + ch(217) +
               "A of 30" + ch(216) + ", and H`2`O " + ch(226) + " water" + ch(133) + "9.");
    SkipLines(1);
    WordWrap("\\mMagenta\\z, \\bblue\\z, \\kblack\\z, \\wwhite\\z; " + ch(127) + "x " + ch(132) + " 3 " +
             ch(191) + " 1 " + ch(221) + " " + ch(134) + " 4.");
    const QString path = QDir(testOutputDir()).absoluteFilePath("lesson_window_marked_up.png");
    EXPECT_TRUE(w->grab().save(path));
    savePicture(*panel, "lesson_panel_marked_up");
    // A weak check by intent of its numbers: it asks for some yellow in row 2, so wrong spacing or
    // symbols show up only in the saved pictures.
    EXPECT_GT(count(QRect(16, 5, 640, 25), kYellow), 10);
}
