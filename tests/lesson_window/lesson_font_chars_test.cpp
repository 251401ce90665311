// The lesson font's own characters that the printers leave to the font:
// raised digits and the like show as the lesson font drew them, not as the
// code page's punctuation under the same codes.
#include "lesson_fixture.h"
#include "lesson_window/lesson_font_chars.h"
#include "lesson_window/text_grid.h"

using namespace corvanta;

namespace {

using LessonFontChars = LessonPanelTest;

// The rows and columns of a cell that hold ink (anything far from blue).
QRect InkBounds(const Surface& s, const QRect& cell)
{
    QRect bounds;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb p = toRgb(s.pixel(x, y));
            if (qRed(p) + qGreen(p) > 200)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

TEST(LessonFontCharTable, RaisedDigitsAndTheOtherFontCharactersMapToTheirShapes)
{
    const std::pair<int, char16_t> table[] = {
        {143, u'\u2070'}, {144, u'\u00B9'}, {145, u'\u00B2'}, {146, u'\u00B3'}, {147, u'\u2074'},
        {152, u'\u2079'}, {153, u'\u1D50'}, {154, u'\u207F'}, {156, u'\u02D9'}, {137, u'\u2193'},
        {138, u'\u2191'}, {179, u'\u207D'}, {180, u'\u207E'}, {192, u'\u00BD'}, {220, u'\u02E3'},
        {247, u'\u207B'},
        // Codes the lesson font does not define stay Windows-1252 characters.
        {'A', u'A'}, {189, u'\u00BD'}, {233, u'\u00E9'}, {128, u'\u20AC'}};
    for (const auto& [code, shown] : table)
        EXPECT_EQ(LessonFontChar(static_cast<unsigned char>(code)), shown) << code;
    // None of them is one of the characters the printers draw themselves.
    for (int code : {137, 138, 143, 145, 152, 153, 156, 179, 180, 192, 220, 247})
        EXPECT_FALSE(IsSpecialChar(static_cast<unsigned char>(code))) << code;
}

TEST_F(LessonFontChars, AnExponentTwoStandsRaisedInItsCellOnThePanel)
{
    Locate(2, 1);
    voPrint(Text("a") + static_cast<char>(145) + "2");
    const QRect raised = InkBounds(*panel, cell(2, 2));
    const QRect plain = InkBounds(*panel, cell(3, 2));
    ASSERT_FALSE(raised.isEmpty()) << "the raised 2 is drawn";
    ASSERT_FALSE(plain.isEmpty());
    // A small 2 high in the cell: it ends well above the foot of the
    // ordinary 2 and is a good deal shorter, but as wide as a digit, not a
    // quote mark.
    EXPECT_LT(raised.bottom(), plain.bottom() - plain.height() / 3);
    EXPECT_LT(raised.top(), plain.top());
    EXPECT_LT(raised.height(), plain.height() * 3 / 4);
    EXPECT_GE(raised.width(), 5);
    EXPECT_GE(raised.height(), 6);
}

}  // namespace
