/*
 * Checks the character grid by printing on the panel and reading back pixels and the print
 * position. A column is 16 pixels wide, so column c starts at 16c; a row is 25 high, so row r
 * starts at 25(r - 2) + 5. Prints begin at the position in gCurX and gCurY and move it on, which
 * lets one test chain several prints. Voprints stays behind its last character, while voPrint goes
 * on to a new line.
 */
#include "lesson_fixture.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/surface_font.h"
#include "lesson_window/word_wrap.h"
#include "platform/fonts.h"

using namespace corvanta;

namespace {
Text ch(int code) { return Text(1, static_cast<char>(code)); }
}  // namespace

using TextGrid_ = LessonPanelTest;

TEST_F(TextGrid_, LocateRoundsHalvesToEven)
{
    struct Case {
        double row, col;
        int x, y;
    };
    // Row 2.5 gives 0.5 * 25 + 5 = 17.5, which rounds to the even 18. Row 1 lies above the panel
    // at -20 and is not clamped.
    for (const Case& c : {Case{2, 1, 16, 5}, Case{2.5, 1.5, 24, 18}, Case{1, 1, 16, -20}, Case{3, 40, 640, 30}}) {
        Locate(c.row, c.col);
        EXPECT_EQ(engine().gCurX, c.x);
        EXPECT_EQ(engine().gCurY, c.y);
        EXPECT_EQ(engine().gLocateY, c.y);
    }
    Locate(2.48, 1.5);
    engine().gCurY = 17;
    // Runs the grid formula backwards: (17 - 5) / 25 + 2 = 2.48, and 24 / 16 = 1.5.
    GetCursorColRow();
    EXPECT_FLOAT_EQ(engine().gCurCol, 1.5f);
    EXPECT_FLOAT_EQ(engine().gCurRow, 2.48f);
    EXPECT_EQ(RowEighthToPixel(0), 0);
    EXPECT_EQ(RowEighthToPixel(12), 18);
    EXPECT_EQ(ColEighthToPixel(-8), 0);
    // An eighth of a column is 2 pixels, so -9 lies 2 left of -8, and negative results are
    // allowed.
    EXPECT_EQ(ColEighthToPixel(-9), -2);
}

TEST_F(TextGrid_, PrintWrapsHardAtTheMarginAndAdvances)
{
    Locate(2, 38);
    voPrint(Text(45, 'a'));
    // 3, then 40, then 2 characters, then a new line.
    EXPECT_EQ(engine().gCurX, 16);
    EXPECT_EQ(engine().gCurY, 5 + 3 * 25);
    EXPECT_GT(ink(cell(40, 2), kBlue, kBlue), 0);
    EXPECT_GT(ink(cell(40, 3), kBlue, kBlue), 0);
    EXPECT_GT(ink(cell(2, 4), kBlue, kBlue), 0);
    EXPECT_EQ(ink(cell(3, 4), kBlue, kBlue), 0);

    Locate(6, 39);
    // "ab" fills columns 39 and 40; "c" goes to column 1 of row 7.
    voPrints("abc");
    EXPECT_EQ(engine().gCurX, 32);  // column 2 of the next row
    EXPECT_EQ(engine().gCurY, (7 - 2) * 25 + 5);

    Locate(9, 1);
    voPrint("abc\r\rd");
    // Row 9 holds "abc", row 10 stays empty, "d" is in row 11, and the closing new line leads to
    // row 12.
    EXPECT_EQ(engine().gCurY, (12 - 2) * 25 + 5);
    voPrint();
    EXPECT_EQ(engine().gCurY, (13 - 2) * 25 + 5);
    SkipLines(0.5);
    EXPECT_EQ(engine().gCurY, 292);  // 292.5 to the even neighbour
    SkipLines(-1);
    EXPECT_EQ(engine().gCurY, 267);
}

TEST_F(TextGrid_, APrintRightOfTheMarginStartsOnTheNextLine)
{
    // Sets the position directly, at 720, past the last column. The print must first move to
    // column 1 of the next row; its two characters then end at 48.
    engine().gCurX = 16 + 44 * 16;  // column 45
    engine().gCurY = 5;
    voPrints("ab");
    EXPECT_EQ(engine().gCurY, 30);
    EXPECT_EQ(engine().gCurX, 48);
}

TEST_F(TextGrid_, EachCharacterSitsInItsCellOverTheBand)
{
    // The panel is blackened so that the blue band behind the text can be told from untouched
    // ground.
    panel->fillRect(0, 0, 671, 588, kBlack);
    Locate(3, 2);
    voPrints("HIM");
    const int y = 30;
    // The band covers y + 4 ... y + 28 under the three cells only, and the
    // glyph tops 2 above it.
    EXPECT_EQ(panel->pixel(32, y + 1), kBlack);
    EXPECT_NE(panel->pixel(32, y + 2), kBlack);
    EXPECT_NE(panel->pixel(79, y + 28), kBlack);
    EXPECT_EQ(panel->pixel(32, y + 29), kBlack);
    EXPECT_EQ(panel->pixel(80, y + 10), kBlack);
    EXPECT_EQ(panel->pixel(31, y + 10), kBlack);
    for (int c = 2; c <= 4; ++c)
        EXPECT_GT(count(cell(c, 3), kWhite), 20) << c;
    EXPECT_EQ(count(QRect(0, 0, 672, 30), kWhite), 0);
    EXPECT_EQ(count(QRect(80, 30, 200, 40), kWhite), 0);

    SetDontEraseBackground();
    Locate(6, 1);
    voPrints("x");
    // Row 6 starts at 80, so a band would have coloured this pixel at 84.
    EXPECT_EQ(panel->pixel(16, 80 + 4), kBlack);  // no band
}

