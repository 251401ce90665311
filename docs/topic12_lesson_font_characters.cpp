// Topic 12: why four characters of the lesson font (the raised minus, the
// times sign, the multiplication dot and pi) are drawn by the text routines
// instead of printed, and the two ways side by side.
#include "docs/docs_kit.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/word_wrap.h"

namespace corvanta::docs {
namespace {

// The four characters, a blank between each.
const Text kSample = Chr(130) + " " + Chr(141) + " " + Chr(248) + " " + Chr(249);

// Starts a fresh screen under the shared title and leaves a blank line, so the text that follows
// can begin at once.
void Heading()
{
    NewScreen();
    TopicHeading("How i Print 4 Special Characters");
    SkipLines();
}

void TheCharacters()
{
    Heading();
    // Inside these texts \y and \c switch the color and \z switches it back, so each opening mark
    // needs its \z.
    WordWrap("These comments are not really \\yusage notes\\z, since i'm not explaining how to do something.  Rather, "
             "i'm just describing a change in how the program handles the printing of 4 characters.");
    PauseStep();
    SkipLines();
    WordWrap("The characters are these:");
    SkipLines();
    // The four lines name the characters in the order in which kSample holds them, so the samples
    // on the last screen can be matched to this list.
    WordWrapIndentNarrow("\\cCHR$(130)\\z - a raised minus sign that i use to print negative exponents", 13, 38);
    WordWrapIndent("\\cCHR$(141)\\z - multiplication " + Quote("x"), 15);
    WordWrapIndent("\\cCHR$(248)\\z - multiplication dot", 15);
    WordWrapIndent("\\cCHR$(249)\\z - pi", 15);
    PauseStep();
}

void WhyTheyAreDrawn()
{
    Heading();
    WordWrap("i decided to draw these characters instead of printing the ASCII character in the LORIX font.  The "
             "reason is that sometimes these characters are not displayed at all, depending on the user's OS.");
    PauseStep();
    SkipLines();
    WordWrap("i think these are the only characters i've had trouble printing.  So this solution means i can live "
             "with the current Lorix font, and won't have to worry about modifying it.");
    PauseStep();
}

void WhereTheDrawingHappens()
{
    Heading();
    WordWrap("The Lorix font is used for printing in the \\clesson window\\z, the \\cwiper box\\z, and the "
             "\\cpicCommentBox()\\z control array.  All the SUBs i use to print in these end up calling these "
             "routines:");
    SkipLines();
    // One routine for each surface, in the order the paragraph above names them: lesson window,
    // wiper box, comment boxes.
    ListingLines({"\\ySUB voTextOut\\z", "\\ySUB wbvoTextOut\\z", "\\ySUB picCommentBoxvoTextOut\\z"});
    PauseStep();
    SkipLines();
    WordWrap("These SUBs have been modified so that they now examine the string being printed.  If any of the 4 "
             "special characters are in the string, they are drawn.  All other characters are printed in the Lorix "
             "font.");
    PauseStep();
}

void SizesAndTheComparison()
{
    Heading();
    WordWrap("The code in \\ySUB voTextOut\\z and \\ySUB wbvoTextOut\\z draws the 4 characters assuming the font size "
             "is 15.");
    SkipLines();
    WordWrap("The code in \\ySUB picCommentBoxvoTextOut\\z looks to see what font size is being used in the comment "
             "box.  i've put in code to draw the 4 characters when the font size is 10, 12, or 15.");
    PauseStep();
    SkipLines();
    WordWrap("This new approach will reliably print these 4 characters, but i also think they look better.  Judge "
             "for yourself.");
    SkipLines();
    // The font's own glyphs after the label, on its line.
    const Text oldWay = "Old way: ";
    // Read before the label is printed, because WordWrap moves the current position on and the
    // start of the label's line would be lost.
    const int labelX = engine().gCurX, labelY = engine().gCurY;
    WordWrap(oldWay);
    // The label has 9 characters, its trailing blank included, so the sample starts 9 column
    // widths to the right of labelX. With a column width of 10 pixels that would be labelX + 90.
    // Counting from the size keeps this right if the label is reworded, as long as it stays on one
    // line with one column to a character.
    PanelOwnPrint(labelX + static_cast<int>(oldWay.size()) * engine().gColWidth, labelY, kSample);
    // The same sample, but sent through the text routines, which draw the four characters. Using
    // PanelOwnPrint here as well would leave nothing to compare.
    WordWrap("New way: " + kSample);
    PauseStep();
    SkipLines();
    WordWrap("To print the " + Quote("old way") + " i used the Print method: \\yfrmQM.pnlLesson.Print\\z.");
    PauseStep();
}

void SpecialCharacters()
{
    // The order matters: the later screens speak of "these characters" and "the 4 characters",
    // which the first one introduces.
    TheCharacters();
    WhyTheyAreDrawn();
    WhereTheDrawingHappens();
    SizesAndTheComparison();
}

}  // namespace

// Ties topic number 12 to its line in the list and to the function that runs it. The line starts
// with one blank where topic 1 has two, so that the numbers end in the same column.
CORVANTA_DOCS_TOPIC(12, " 12. How i Print 4 Special Characters", SpecialCharacters);

}  // namespace corvanta::docs
