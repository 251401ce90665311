/*
 * Checks the text-only stages of lesson markup, with no window involved. Shorthand expands to
 * carets and character codes, colour codes split a text into pieces, and exponent markers are
 * validated, measured, masked and cut. The break finder builds on these rules: markers take no
 * column, and a blank inside an exponent is no place to break.
 */
#include "lesson_window/markup.h"
#include "platform/fatal.h"

#include <gtest/gtest.h>

using namespace corvanta;

namespace {
Text ch(int code) { return Text(1, static_cast<char>(code)); }
}  // namespace

TEST(Markup, RoundingTakesTheEvenNeighbourOfAHalf)
{
    EXPECT_EQ(RoundHalfEven(17.5), 18);
    EXPECT_EQ(RoundHalfEven(12.5), 12);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(3.4999), 3);
}

TEST(Markup, ShorthandAndCharacterCodesExpandInOrder)
{
    EXPECT_EQ(ExpandTrigShorthand("\\S2T\\"), "sin^2^" + ch(129));
    EXPECT_EQ(ExpandTrigShorthand("\\TST\\"), "\"sin " + ch(129) + "\"");
    // Backticks turn into character 250, the subscript marker, while digits between backslashes
    // name a character by its decimal code.
    EXPECT_EQ(ExpandTrigShorthand("a`1`\\141\\b"), "a" + ch(250) + "1" + ch(250) + ch(141) + "b");
    EXPECT_EQ(ExpandTrigShorthand("\\st\\"), "\\st\\");  // upper case only
}

TEST(Markup, ColourPiecesFollowTheCodes)
{
    const Colour fore = 0x123456;
    auto pieces = SplitColourPieces("\\rcost\\z.", fore);
    // Two pieces, not three: a code at the very start opens no empty piece before it.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].text, "cost");
    EXPECT_EQ(pieces[0].colour, 0x0000FF);
    EXPECT_EQ(pieces[1].text, ".");
    EXPECT_EQ(pieces[1].colour, fore);

    EXPECT_EQ(SplitColourPieces("\\Rx", fore)[0].colour, 0x0000FF);
    pieces = SplitColourPieces("abc\\r", fore);  // a code letter last is ignored
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].text, "abc");
    pieces = SplitColourPieces("ab\\", fore);  // a lone backslash last opens an empty piece
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].text, "");
    EXPECT_THROW(SplitColourPieces("a\\qb", fore), FatalEndError);
}

TEST(Markup, ManyColourPiecesAreKept)
{
    Text text;
    for (int i = 0; i < 30; ++i)
        text += "\\yA\\wB";
    EXPECT_EQ(SplitColourPieces(text, 0).size(), 60u);
}

TEST(Markup, MarkersPairAndDoNotOverlap)
{
    EXPECT_TRUE(ExponentMarksValid("x^2^ + y" + ch(250) + "1" + ch(250)));
    EXPECT_FALSE(ExponentMarksValid("x^2"));
    // Both markers occur in even numbers here, so counting alone would pass this text; it fails
    // because the pairs cross.
    EXPECT_FALSE(ExponentMarksValid("^a" + ch(250) + "^" + ch(250)));
    EXPECT_EQ(StripExponentMarks("x^2^ + y^2^"), "x2 + y2");
    // Eleven characters less four carets.
    EXPECT_EQ(ColumnLength("x^2^ + y^2^"), 7);
    EXPECT_EQ(MaskSpacesInExponents("a ^n + 1^ b"), "a ^nX+X1^ b");
}

TEST(Markup, FindBreakAnswersAsTheWrapNeedsIt)
{
    struct Case {
        int col, width;
        Text text, lookAhead;
        int answer;
    };
    // The room is width - col + 1, and an answer of zero or more is an index into the text. At
    // column 30 there are 11 columns: "The quick" takes 9 and "brown" no longer fits, so the break
    // is the blank at index 9. The look-ahead must fit too: "cost" fills 37 to 40 but leaves none
    // for the period. In the last case the answer is 4, not 2, because the index counts the
    // carets.
    const Case cases[] = {
        {30, 40, "The quick brown fox", "", 9},
        {1, 40, "The quick brown fox", "", kBreakWholeFits},
        {37, 40, "word ", "", kBreakFitsWithoutBlank},
        {41, 40, "abc", "", kBreakNone},
        {37, 40, "cost", ".", kBreakNone},
        {36, 40, "cost", ".", kBreakWholeFits},
        {38, 40, " tail of it", "", 0},
        {36, 40, "x^n + 1^ y", "", kBreakNone},   // the blank in the exponent is no break
        {38, 40, "x^2^ + y^2^", "", 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordWrapFindBreak(c.col, c.width, c.text, c.lookAhead), c.answer) << c.text;
}

TEST(Markup, ExponentRunsAndEmptyRuns)
{
    auto runs = SplitExponentRuns("x^2^-" + ch(250) + "1" + ch(250));
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].kind, RunKind::Exponent);
    EXPECT_EQ(runs[3].kind, RunKind::Subscript);
    runs = SplitExponentRuns("x^^y");  // an empty exponent prints nothing
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text + runs[1].text, "xy");
    // Unlike the empty exponent above, an empty plain run between two exponents is fatal.
    EXPECT_THROW(SplitExponentRuns("^2^^3^"), FatalEndError);
}

TEST(Markup, CutAtColumnsClosesAnOpenRun)
{
    Text head, tail;
    CutAtColumns("abcdef", 4, head, tail);
    EXPECT_EQ(head, "abcd");
    EXPECT_EQ(tail, "ef");
    CutAtColumns("ab^cdef^", 4, head, tail);
    // The carets are not counted, so the cut falls after "d"; the head gets a closing caret and
    // the tail a new opening one, leaving both valid by themselves.
    EXPECT_EQ(head, "ab^cd^");
    EXPECT_EQ(tail, "^ef^");
}

TEST(Markup, SuperscriptCodesBecomeOneExponentRun)
{
    // Neighbouring codes share one pair of carets; a pair for each would give the "^1^^2^" form
    // that SplitExponentRuns refuses.
    EXPECT_EQ(SuperscriptCodesToCarets("x" + ch(144) + ch(145)), "x^12^");
    EXPECT_EQ(SuperscriptCodesToCarets("10" + ch(130) + ch(146)), "10^-3^");
    EXPECT_EQ(SuperscriptCodesToCarets("plain text"), "plain text");
}