// A run in the lesson font takes one cell a character; in another face it
// is drawn whole, as the face spaces its letters, and the print position
// still moves a cell a character.
TEST_F(TextGrid_, ARunIsDrawnWholeInAFaceOtherThanTheLessonFont)
{
    const auto printed = [this](const QFont& font) {
        panel->setFont(font);
        panel->cls();
        Locate(8, 4);
        voPrints("Exponents");
        // The copy runs to column 16 although the nine letters end in column 12, so a run drawn
        // too wide is caught as well.
        return panel->image().copy(cell(4, 8).united(cell(16, 8)));
    };
    const auto drawn = [this](const QFont& font, bool byCell) {
        Surface reference(panel->width(), panel->height());
        reference.setBackColor(kBlue);
        reference.cls();
        reference.setFont(font);
        const QRect at = cell(4, 8);
        if (byCell)
            DrawCellText(reference, at.x(), at.y(), "Exponents", kWhite, 16);
        else
            reference.drawText(at.x(), at.y(), QStringLiteral("Exponents"), kWhite);
        return reference.image().copy(at.united(cell(16, 8)));
    };
    const QFont lesson = panel->font();
    const QFont arial = mappedFont(QStringLiteral("Arial"), 20, true);
    EXPECT_EQ(printed(lesson), drawn(lesson, true));
    EXPECT_EQ(printed(arial), drawn(arial, false));
    // Proves that the two ways of drawing differ in this face; if they matched, the comparison
    // above could not tell which one was used.
    EXPECT_NE(drawn(arial, false), drawn(arial, true));
    // Nine cells on from column 4, whatever width the face gave the letters.
    EXPECT_EQ(engine().gCurX, cell(13, 8).x());
}

TEST_F(TextGrid_, SpecialCharactersAreDrawnInTheirCells)
{
    Locate(2, 1);
    voPrints("x" + ch(141) + "y");
    EXPECT_EQ(panel->pixel(39, 20), kWhite);  // the times sign's stroke
    EXPECT_EQ(panel->pixel(35, 24), kWhite);
    EXPECT_EQ(engine().gCurX, 64);

    Locate(4, 1);
    voPrints(ch(130) + "2");  // raised minus: two rows at Y + 10, Y + 11
    const int y = 55;
    EXPECT_EQ(panel->pixel(24, y + 10), kWhite);
    EXPECT_EQ(panel->pixel(24, y + 11), kWhite);
    EXPECT_EQ(panel->pixel(24, y + 9), kBlue);
    EXPECT_EQ(panel->pixel(24, y + 12), kBlue);

    SetColor(kYellow);
    Locate(6, 1);
    voPrints(ch(249) + "x");
    EXPECT_GT(count(cell(1, 6), kYellow), 10);
    // The chosen yellow covers the special character and is then used up: the "x" after it in the
    // same print is already white. That is why the colour is set again before the next print.
    EXPECT_GT(count(cell(2, 6), kWhite), 10);
    EXPECT_EQ(count(cell(3, 6), kYellow), 0);
    EXPECT_EQ(engine().gForeColor, kWhite);

    SetColor(kYellow);
    Locate(8, 1);
    voPrints(ch(226));  // from the glyph sheet: white on blue whatever the colour
    EXPECT_EQ(count(cell(1, 8).translated(0, 4), kYellow), 0);
    EXPECT_GT(count(cell(1, 8).translated(0, 4), kWhite), 5);

    Locate(10, 1);
    voPrints(ch(255) + ch(189));
    EXPECT_EQ(engine().gCurX, 48);

    SetFontSize(12);
    Locate(12, 1);
    voPrints(ch(216));
    // Drawing this character leaves the font at 20, not at the 12 set just before.
    EXPECT_DOUBLE_EQ(fontSpecOf(*panel).size, 20);
}

TEST(TextGridMargins, APrintEndsEvenWithoutAMarginColumn)
{
    resetForTest();
    frmQM();
    // With no column to print in, a wrap that waits for room would loop for ever. Returning from
    // voPrints at all is the main thing tested here.
    engine().gMaxCol = 0;
    Locate(3, 5);
    voPrints("ab");
    EXPECT_GT(engine().gCurY, 0);
    // This test does not use the fixture, so it has to close the window it opened itself.
    unloadFrmQM();
}
