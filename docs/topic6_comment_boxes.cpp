// Topic 6: the comment boxes picCommentBox(1-5): drawing into one directly
// (the old way), the heading box, the word-wrap box and its shrink-to-fit
// variant, and the list of routines that print in a comment box.
#include "docs/docs_kit.h"

#include "drawing/arrows.h"
#include "drawing/graph.h"
#include "drawing/lines_boxes.h"
#include "drawing/rays_arcs.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "panels/move_strings.h"
#include "panels/other_printing.h"
#include "panels/print_contexts.h"

namespace corvanta::docs {
namespace {

const Text kTitle = "Using picCommentBox() - to show comments";
// The text the live boxes print. kExampleListing is typed separately and does not follow it, so a
// new wording in PythagorasComment has to be copied into the listing by hand.
const Text kExampleComment = PythagorasComment();
// The example comment as the listings print it: "/" where the text has the
// backslash of a colour code, so that the codes show instead of acting.
const Text kExampleListing = "ps$ = " + Quote("The /rPythagorean Theorem/z states the following: ") +
                             " + Chr$(13) + " + Quote("a") + " + Chr$(145) + " + Quote(" + b") + " + Chr$(145) + " +
                             Quote(" = c") + " + Chr$(145)";

// The row defaults to 3. ThePrintingRoutines passes 2.5 because its first paragraph starts at row
// 3.5 and the screen is nearly full.
void Heading(double row = 3)
{
    NewScreen();
    TopicHeading(kTitle, row);
}

// Prints at the control's print position in its font and text colour, then
// moves to the start of the next line, as a picture box's print does.
void CtrlPrint(Surface& ctrl, const Text& text)
{
    // An empty background leaves whatever is already drawn behind the letters; a control that is
    // not transparent gets its own back colour painted there.
    const std::optional<Colour> back = ctrl.fontTransparent() ? std::nullopt : std::optional(ctrl.backColor());
    ctrl.drawText(static_cast<int>(ctrl.currentX), static_cast<int>(ctrl.currentY), TextToQString(text),
                  ctrl.foreColor(), back);
    // The next print starts at the left edge, one text height lower, and not below the point where
    // this one began. After "means" at x 45, y 5 the position is x 0, y 5 plus the height, which
    // is why DrawTheOldWay sets both coordinates again before its second print.
    ctrl.currentX = 0;
    ctrl.currentY += ctrl.textHeight();
}

// The not-equal sign and its meaning, drawn into comment box 1 through gCtrl.
void DrawTheOldWay()
{
    // gCtrl is shared beyond this function and is left pointing at comment box 1 when it returns.
    // The route through it follows the printed listing, which sets gCtrl in the same way.
    gCtrl = frmQM().picCommentBox[1];
    // The cast gives null when gCtrl is empty or is not a Surface. Nothing is drawn then, and the
    // caller goes on to show the box as it was prepared.
    auto* ctrl = qobject_cast<Surface*>(gCtrl.data());
    if (!ctrl)
        return;
    ctrl->fillRect(20, 10, 35, 11, kRed);
    ctrl->fillRect(20, 14, 35, 15, kRed);
    ctrl->setDrawWidth(2);
    // The slanted stroke runs from (20, 20) up to (35, 6). It crosses the lower bar near x 26 and
    // the upper one near x 30, both within the bars' range of 20 to 35, which turns the equals
    // sign into a not-equal sign.
    ctrl->line(20, 20, 35, 6, kRed);
    // The pen goes back to width 1 so that the thicker stroke does not carry over to later lines
    // in this box.
    ctrl->setDrawWidth(1);
    ctrl->currentX = 45;
    ctrl->currentY = 5;
    CtrlPrint(*ctrl, "means");
    ctrl->currentX = 2;
    ctrl->currentY = 30;
    CtrlPrint(*ctrl, Quote("is not equal to"));
    ctrl->refresh();
}

void TheOldWay()
{
    Heading();
    SkipLines();
    WordWrap("One of the controls we can use to show comments is \\cpicCommentBox()\\z.");
    PauseStep();
    SkipLines();
    WordWrap("Until very recently i lamented the fact that i didn't have any useful SUBs that simplified working "
             "with \\cpicCommentBox()\\z.");
    PauseStep();
    SkipLines();
    WordWrap("Here's one of the ways i originally used \\cpicCommentBox()\\z:");
    // The order is prepare, draw, show: the font and colours must be set before CtrlPrint reads
    // them, and the box appears with its drawing finished.
    picCommentBoxPrepare1(1, 15, 1, 11.5, 3.5, kWhite, kBlack, QStringLiteral("MS Sans Serif"), true, false, 12);
    DrawTheOldWay();
    picCommentBoxShow(1);
    PauseStep();
    WipeAndErase("U", 14, 10, 50);
    // Clears the way for the listing box, which opens at row 10. Shifted by -10 rows and 25
    // columns from row 15, column 1, the box comes to about row 5, column 26, beside a paragraph
    // held to 22 columns.
    picCommentBoxMove(1, -10, 25, QStringLiteral("V"), 50);
    Locate(5, 1);
    WordWrapNarrow("It took quite a bit of code to do it.  See the box below.", 22);
    PauseStep();
    ListingBox(2, 10, 12, 11);
    // The elements of a braced list in a loop must share one type. The lines built with Quote are
    // Text already, so the plain literals are wrapped in Text to match them.
    for (const Text& line : {"picCommentBoxPrepare1 1, 15, 1, 11.5, 3.5, vbWhite, vbBlack, " + Quote("MS Sans Serif") +
                                 ", True, False, 12",
                             Text("Set gCtrl = frmQM.picCommentBox(1)"), Text("gCtrl.Line (20, 10)-(35, 11), vbRed, BF"),
                             Text("gCtrl.Line (20, 14)-(35, 15), vbRed, BF"), Text("gCtrl.DrawWidth = 2"),
                             Text("gCtrl.Line (20, 20)-(35, 6), vbRed"), Text("gCtrl.DrawWidth = 1"),
                             Text("gCtrl.CurrentX = 45"), Text("gCtrl.CurrentY = 5"), "gCtrl.Print " + Quote("means"),
                             Text("gCtrl.CurrentX = 2"), Text("gCtrl.CurrentY = 30"),
                             "gCtrl.Print QT$ + " + Quote("is not equal to") + " + QT$", Text("picCommentBoxShow 1")})
        picCommentBoxWordWrap(2, line);
    PauseStep();
}

void TheHeadingBox()
{
    Heading();
    SkipLines();
    WordWrap("Sometimes i'll have to write a lot of code to get the right look for a particular comment box.");
    PauseStep();
    SkipLines();
    WordWrap("But now i have 2 ways to simplify using \\cpicCommentBox()\\z.");
    PauseStep();
    SkipLines();
    WordWrap("One is for creating a nice looking one line heading, with or without shadows, like this:");
    PauseStep();
    // Box 1 is used again with a new preparation. It sits at row 16, and the text resumes at row
    // 19.5 to stay below it.
    picCommentBoxWithNiceHeadingPrepare(1, kCyan, "Solving Equations", 16, -1, QString(), true, false, 24, kBlack,
                                        kWhite, 2, 8, 8);
    picCommentBoxWithNiceHeadingShow(1);
    PauseStep();
    Locate(19.5, 1);
    WordWrap("We covered this use of \\cpicCommentBox()\\z in a previous topic.");
    PauseStep();
}

void TheWordWrapBox()
{
    Heading();
    SkipLines();
    // The narrow form stops at column 22 because the comment box starts at column 25.
    WordWrapNarrow("Here's an illustration of the other way i have to use \\cpicCommentBox()\\z.", 22);
    // The box starts at row 5 and is 6 rows high, so it ends at row 11 and the next text can begin
    // at row 12. That height is fixed: picCommentBoxWordWrap leaves it as it is, however short the
    // comment.
    picCommentBoxPrepare2(1, 5, 25, 15, 6, kLightYellow, kBlue, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, kExampleComment);
    PauseStep();
    Locate(12, 1);
    WordWrap("Here's the code that produced the comment box:");
    ListingBox(2, 15, 7, 11);
    picCommentBoxWordWrapIndent(2, "picCommentBoxPrepare2 1, 5, 25, 15, 6, RGB(255, 255, 224), vbBlue, 12, 0", 3);
    picCommentBoxWordWrap(2, "picCommentBoxShow 1");
    picCommentBoxWordWrapIndent(2, kExampleListing, 3);
    picCommentBoxWordWrap(2, "picCommentBoxWordWrap 1, ps$");
    PauseStep();
}

void ProsAndCons()
{
    // The bullet colour carries meaning: cyan for an advantage, yellow for a drawback.
    struct Item {
        double row;
        Colour bullet;
        const char* text;
    };
    // Rows are set by hand to leave room for wrapping. The first text has 4.5 rows, from 10 to
    // 14.5; lengthening one may mean moving those after it.
    static const Item items[] = {
        {10, kCyan,
         "Pro: Good control over formatting; i can have embedded color codes, just like i do when using \\cSub "
         "WordWrap\\z in the lesson window."},
        {14.5, kCyan,
         "Pro: i have to use the Lorix font, so i can display special characters, and i can specify a font size "
         "from 9-15."},
        {18, kCyan,
         "Pro: i could do drawing in the box if i needed to, although i don't have any SUBS to help me with that."},
        {21.5, kYellow, "Con: The SUBs are only set up to use the Lorix font."},
    };
    Heading();
    SkipLines();
    WordWrap("The SUBs that allow me to do multi-line printing to \\cpicCommentBox()\\z have these pros/cons:");
    PauseStep();
    for (const Item& item : items) {
        voDrawBullet(item.row, 1, item.bullet);
        Locate(item.row, 3);
        // The indent equals the starting column, 3, so wrapped lines stay clear of the bullet in
        // column 1.
        WordWrapIndent(item.text, 3);
        PauseStep();
    }
}

// Puts the same comment, font size and width in two boxes, one above the other, so that the
// difference in fit is what the reader notices.
void TheTighterLook()
{
    Heading();
    SkipLines();
    PrintNiceHeading(0, "Extra! Extra!", 5, 1, QString(), true, false, 24, kYellow, kYellow, 0, 0);
    Locate(7.5, 1);
    WordWrap("This just in!  Something we thought was perfect has been improved.");
    PauseStep();
    Locate(10.5, 1);
    WordWrap("Instead of this:");
    picCommentBoxPrepare2(1, 10.5, 25, 15, 4.5, kLightYellow, kBlue, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, kExampleComment);
    voDrawArrow1Segment(10.7, 17.5, 10.7, 23.5, kYellow, "na", "a");
    PauseStep();
    Locate(16, 1);
    WordWrap("We can have this:");
    // The 6 rows are working room, not the final height: picCommentBoxWordWrap0 prints the text
    // and then shrinks the box to it. Showing the box after that means it first appears at its
    // final size.
    picCommentBoxPrepare2(2, 16, 25, 15, 6, kLightYellow, kBlue, 12, 0);
    picCommentBoxWordWrap0(2, kExampleComment);
    picCommentBoxShow(2);
    voDrawArrow1Segment(16.2, 18.5, 16.2, 23.5, kYellow, "na", "a");
    PauseStep();
    Locate(20.5, 1);
    WordWrap("The second one looks better because i've removed the excess space below and to the right of the text.");
    PauseStep();
}

// An introduction at `row`, then listing box `box` from `boxRow` with the
// preparing call, the example comment and the printing call.
void CodeOfABox(double row, const Text& intro, int box, double boxRow, const Text& prepare, const Text& print)
{
    // Ends with its own pause, so callers add none. The height of 4.6 is fixed and the rows passed
    // in depend on it: the first listing runs from 10.4 to 15, where the second introduction
    // starts, and the second from 16.1 to 20.7, just above the closing text at row 21.
    Locate(row, 1);
    WordWrap(intro);
    ListingBox(box, boxRow, 4.6, 10);
    picCommentBoxWordWrapIndent(box, prepare, 3);
    picCommentBoxWordWrapIndent(box, kExampleListing, 3);
    picCommentBoxWordWrap(box, print);
    PauseStep();
}

// Keeps four comment boxes on the screen at once: 1 and 2 hold the examples, 3 and 4 their code.
// The numbers must stay different, or a listing would take over the box it explains.
void TheCodeOfBothBoxes()
{
    Heading();
    SkipLines();
    // The live boxes stand at row 4.7; the printed code gives row 5.
    picCommentBoxPrepare2(1, 4.7, 1, 15, 4.5, kLightYellow, kBlue, 12, 0);
    picCommentBoxWordWrap(1, kExampleComment);
    picCommentBoxShow(1);
    picCommentBoxPrepare2(2, 4.7, 20, 15, 6, kLightYellow, kBlue, 12, 0);
    picCommentBoxWordWrap0(2, kExampleComment);
    picCommentBoxShow(2);
    PauseStep();
    CodeOfABox(9.2, "Here's the code for the first box:", 3, 10.4,
               "picCommentBoxPrepare2 1, 5, 1, 15, 4.5, RGB(255, 255, 224), vbBlue, 12, 0",
               "picCommentBoxWordWrap 1, ps$ : picCommentBoxShow 1");
    // The code here is written with a real backslash, so it acts and prints the routine's name in
    // red. That marks the name as the change from the first listing, unlike the slashes in
    // kExampleListing, which are meant to be read.
    CodeOfABox(15, "Here's the code for the second box:", 4, 16.1,
               "picCommentBoxPrepare2 2, 5, 20, 15, 6, RGB(255, 255, 224), vbBlue, 12, 0",
               "\\rpicCommentBoxWordWrap0\\z 2, ps$ : picCommentBoxShow 2");
    Locate(21, 1);
    WordWrap("Use \\cpicCommentBoxWordWrap0\\z instead of \\cpicCommentBoxWordWrap\\z to achieve the tighter look.");
    PauseStep();
}

void ThePrintingRoutines()
{
    Heading(2.5);
    Locate(3.5, 1);
    WordWrap("The primary SUB for printing in a comment box is \\cSUB picCommentBoxWordWrap\\z.  It's a lot like SUB "
             "Wordwrap: it does word-wrapping, and also allows you to have embedded color codes and embedded "
             "CHR$(13).");
    PauseStep();
    Locate(11, 1);
    WordWrap("Like SUB Wordwrap, it has variations for indenting, etc.  Here are the SUBs for printing in "
             "\\cpicCommentBox()\\z:");
    PauseStep();
    // Printed names only: nothing here calls them.
    Locate(14.5, 1);
    ListingLines({"- picCommentBoxWordWrap", "- picCommentBoxWordWraps", "- picCommentBoxWordWrap0 \\y<-- to resize\\z",
                  "- picCommentBoxWordWrapIndent", "- picCommentBoxWordWrapIndents", "- picCommentBoxWordWrapNarrow",
                  "- picCommentBoxWordWrapNarrows", "- picCommentBoxWordWrapIndentNarrow",
                  "- picCommentBoxWordWrapIndentNarrows"});
    PauseStep();
}

// Goes from the laborious way to the short ones. TheTighterLook has to come before
// TheCodeOfBothBoxes, which explains the pair of boxes introduced there.
void CommentBoxes()
{
    TheOldWay();
    TheHeadingBox();
    TheWordWrapBox();
    ProsAndCons();
    TheTighterLook();
    TheCodeOfBothBoxes();
    ThePrintingRoutines();
}

}  // namespace

// The title repeats the wording of kTitle as a literal, so a new title has to be entered in both
// places.
CORVANTA_DOCS_TOPIC(6, "  6. Using picCommentBox() - to show comments", CommentBoxes);

}  // namespace corvanta::docs
