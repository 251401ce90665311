// Topic 1: the notes labels lblNotes(1-5), each in its picture frame
// picNotes(1-5), and the three routines that work them.
#include "docs/docs_kit.h"

#include "drawing/lines_boxes.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "panels/move_strings.h"
#include "panels/notes_gallery.h"

namespace corvanta::docs {
namespace {

const Text kTitle = "Using lblNotes() - to show comments";
// The exponent as a character of the lesson font, for text sent through voPrint. Where WordWrap
// prints the formula, carets are used instead.
const Text kRaisedTwo = Chr(145);
// The argument as it appears in a printed listing, with the quotes, the comma and a leading blank
// that indents it under the call.
const Text kHelloArgument = " " + Quote(" Hello ") + ",";
const Text kNoFontArgument = " " + Quote("") + ",";
const Text kTypicalUse = "Here's a typical use of SUB \\clblNotesPrepare\\z:";
const Text kNoFlash = "You can also see that it doesn't flash during animation.";
// A single label text of five lines: \r breaks the line, and \r\r leaves the second line blank.
// Screens 6 and 7 show the same text, so the code listed on screen 7 belongs to the label of
// screen 6 as well.
const Text kSectionMenu = " Select a section to see\r\r  1. Use of lblNotes\r  2. Displaying images\r  3. Leave lesson";

void Heading()
{
    NewScreen();
    TopicHeading(kTitle);
    voPrint("");
}

// Eight notes for the eight arguments that follow the label number. The listings on screens 3 and
// 4 have nine lines, and their first, "lblNotesPrepare 1,", has no note, so row 9 is meant to be
// level with the second. The position is fixed: another line of text above the listing would push
// the two apart.
void ArgumentNotes()
{
    ArgumentLabels(9, 20, {"r,c upr lft corner", "text to display", "backcolor", "forecolor", "font;Def=MS San Serif",
                           "bold", "italic", "font size"});
}

void Screen1()
{
    Heading();
    WordWrap("We have a control array: \\clblNotes(1-5)\\z");
    voPrint("");
    WordWrap("We have another control array: \\cpicNotes(1-5)\\z");
    voPrint("");
    Wrap({"Each \\clblNotes()\\z control is contained by the corresponding ",
          "\\cpicNotes()\\z control.  We need to do that to avoid having the label ",
          "control flash when there is animation in pnlLesson."});
    PauseStep();
}

void Screen2()
{
    Heading();
    Wrap({"We use the \\clblNotes()\\z controls to show comments.  We can have up to 5 ",
          "showing at a time (i could increase that if necessary)."});
    PauseStep();
    Paragraph({"There are 3 SUBs for working with the \\clblNotes()\\z controls:"});
    voPrint("");
    ListingLines({"- lblNotesPrepare", "- lblNotesShow", "- lblNotesHide"});
    PauseStep();
}

void Screen3()
{
    Heading();
    WordWrap(kTypicalUse);
    voPrint("");
    ListingLines({"lblNotesPrepare 1, ", " 7.5, 30,      ", kHelloArgument, " vbWhite,", " vbBlue,", kNoFontArgument,
                  " True,", " False,", " 12"});
    ArgumentNotes();
    // The label is prepared with its text, place, colors and font before it is shown. The values
    // repeat the listing above, so change both together.
    lblNotesPrepare(1, 7.5, 30, " Hello ", kWhite, kBlue, QString(), true, false, 12);
    lblNotesShow(1);
    PauseStep();
    Locate(18, 1);
    // The note starts in column 1 and is kept narrow, which leaves the space from column 27 free
    // for the formula that is about to move.
    WordWrapNarrow(kNoFlash, 22);
    PauseStep();
    Locate(18, 27);
    WordWrap("a^2^ + b^2^ = c^2^");
    PauseStep();
    // Row and column repeat the Locate before the formula, so the piece that moves is the one just
    // printed. The 12 matches its printed width: the carets take no space, and "a2 + b2 = c2" is
    // 12 characters.
    MultiAnim(18, 27, 12, 1, "D04U04", 100, 1, 0);
    PauseStep();
}

void Screen4()
{
    Heading();
    WordWrap(kTypicalUse);
    voPrint("");
    ListingLines({"lblNotesPrepare 1, ", " 7, 30,      ", kHelloArgument, " vbYellow,", " vbRed,",
                  " " + Quote("Times New Roman") + ",", " True,", " False,", " 14"});
    ArgumentNotes();
    // Prepares label 1 again with other values. The index selects one of the five labels, so one
    // label serves for the examples on screens 3 to 7.
    lblNotesPrepare(1, 7, 30, " Hello ", kYellow, kRed, QStringLiteral("Times New Roman"), true, false, 14);
    lblNotesShow(1);
    Locate(18, 1);
    WordWrap("Here we've changed the font, the font size, and the colors.");
    PauseStep();
}

void Screen5()
{
    Heading();
    WordWrap(kTypicalUse);
    voPrint("");
    ListingLines({"lblNotesPrepare 1, ", " 7, 30,      ",
                  " " + Quote(" A = ") + "+chr$(249)+" + Quote("r") + "+chr$(145),", " vbYellow,", " vbBlack,",
                  " " + Quote("Courier New") + ",", " True,", " False,", " 15"});
    // The label shows the codes in its own font; the listing names 145
    // where the call passes 178.
    lblNotesPrepare(1, 7, 30, " A = " + Chr(249) + "r" + Chr(178), kYellow, kBlack, QStringLiteral("Courier New"), true,
                    false, 15);
    lblNotesShow(1);
    Locate(17.5, 1);
    Wrap({"Here we've used the Lorix font to show special characters ", "(e.g., exponents)."});
    PauseStep();
    Locate(19.7, 1);
    // At 40 columns this text wraps to four rows, 19.7 to 22.7, which are the rows given to the
    // box below. A longer text would need a larger lower bound there.
    WordWrap("Drawbacks of the lblNotes() controls: We can't do drawing or graphics inside the box, or print with a "
             "shadow effect. Also, we can only print in one color.");
    voDrawBoxInverse(19.7, 1, 22.7, 40);
    PauseStep();
}

void Screen6()
{
    Heading();
    WordWrap("Here's an example that uses \\clblNotes()\\z to show text over multiple lines.");
    lblNotesPrepare(1, 8, 1, kSectionMenu, kWhite, kBlue, QString(), true, false, 10);
    lblNotesShow(1);
    PauseStep();
    Locate(18, 1);
    WordWrapNarrow(kNoFlash, 22);
    PauseStep();
    Locate(8, 27);
    // Printed with the font's own raised 2, one character for each exponent, so this formula too
    // is 12 columns wide, as the MultiAnim call below expects.
    voPrint("a" + kRaisedTwo + " + b" + kRaisedTwo + " = c" + kRaisedTwo);
    PauseStep();
    MultiAnim(8, 27, 12, 1, "D10U10", 25, 1, 0);
    PauseStep();
}

void Screen7()
{
    // Does not use Heading, because the label goes in at row 2.5, close under the title, and a
    // shorter title is wanted here. The label has to end above the code area, which begins at row
    // 7.4.
    NewScreen();
    TopicHeading("Using lblNotes()");
    lblNotesPrepare(1, 2.5, 20, kSectionMenu, kWhite, kBlue, QString(), true, false, 10);
    lblNotesShow(1);
    // Filled before the text is printed, and with erasing turned off, so that the black listing
    // and the red notes both stand on the pale cyan.
    voDrawBoxFilled(7.4, 0.5, 23, 40.2, kPaleCyan);
    SetDontEraseBackground();
    SetColor(kBlack);
    Locate(7.5, 1);
    WordWrap("Here's the code that produced the \\rlblNotes()\\z control above:");
    voPrint("");
    ListingLines({"ps$=" + Quote("Select a section to see") + "+Chr$(13)", "ps$=ps$+Chr$(13)",
                  "ps$=ps$+" + Quote(" 1. Use of lblNotes") + "+Chr$(13)",
                  "ps$=ps$+" + Quote(" 2. Displaying images") + "+Chr$(13)",
                  "ps$=ps$+" + Quote(" 3. Leave lesson") + "+Chr$(13)", "lblNotesPrepare 1, ", " 3, 20,", " ps$,",
                  " vbWhite, vbBlue,", kNoFontArgument, " True,", " False,", " 10"});
    SetColor(kRed);
    double row = 16.5;
    for (const char* note : {"r,c upr lft corner", "text to display", "backcolr, forecolr", "font;Def=MS San Serif",
                             "bold?", "italic?", "font size"}) {
        // row++ hands over the old value and then adds one, so the seven notes land on rows 16.5
        // to 22.5, the last beside the font size.
        Locate(row++, 20);
        voPrint(note);
    }
    PauseStep();
}

void Screen8()
{
    Heading();
    WordWrap("\\yA Technical Comment\\z");
    voPrint("");
    WordWrap("Recall that each \\clblNotes()\\z control is contained by a corresponding \\cpicNotes()\\z control.  The "
             "\\yAutosize\\z property of the \\clblNotes()\\z control is set to \\yTrue\\z.  That means the "
             "\\clblNotes()\\z control will be sized to fit the text.");
    PauseStep();
    Paragraph({"But the corresponding \\cpicNotes()\\z control won't automatically resize itself to the size of the "
               "\\clblNotes()\\z control."});
    PauseStep();
    Paragraph({"So i put code in \\cSUB lblNotesPrepare\\z to set the width and height of the \\cpicNotes()\\z control "
               "to the values for the \\clblNotes()\\z control."});
    PauseStep();
}

void NotesLabels()
{
    // The screens build on one another: 1 and 2 introduce the controls and their routines, 3 to 5
    // vary one call, 7 explains the label shown on 6, and 8 refers back to the frames of screen 1.
    Screen1();
    Screen2();
    Screen3();
    Screen4();
    Screen5();
    Screen6();
    Screen7();
    Screen8();
}

}  // namespace

CORVANTA_DOCS_TOPIC(1, "  1. Using lblNotes() - to show comments", NotesLabels);

}  // namespace corvanta::docs
