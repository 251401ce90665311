// Topic 5: text colours in the lesson panel and the wiper box, the two ways
// of printing in another colour without changing the text colour, and how
// to print inside a box drawn on the panel.
#include "docs/docs_kit.h"

#include "drawing/lines_boxes.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "panels/other_printing.h"
#include "panels/print_contexts.h"

namespace corvanta::docs {
namespace {

const Text kLessonScreen = "Lesson Screen - frmQM.pnlLesson";
const Text kSimplify = "Don't forget to simplify before solving!";
// Built from kSimplify, so it must stay below it: constants in one file are initialised from top
// to bottom. Sharing the text keeps the printed call equal to the sentence that is really printed.
const Text kSimplifyCall = "WordWrapIndentNarrow " + Quote(kSimplify) + ", 6, 34";

// Called once for each screen, not once for each function: LessonPanelColours uses it twice and
// PrintingInABox three times.
void Heading()
{
    NewScreen();
    TopicHeading("Explorations in Printing");
}

// Prints on surface 0, the lesson window, centred by the column of -1. The row is given outright,
// so callers follow up with Locate to place the text beneath it.
void SubHeading(const Text& text, double row)
{
    PrintNiceHeading(0, text, row, -1, QString(), true, false, 18, kYellow, kRed, 1, 0);
}

// Code shown in comment box 1 across the panel, one line each.
void Listing(double row, double height, std::initializer_list<Text> lines)
{
    // The box is opened first because the lines are printed into it. The height is not worked out
    // from the lines, so the caller must choose one that fits: nine lines get 6.5 rows in
    // ColourDemonstration, four get 4 in PrintingInABox.
    ListingBox(1, row, height, 10);
    for (const Text& line : lines)
        picCommentBoxWordWrap(1, line);
}

void Introduction()
{
    Heading();
    // In these strings a backslash and a letter switch the colour, and \z ends the coloured part.
    // The backslash is doubled because C++ would otherwise read it as an escape.
    WordWrapNarrow("i have \\ySO MANY WAYS\\z to do printing.  Unless you're working "
                   "with it every day, it's easy to forget the many useful SUBs i've developed.",
                   38);
    PauseStep();
    Paragraph({"First i'll talk about how to print in different colors."});
    Paragraph({"i'll cover printing in the lesson window \\c(frmQM.pnlLesson)\\z ",
               " and printing in the wiper box \\c(frmQM.picWiperBox)\\z."});
    PauseStep();
    Paragraph({"i won't talk about colors in the notes labels and the comment boxes ",
               "because the discussion of those ", "controls talked about colors."});
    PauseStep();
}

void LessonPanelColours()
{
    Heading();
    Paragraph({"In printing, there are two colors to consider:", " the \\cforecolor\\z and the \\cbackcolor\\z."});
    PauseStep();
    voPrint("");
    SubHeading(kLessonScreen, 9);
    Locate(11, 1);
    WordWrap("The backcolor is BLUE.  This never changes.");
    PauseStep();
    Paragraph({"The forecolor is usually white.  That's because \\cSUB Header\\z, which is called when we begin "
               "each new screen, calls ",
               "\\cSUB RestoreLorixFont\\z, which sets the forecolor to white."});
    PauseStep();
    Paragraph({"We can change the forecolor by calling \\cSUB SetColor\\z.  The new ",
               "forecolor remains in effect until you call \\cSetColor\\z again ", "or begin a new screen."});
    PauseStep();

    // A second screen under the same subheading, which moves up from row 9 to row 5 because no
    // introduction stands above it here.
    Heading();
    SubHeading(kLessonScreen, 5);
    Locate(7, 1);
    WordWrap("We can also print in other colors without changing the forecolor with \\cSetColor\\z.  "
             "Here are two ways:");
    Paragraph({"(a) Using \\cSUB voColorPrint()\\z"});
    Paragraph({"(b) Calling \\cSUB WordWrap()\\z and placing embedded color codes ", "in the print string."});
    PauseStep();
}

void ReferenceCard()
{
    struct Entry {
        double row;
        const char* name;
        const char* description;
    };
    // The rows are fixed by hand, and the gap to the next entry is the room a description has to
    // wrap in. The first has 3.5 rows, from 7.5 to 11, while SetColor has 1.5, from 14.5 to 16. A
    // longer description may need the later rows moved down.
    static const Entry entries[] = {
        {7.5, "\\cSub Header\\z - ", "Called when we start a new screen.  Restores defaults, calls SUB RestoreLorixFont."},
        {11, "\\cSub RestoreLorixFont\\z - ",
         "Restores default font (Lorix, Bold 15) and sets forecolor to WHITE.  Called by \\ySub Header\\z."},
        {14.5, "\\cSub SetColor\\z - ", "Changes the forecolor."},
        {16, "\\cSub RestoreColor\\z - ", "A utility called by other routines."},
        {18.5, "\\cSub voColorPrint s$, colr&\\z - ",
         "Prints the string in the specified color; doesn't change forecolor."},
        {22, "\\cSub WordWrap s$\\z - ", "Allows embedded color codes; doesn't change forecolor."},
    };
    Heading();
    SubHeading(kLessonScreen, 4.5);
    Locate(6, 1);
    WordWrap("These SUBs affect colors in printing:");
    for (const Entry& entry : entries) {
        Locate(entry.row, 1);
        // The name is printed with WordWraps so that the description carries on behind it on the
        // same line; this is why the names end in a dash and a space.
        WordWraps(entry.name);
        WordWrap(entry.description);
        PauseStep();
    }
}

// The upper part is real output and the box at the bottom is typed text describing it. Nothing
// ties the two together, so a change to one has to be repeated in the other.
void ColourDemonstration()
{
    Heading();
    Locate(5, 1);
    WordWrap("The following output was produced by the code in the box at bottom.");
    voDrawHorizLine(7, 1, 40, 2);
    PauseStep();
    Locate(8, 1);
    voPrint("(new screen)");
    voPrint("Forecolor is white");
    SetColor(kCyan);
    voPrint("Forecolor is cyan");
    // Red applies to this one line. The next voPrint comes out cyan again without another
    // SetColor, which is the point being shown.
    voColorPrint("i'm red just for this line", kRed);
    voPrint("Forecolor is still cyan");
    // The listing writes these codes with a forward slash, because a backslash code would act
    // inside the comment box too and not be seen.
    WordWrap("But \\yembedded color codes\\z are OK");
    // Stands in for the new screen, which would set the text to white. A real one here would
    // remove the output the box is meant to explain.
    SetColor(kWhite);
    voPrint("(new screen)");
    voPrint("Forecolor is white");
    // "GoSub 1600" is the new-screen block, shown above as "(new screen)".
    Listing(17, 6.5,
            {"GoSub 1600", "voPrint " + Quote("Forecolor is white"), "SetColor vbCyan",
             "voPrint " + Quote("Forecolor is cyan"), "voColorPrint " + Quote("i'm red just for this line") + ", vbRed",
             "voPrint " + Quote("Forecolor is still cyan"), "WordWrap " + Quote("But /yembedded color codes/z are OK"),
             "GoSub 1600", "voPrint " + Quote("Forecolor is white")});
    PauseStep();
}

void PrintingInABox()
{
    Heading();
    Paragraph({"In earlier topics we printed in \\clblNotes()\\z and \\cpicCommentBox()\\z.  Printing in a box like "
               "that makes the text stand out ",
               "because ", "the box has a border or its background color is different."});
    PauseStep();
    Paragraph({"But we can also draw a box in \\cfrmQM.pnlLesson\\z and print ",
               "inside it.  If we do that, we have to be careful that the text ", "doesn't spill outside the box."});
    PauseStep();

    Heading();
    Paragraph({"This box, and the printing inside it, were produced by the code ", "below the box."});
    // The box covers rows 8 to 11 and columns 5 to 35. The text starts at row 9, column 6 and is
    // wrapped with the limits 6 and 34, which keeps it a column inside either edge.
    voDrawBoxFilled(8, 5, 11, 35, kPaleCyan);
    SetColor(kBlack);
    Locate(9, 6);
    WordWrapIndentNarrow(kSimplify, 6, 34);
    PauseStep();
    Listing(13, 4, {"voDrawBoxFilled 8, 5, 11, 35, RGB(128, 255, 255)", "SetColor vbBlack", "Locate 9, 6", kSimplifyCall});
    PauseStep();
    Locate(18, 1);
    // Black was for the pale box; the explanation goes on the blue panel, so the text colour must
    // be white again before it is printed.
    SetColor(kWhite);
    Wrap({"The problem is that \\cSUB TextOut\\z, which actually handles the ",
          "printing, erases the background before printing, and uses ",
          "what it thinks is the proper backcolor: blue."});
    PauseStep();

    Heading();
    Paragraph({"To get \\cSUB TextOut\\z not to erase the background, ", "call ",
               "\\cSUB SetDontEraseBackground\\z before printing."});
    PauseStep();
    voDrawBoxFilled(11, 5, 14, 35, kPaleCyan);
    // This call is the difference between the two boxes. It has to come after the box is drawn and
    // before the text, so that the pale fill stays behind the letters. The screen before leaves it
    // out on purpose, to show the blue background the text describes.
    SetDontEraseBackground();
    SetColor(kBlack);
    // One row below the top of the box, as before: 12 for a box starting at 11, where the first
    // had 9 for a box starting at 8.
    Locate(12, 6);
    WordWrapIndentNarrow(kSimplify, 6, 34);
    PauseStep();
    Locate(15.5, 1);
    SetColor(kWhite);
    WordWrap("Here's the code that produced the box and the printing in the box:");
    // The listing keeps the rows of the box before; the box above stands lower.
    Listing(18, 5, {"voDrawBoxFilled 8, 5, 11, 35, RGB(128, 255, 255)", "SetDontEraseBackground", "SetColor vbBlack",
                    "Locate 9, 6", kSimplifyCall});
    PauseStep();
}

// Describes the wiper box without printing in it: all the text goes to the lesson window.
void WiperBoxColours()
{
    Heading();
    voPrint("");
    SubHeading("Wiper Box - frmQM.picWiperBox", 5);
    Locate(7, 1);
    WordWrap("The backcolor of the Wiper Box is WHITE.  This never changes.");
    PauseStep();
    Paragraph({"The forecolor of the Wiper Box is usually black.  That's because \\cSUB Header\\z calls ",
               "\\cSUB wbRestoreLorixFont\\z, which sets the forecolor to black."});
    PauseStep();
    Paragraph({"The Wiper Box has SUBs like the ones for the lesson window.  ", "But we can't do a 'narrow' print, ",
               "we can't draw boxes in the Wiper Box, and we can't display ",
               "controls like the notes labels or the comment boxes in it."});
    PauseStep();
}

// The general screens on colour come first, because PrintingInABox relies on the reader knowing
// that SetColor lasts until it is called again.
void ExplorationsInPrinting()
{
    Introduction();
    LessonPanelColours();
    ReferenceCard();
    ColourDemonstration();
    PrintingInABox();
    WiperBoxColours();
}

}  // namespace

// The number is repeated inside the title, so the two must be changed together.
CORVANTA_DOCS_TOPIC(5, "  5. Explorations in Printing", ExplorationsInPrinting);

}  // namespace corvanta::docs
