// Topics 9 and 10: animation as the engine understands it (a rectangle of the
// lesson window sliding up, down, left or right), the animation routines run
// live one by one, and the routines that move controls smoothly.
#include "docs/docs_kit.h"

#include "drawing/animation.h"
#include "drawing/arrows.h"
#include "drawing/brackets.h"
#include "drawing/lines_boxes.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/word_wrap.h"
#include "panels/move_strings.h"
#include "panels/notes_gallery.h"
#include "panels/print_contexts.h"

namespace corvanta::docs {
namespace {

// Keeps running text to 38 columns, a little short of the full width of 40.
void Narrow(const Text& text) { WordWrapNarrow(text, 38); }

// --- Topic 9 ---

void AnimationHeading()
{
    NewScreen();
    TopicHeading("Types of animation");
}

// The paragraphs come one at a time, with a blank line before each and a pause after it, so text
// can be added to the list without working out rows.
void WhatAnimationIs()
{
    AnimationHeading();
    for (const char* paragraph :
         {"\\yAnimation\\z in the lessons is a REALLY important feature.  It helps clarify the presentation, and "
          "draws the student's attention to something we are focusing on.  Teachers and students like it.",
          "So what do we mean by \\yanimation\\z?  It is simply the movement of a rectangular area up, down, left, "
          "or right. Diagonal movement isn't possible.",
          "Maybe someday i'll try to implement diagonal animation.  Right now that doesn't seem important."}) {
        voPrint("");
        WordWrap(paragraph);
        PauseStep();
    }
}

// This screen also serves as the live example for the Anim routine, which TheAnimationRoutines
// explains without running it again. If the example changes here, the explanation there loses its
// support.
void AnExample()
{
    AnimationHeading();
    voPrint("");
    Narrow("We just said that animation is the movement of a rectangular area up, down, left, or right.  Let's look "
           "at an example.");
    PauseStep();
    voPrint("");
    Narrow("Let's say we are teaching how to solve an equation.  We'll show the equation, then we'll bring down a "
           "copy to work with.");
    PauseStep();
    Locate(15, 14);
    // The text is 14 characters long and starts at row 15, column 14. The Anim call below repeats
    // these figures as its rectangle, 14 wide and 1 high, so a longer equation would need a wider
    // rectangle or its end would stay behind.
    voPrint("2x + 1 = x - 5");
    PauseStep();
    // Down 2 rows without erasing: the equation stays and a copy stands below.
    Anim(15, 14, 14, 1, 2, 2, 100, 0);
    PauseStep();
    lblNotesPrepare(1, 16, 1, " We kept the \r  original and \r  brought down  \r  a copy ", kWhite, kBlue, QString(),
                    true, false, 10);
    lblNotesShow(1);
    // Points at the copy, not the original: row 17 is row 15 plus the 2 rows moved.
    voDrawArrowPointingRightWithColor(17, 12, kCyan, 10);
    PauseStep();
    Locate(20.5, 1);
    Narrow("In this example, we didn't want to \\yerase\\z the original.  So we gave the \\yerase\\z parameter a value "
           "of 0.");
    PauseStep();
}

// A yellow arrow pointing left at `row` and its note beside it.
void ParameterNote(double row, const char* note)
{
    voDrawArrowPointingLeftWithColor(row, 6, kYellow, 4);
    Locate(row, 10);
    voColorPrint(note, kYellow);
}

void TheParameters()
{
    AnimationHeading();
    voPrint("");
    Narrow("Here are the parameters we must specify when we do an animation: ");
    PauseStep();
    voPrint("");
    // The eight names take one row each, and the notes further down are placed by fixed rows: dr,
    // ds, sp and er must fall on rows 12 to 15. The list therefore has to begin on row 8, which
    // depends on how many rows the sentence above takes when wrapped.
    for (const char* name : {"rp", "cp", "wd", "ht", "dr", "ds", "sp", "er"})
        voColorPrint(name, kCyan);
    PauseStep();
    // The bracket gathers the first four names, which together describe the rectangle, so they
    // share a single note. The other four get a note each.
    Bracket2(9.7, 4.5, 4.1, 1, "R");
    voDrawArrowPointingLeftWithColor(9.5, 6, kYellow, 4);
    ArgumentLabels(9, 10, {"These define the", "rectangular area"});
    PauseStep();
    const std::pair<double, const char*> notes[] = {{12, "Direction: 1=U,2=D,3=L,4=R"},
                                                    {13, "Distance: in rows or columns"},
                                                    {14, "Speed: a larger # means slower"},
                                                    {15, "Erase flag: 1=erase, 0=no erase"}};
    for (const auto& [row, note] : notes) {
        ParameterNote(row, note);
        PauseStep();
    }
    picCommentBoxPrepare2(1, 17, 2, 36, 5, kCyan, kBlack, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, "\\rIMPORTANT POINT\\z");
    // Moves to row 3 inside the box, leaving a gap under the heading.
    picCommentBoxLocate(1, 3, 1);
    picCommentBoxWordWrap(1, "If the animation goes left or right (dr=3 or dr=4) and you want \\r" + Quote("no erase") +
                                 "\\z then set er=-1 (not er=0).");
    PauseStep();
}

// The explanation of the routine under discussion, below the list.
void Explain(const Text& text)
{
    // The explanation starts at row 14, just under the dividing line at row 13.2. It clears
    // nothing itself, so callers must wipe the previous text first. The print position is left
    // after the text, and some callers go on printing from there.
    Locate(14, 1);
    WordWrap(text);
    PauseStep();
}

// The routines are taken in turn by one pattern: the previous name goes back to white, the current
// one turns cyan, the explanation appears, an example runs, and an upward wipe clears the area.
// The names stand on rows 6 to 12 in list order, so Anim3 is on row 8 and MultiAnim on row 10. The
// ColourLines calls rely on those rows.
void TheAnimationRoutines()
{
    AnimationHeading();
    WordWrap("Here are the SUBs i have for animation:");
    SkipLines();
    // Anim4 and AnimGenlCase are listed only.
    ListingLines({"- Anim", "- Anim2", "- Anim3", "- Anim4", "- MultiAnim", "- AnimGenlCase", "- WipeAndErase"});
    PauseStep();
    voDrawHorizLine(13.2, 1, 40, 2);

    // Anim: its live example was the equation of the second screen.
    ColourLines(6, {"- Anim"}, kCyan);
    Explain("\\cSUB Anim\\z is the basic SUB for doing animation.  It requires that all parameters are integers.");
    // The wipes between routines are chosen to end at row 14, where Explain prints: here 17 less
    // 3, later 20 less 6, 22 less 8 and 23 less 9. The starting row depends on how far down the
    // text and its example reach.
    WipeAndErase("U", 17, 3, 50);

    ColourLines(6, {"- Anim"}, kWhite);
    ColourLines(7, {"- Anim2"}, kCyan);
    Explain("\\cSUB Anim2\\z allows us to have fractional values for these parameters: \r\\yrp,cp,wd,ht,ds\\z");
    Locate(18, 1);
    voPrint("x+y");
    PauseStep();
    // From half-way down the letters, slowly down half a row.
    Anim2(18.5, 1, 3, 1, 2, 0.5, 300, 1);
    PauseStep();
    picCommentBoxPrepare2(1, 18, 8, 30, 5, kCyan, kBlack, 12, 0);
    // These figures repeat the arguments of the Anim2 call above and have to be changed with it.
    picCommentBoxWordWrap0(1, "The parameters were:\rrp=18.5,cp=1,wd=3,ht=1\rdr=2,ds=.5,sp=300,er=1");
    picCommentBoxShow(1);
    PauseStep();
    // The box is a control and not printing on the panel, so it is hidden separately before the
    // printed rows are wiped.
    picCommentBoxHide(1);
    WipeAndErase("U", 20, 6, 50);

    ColourLines(7, {"- Anim2"}, kWhite);
    ColourLines(8, {"- Anim3"}, kCyan);
    Explain("\\cSUB Anim3\\z allows us to do a simultaneous animation of 2 rectangular areas.  It appears to be "
            "simultaneous, but actually we move box1 1 pixel, then box2 1 pixel.  We repeat until done.");
    Locate(21, 18);
    // The a stands in column 18, the plus in 20 and the b in 22. The first call takes the a down
    // to row 22 and the b up to row 20, the second carries them 4 columns in opposite directions,
    // and the third returns both to row 21, giving b + a. Passing on rows 20 and 22 keeps them
    // clear of the plus, which never moves.
    voPrint("a + b");
    PauseStep();
    // The a and the b trade places: apart vertically, across, together again.
    Anim3(21, 18, 1, 1, 2, 21, 22, 1, 1, 1, 1, 100, 1);
    // Its starting points are where the first call left the letters. The three calls form a chain,
    // so a change to one distance affects the coordinates of the calls after it.
    Anim3(22, 18, 1, 1, 4, 20, 22, 1, 1, 3, 4, 100, 1);
    Anim3(22, 22, 1, 1, 1, 20, 18, 1, 1, 2, 1, 100, 1);
    PauseStep();
    lblNotesPrepare(1, 20.5, 28, " This took 3 calls \r  to SUB Anim3 ", kWhite, kBlue, QString(), true, false, 10);
    lblNotesShow(1);
    voDrawArrowPointingLeftWithColor(21, 24, kCyan, 7);
    PauseStep();
    lblNotesHide(1);
    WipeAndErase("U", 22, 8, 50);

    ColourLines(8, {"- Anim3"}, kWhite);
    ColourLines(10, {"- MultiAnim"}, kCyan);
    Explain("\\cSUB MultiAnim\\z is like \\ySUB Anim\\z.  Except it lets you specify several moves that take place one "
            "after the other.  E.g., if we want a box to move up 2, right 5, down 2, we specify it in a string like "
            "this: " +
            Quote("U02R05D02") + ".");
    Locate(22, 18);
    voPrint("a + b");
    PauseStep();
    // The rectangle is 5 wide and 1 high, the size of the printed text. From row 22, column 18 it
    // goes up to row 20, right to column 23 and down to row 22, so the text ends 5 columns to the
    // right of where it began.
    MultiAnim(22, 18, 5, 1, "U02R05D02", 100, 1, 0.1);
    PauseStep();
    // Starts at row 23, one row lower than the wipe before it, because this example ends on row 22
    // and has to be cleared too.
    WipeAndErase("U", 23, 9, 50);

    ColourLines(10, {"- MultiAnim"}, kWhite);
    ColourLines(12, {"- WipeAndErase"}, kCyan);
    Explain("\\cSUB WipeAndErase\\z moves a row (all 40 columns) up or down.  We use this routine often to erase the "
            "contents of an area before doing more printing in it.");
    // Here the wipe is also the example: it removes the explanation just read, and the next text
    // refers back to it.
    WipeAndErase("U", 22, 8, 50);
    Explain("Like that!");
    Locate(16, 1);
    WordWrap("The row that we move is usually blank, but sometimes it will have some content.  E.g., sometimes we "
             "erase by moving a line up.");
    PauseStep();
    // The line is drawn on row 21, the same row the wipe below starts from, so it is inside the
    // moving band and travels with it.
    voDrawHorizLineWithColor(21, 1, 40, 2, kWhite);
    PauseStep();
    // The white line travels up and wipes the text it passes.
    WipeAndErase("U", 21, 7.9, 50);
    PauseStep();
}

void TypesOfAnimation()
{
    WhatAnimationIs();
    AnExample();
    TheParameters();
    TheAnimationRoutines();
}

// --- Topic 10 ---

void MovingHeading()
{
    NewScreen();
    TopicHeading("Moving controls smoothly");
}

// Introduces the controls before the routines that move them. The last paragraph prepares the way
// for ctrlMove, which the next screen explains last.
void WhichControlsMove()
{
    MovingHeading();
    voPrint("");
    Narrow("There are a number of controls that we display in the lesson window.  Sometimes we want to move them to a "
           "different location to make room for the presentation.");
    PauseStep();
    SkipLines();
    WordWrap("We have SUBs to move these controls:");
    SkipLines();
    ListingLines({"- picCommentBox()", "- picGraph2D()", "- picPrintCellBox", "- picWiperBox"});
    PauseStep();
    SkipLines();
    WordWrap("While we don't have SUBs to move \\ylblNotes()\\z or \\ypicGalleryImage()\\z, we'll see there's a way we "
             "can move these as well.");
    PauseStep();
}

// Follows the pattern of TheAnimationRoutines, with the names on rows 8 to 12 and explanations
// from row 14. ColourLines depends on those rows, so a new entry would also push the list towards
// the line at 13.2.
void TheMovingRoutines()
{
    MovingHeading();
    SkipLines();
    WordWrap("Here are the SUBs i have for moving controls:");
    SkipLines();
    // Only picCommentBoxMove runs here; the others are printed.
    ListingLines({"- picCommentBoxMove", "- picGraph2DMove", "- picPrintCellBoxMove", "- wbMove", "- ctrlMove"});
    PauseStep();
    voDrawHorizLine(13.2, 1, 40, 2);
    ColourLines(8, {"- picCommentBoxMove"}, kCyan);
    Explain("\\cSUB picCommentBoxMove\\z lets you move a picCommentBox() control up-down and/or left-right.");
    picCommentBoxPrepare2(1, 18, 10, 25, 5, kCyan, kBlack, 12, 0);
    picCommentBoxWordWrap0(1, "i am a typical\rpicCommentBox() control,\rperhaps \\rcuter\\z than most.");
    picCommentBoxShow(1);
    PauseStep();
    // The arguments are rows, columns, which direction goes first, and speed. Starting from row
    // 18, column 10, the box ends at row 20, column 15.
    picCommentBoxMove(1, 2, 5, QStringLiteral("H"), 100);
    PauseStep();
    picCommentBoxHide(1);
    WipeAndErase("U", 17, 3, 50);
    ColourLines(8, {"- picCommentBoxMove"}, kWhite);
    // One call colours three neighbouring names, rows 9 to 11, because they share an explanation.
    ColourLines(9, {"- picGraph2DMove", "- picPrintCellBoxMove", "- wbMove"}, kCyan);
    Explain("These three work in basically the same way.  You specify the number of rows to move, the number of "
            "columns to move, which direction to do first, and the animation speed.");
    // Carries on from where Explain left the print position, with no row of its own, so this
    // sentence moves down if the explanation above grows. The longer text is also why the next
    // wipe starts at row 22 and not at 17.
    SkipLines();
    WordWrap("To move a control \\yupward\\z, specify the number of rows as a \\ynegative number\\z.");
    PauseStep();
    WipeAndErase("U", 22, 8, 50);
    ColourLines(9, {"- picGraph2DMove", "- picPrintCellBoxMove", "- wbMove"}, kWhite);
    ColourLines(12, {"- ctrlMove"}, kCyan);
    Explain("\\cSUB ctrlMove\\z lets you move any control up-down and/or left-right.");
    SkipLines();
    WordWrap("Here is how to move lblNotes(2) up 3 rows and right 4 columns:");
    SkipLines();
    // Printed as an example and not run. It follows the sign rule given just before: -3 is 3 rows
    // up and 4 is 4 columns to the right.
    WordWrap("   \\yctrlMove lblNotes(2),-3,4," + Quote("V") + ",50\\z");
    PauseStep();
}

void MovingControls()
{
    WhichControlsMove();
    TheMovingRoutines();
}

}  // namespace

CORVANTA_DOCS_TOPIC(9, "  9. Types of animation", TypesOfAnimation);
// This entry has one leading blank where topic 9 has two, which keeps the numbers of the menu
// lines aligned.
CORVANTA_DOCS_TOPIC(10, " 10. Moving controls smoothly", MovingControls);

}  // namespace corvanta::docs
