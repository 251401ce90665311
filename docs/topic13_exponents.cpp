// Topic 13: the four ways the lesson window prints exponents (the lesson
// font's own raised characters, voPrintExponent1, voPrintExponentExpression
// and WordWrap's mark-up), the matching routines of the wiper box and the
// comment boxes, and which exponent sizes to use.
#include "docs/docs_kit.h"

#include "drawing/lines_boxes.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "panels/move_strings.h"

namespace corvanta::docs {
namespace {

// Used twice on one screen, once as mark-up for WordWrap and once in quotes as the code that was
// run, so the two cannot drift apart. A pair of carets encloses what is to be raised.
const Text kPythagorasMarkup = "\\rPythagorean Theorem:\\z a^2^ + b^2^ = c^2^";

// Leaves no blank line after the title, because Para starts with one. A screen that begins with
// something else has to call SkipLines itself.
void Heading()
{
    NewScreen();
    TopicHeading("Ways of Printing Exponents");
}

// A blank line, then the pieces as one paragraph.
void Para(std::initializer_list<Text> pieces)
{
    // The pieces are parts of one paragraph and not lines of their own, so a piece ends in a blank
    // wherever the next one starts a new word.
    SkipLines();
    Wrap(pieces);
}

// The pale cyan code area of screens 3 to 5: black text on it from row 13.
void CodeArea(const Text& intro)
{
    voDrawBoxFilled(13, 0.5, 23, 40.2, kPaleCyan);
    SetDontEraseBackground();
    SetColor(kBlack);
    Locate(13, 1);
    WordWrap(intro);
    SkipLines();
}

// The black line under the code and the red note below it.
void NoteArea()
{
    // The rows are fixed and do not follow the current position, so the code above must have ended
    // by row 17. Call this after the code has been printed, since it leaves the color set to red.
    voDrawHorizLineWithColor(18, 1, 39.8, 2, kBlack);
    Locate(18.5, 1);
    SetColor(kRed);
}

void WhyThereAreRoutines()
{
    Heading();
    Para({"First i'll talk about printing in the lesson window."});
    PauseStep();
    Para({"i wasn't happy with the exponent characters in the Lorix font.  ",
          "Some characters looked \\cvery\\z bad.  So i added SUBs that print ", "exponents that look much better."});
    PauseStep();
}

void TheOriginalWay()
{
    Heading();
    Para({"Here's a summary of the different ways to print exponents ", "in the lesson window."});
    PauseStep();
    Para({"(1) \\yThe original way\\z.  i simply print the exponent character ", "in the Lorix font.  For example, ",
          "below is an expression showing the exponent characters in the Lorix font."});
    SkipLines();
    Text expression = "     x";
    // The codes are listed one by one because 216 stands apart from the run 144 to 152. They are
    // gathered into one text so that a single voPrint puts them on one line behind the x.
    for (int code : {216, 144, 145, 146, 147, 148, 149, 150, 151, 152})
        expression += Chr(code);
    voPrint(expression);
    PauseStep();
}

void RaisedWithExponent1()
{
    Heading();
    Para({"(2) \\ySUB voPrintExponent1\\z.  This prints a character raised up a bit.  ",
          "In the example below, i print the exponent by printing the string ",
          Quote("23") + " and not chr$(145) and chr$(146)."});
    SkipLines();
    // voPrints stays on the line, so the exponent lands right behind the x and the second
    // expression continues on the same row. That is why the note can speak of size 12 on the left
    // and size 10 on the right.
    voPrints("     x");
    voPrintExponent1("23", 12);
    voPrints("     x");
    voPrintExponent1("23", 10);
    PauseStep();
    CodeArea("Here's the code that printed the expression on the left:");
    // Only the left expression's two calls are listed, as the intro says. They fill the two rows
    // that are free above the line.
    ListingLines({"voPrints " + Quote("     x"), "voPrintExponent1 " + Quote("23") + ", 12"});
    NoteArea();
    Wrap({"NOTE: The exponent on the left is printed in font size 12.  ",
          "Size 10, to the right, may be better to avoid having the exponent get too close ",
          "to the line above, or if we will be doing animation."});
    PauseStep();
}

void RaisedWithExpression()
{
    Heading();
    Para({"(3) \\ySUB voPrintExponentExpression\\z.  This is similar to \\cSUB voPrintExponent1\\z.  ",
          "But it's nice because you can mix regular text and exponents in one string."});
    SkipLines();
    // One call does what took two for each term on the screen before. The carets work in pairs: a,
    // b and a+b are raised, while both x's and the equals sign stay on the line.
    voPrintExponentExpression("     x^a^x^b^ = x^a+b^", 12);
    PauseStep();
    CodeArea("Here's the code that printed the expression above:");
    // voPrints shows the marks as typed.
    voPrints("voPrintExponentExpression " + Quote("x^a^x^b^=x^a+b^") + ", 12");
    NoteArea();
    // The elements are made Text one by one because the loop's list must have a single type, and
    // the second element is already a joined Text. voPrint is used because the caret has to appear
    // as itself, whereas WordWrap would take it as the start of an exponent.
    for (const Text& line : {Text("NOTE:"), "(a) Put a " + Quote("^") + " before and after", Text("the exponent terms."),
                             Text("(b) Exponents can be font size 10 or 12.")})
        voPrint(line);
    PauseStep();
}

void RaisedByWordWrap()
{
    Heading();
    Para({"(4) \\ySUB WordWrap\\z.  This is like \\cSUB voPrintExponentExpression\\z.  ",
          "But \\cvoPrintExponentExpression\\z doesn't have word wrap ability, and ",
          "doesn't allow embedded color codes."});
    SkipLines();
    // WordWrap acts on the color codes and carets of the constant. The voPrint call further down
    // prints the same constant with its marks showing.
    WordWrap(kPythagorasMarkup);
    PauseStep();
    CodeArea("Here's the code that printed the expression above:");
    voPrint("WordWrap " + Quote(kPythagorasMarkup));
    NoteArea();
    for (const char* line : {"NOTE:", "The exponent parts will be printed in", "font size 10."})
        voPrint(line);
    PauseStep();
}

void TheOtherSurfaces()
{
    Heading();
    Para({"That completes the discussion of printing exponents  ",
          "in the lesson window.  But we now have the same abilities ",
          "in the \\cwiper box\\z and \\cpicCommentBox()\\z control array."});
    PauseStep();
    SkipLines();
    // The names are those of the lesson window's routines with a prefix for the surface, wb or
    // picCommentBox, listed in the order in which the earlier screens explained them.
    ListingLines({"\\yWiper Box SUBs\\z", "- wbvoPrintExponent1", "- wbvoPrintExponentExpression", "- wbWordWrap"});
    PauseStep();
    SkipLines();
    ListingLines({"\\ypicCommentBox() SUBs\\z", "- picCommentBoxvoPrintExponent1",
                  "- picCommentBoxvoPrintExponentExpression", "- picCommentBoxWordWrap"});
    PauseStep();
}

void SizesInTheWordWrappers()
{
    Heading();
    SkipLines();
    // The \r at the end of some entries adds space after them, which sets the three names apart
    // from the sentence they interrupt.
    ListingLines({"When using these variations of WordWrap:\r", "\\c- WordWrap\\z", "\\c- wbWordWrap\\z",
                  "\\c- picCommentBoxWordWrap\\z\r", "we don't have control over the print size of embedded exponents.\r"});
    PauseStep();
    WordWrap("\\cSUB WordWrap\\z and \\cSUB wbWordWrap\\z print exponents in font size 10.\r");
    PauseStep();
    Wrap({"\\cSUB picCommentBoxWordWrap\\z prints exponents in a font size that was ",
          "determined when we " + Quote("prepared") + " the comment box and specified ",
          "the Lorix font size for the comment box.  That value was stored in the ",
          "gpicCommentBoxPrintInfo(-,-) array."});
    PauseStep();
}

void SizesInTheExpressionPrinters()
{
    Heading();
    Para({"These variations of \\cWordWrap\\z use an exponent size that's appropriate, ",
          "and we can't " + Quote("mess things up") + " by specifying a bad size ", "for exponents.\r"});
    PauseStep();
    ListingLines({"But what about these SUBs, where we \\yDO\\z specify an exponent size?\r",
                  "\\c- voPrintExponentExpression\\z", "\\c- wbvoPrintExponentExpression\\z",
                  "\\c- picCommentBoxvoPrintExponentExpression\\z"});
    // Divides the list from the explanations. Everything below it is placed from row 17, so the
    // list above must end before row 16.
    voDrawHorizLine(16, 1, 40, 2);
    PauseStep();
    Locate(17, 1);
    Wrap({"In the case of the first two, there's no problem.  In both the lesson window ",
          "and the wiper box the font size is 15, and the exponent size you will specify ",
          "is either 10 or 12.  Both sizes look OK."});
    PauseStep();
    // The next paragraph starts at row 17 again, so the first one has to be wiped before it or the
    // two would overprint. The list above is not printed a second time.
    WipeAndErase("U", 22, 5, 50);
    Locate(17, 1);
    Wrap({"In the case of the third, use an exponent size that's ",
          "appropriate.  If the Lorix print size for the comment box is 12 or less, you ",
          "should probably use an exponent size of 8 or 10."});
    PauseStep();
}

void WaysOfPrintingExponents()
{
    // The four ways are numbered (1) to (4) in the texts, and later ones are described by
    // comparison with earlier ones, so these calls cannot be reordered without rewriting the
    // texts.
    WhyThereAreRoutines();
    TheOriginalWay();
    RaisedWithExponent1();
    RaisedWithExpression();
    RaisedByWordWrap();
    TheOtherSurfaces();
    SizesInTheWordWrappers();
    SizesInTheExpressionPrinters();
}

}  // namespace

// Ties the topic number to its list line and to the function that runs the screens in order.
CORVANTA_DOCS_TOPIC(13, " 13. Ways of Printing Exponents", WaysOfPrintingExponents);

}  // namespace corvanta::docs
