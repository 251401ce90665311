// Topic 8: the print-cell table of the mixture problems: its controls, its
// routines one by one with a highlight moving down their list, and the code
// that fills two cells and moves the table, run live.
#include "docs/docs_kit.h"

#include "drawing/animation.h"
#include "drawing/lines_boxes.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/word_wrap.h"
#include "panels/move_strings.h"
#include "panels/print_cells.h"
#include "panels/print_contexts.h"

#include <vector>

namespace corvanta::docs {
namespace {

const Text kTitle = "Using Print Cells";
// The list of routines, one per row from this row down.
constexpr int kListRow = 9;
// The order matters: the position in this array decides the row on the screen, and the step table
// in TheRoutines refers to entries by index. Seven entries from row 9 fill rows 9 to 15, just
// above the dividing line at row 16, so another entry would need the rows below moved.
const char* const kRoutines[] = {"- picPrintCellBoxPrepare1", "- picPrintCellBoxPrepare2", "- picPrintCellBoxPrepare3",
                                  "- picPrintCellBoxShow",     "- picPrintCellBoxHide",     "- picPrintCellBoxPrint",
                                  "- picPrintCellBoxMove"};

void Heading()
{
    NewScreen();
    TopicHeading(kTitle);
    voPrint("");
}

void TheTable()
{
    Heading();
    // Wrapped at 38 columns, a little short of the 40-column lesson width.
    WordWrapNarrow("In some types of problems, it helps to use a table or grid to represent the quantities and "
                   "variables in the problem.  Mixture problems are one example.",
                   38);
    PauseStep();
    Locate(11, 1);
    WordWrap("Below you see the table i used in the lesson on mixture problems.");
    // The table is laid out first and made visible afterwards, the same order that the listing in
    // TheCodeRunLive teaches.
    picPrintCellBoxPrepare1(14);
    picPrintCellBoxShow();
    PauseStep();
}

void TheControls()
{
    Heading();
    voPrint("");
    WordWrap("The print cell table contains these controls:");
    PauseStep();
    // The blank line is printed before an item, not after it, so the pause falls right under the
    // text just added. The indent of 3 lines wrapped text up behind the two characters of the star
    // and its blank.
    for (const char* item :
         {"* a picture control that displays the outer box everything appears in: \\cpicPrintCellBox\\z",
          "* a control array for the print cells that we display the data in: \\cpicPrintCell(1-12)\\z",
          "* a control array to display the labels that appear in the margin: \\clblPrintCell(1-6)\\z"}) {
        voPrint("");
        WordWrapIndent(item, 3);
        PauseStep();
    }
}

// Reprints list entries first..last (indexes into kRoutines) in a colour.
void MarkRoutines(int first, int last, Colour colour)
{
    // Printing the same text again at the same place changes nothing but its colour. For example,
    // first 1 and last 2 recolour rows 10 and 11. When first is greater than last the loop does
    // not run, which is how the opening step marks nothing white.
    for (int i = first; i <= last; ++i) {
        Locate(kListRow + i, 1);
        voColorPrint(kRoutines[i], colour);
    }
}

void TheRoutines()
{
    Heading();
    // This sentence and the blank line after it must end so that the list starts at kListRow. The
    // list is first printed by plain flow, while MarkRoutines later prints over it at fixed rows;
    // if the two disagreed, names would appear twice.
    WordWrap("Here are the SUBs i have for working with the print cell box and its contents:");
    voPrint("");
    for (const char* routine : kRoutines)
        WordWrap(routine);
    PauseStep();
    voDrawHorizLine(16, 1, 40, 2);

    struct Step {
        int whiteFirst, whiteLast;  // the names discussed before (none when first > last)
        int cyanFirst, cyanLast;    // the names discussed now
        Text explanation;
    };
    // The white range of a step repeats the cyan range of the step before it, so the old highlight
    // is taken back as the new one is set. Inserting or reordering steps means adjusting the
    // neighbour's white range, and also the tests on k in the loop below.
    const std::vector<Step> steps = {
        {0, -1, 0, 0,
         "\\cSUB picPrintCellBoxPrepare1\\z was custom coded to achieve the particular look i wanted for the table in "
         "the " +
             Quote("mixture problems") + " lesson."},
        {0, 0, 1, 2,
         "\\cSUB picPrintCellBoxPrepare2\\z and \\cSUB" + Chr(255) +
             "picPrintCellBoxPrepare3\\z will be custom coded to achieve the particular look i need for other lessons."},
        {1, 2, 3, 4,
         "\\cSUB picPrintCellBoxShow\\z makes the print cell box visible.\r\r\\cSUB picPrintCellBoxHide\\z makes the "
         "print cell box invisible."},
        {3, 4, 5, 5,
         "\\cSUB picPrintCellBoxPrint\\z makes it easy to print in a print cell.  In this example, \\ywstring$\\z is "
         "printed in print cell 1, in black.  Text is always centered."},
        {5, 5, 6, 6,
         "\\cSUB picPrintCellBoxMove\\z lets you animate the movement of the print cell box to make room for other "
         "text or the explanation."},
    };
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        MarkRoutines(step.whiteFirst, step.whiteLast, kWhite);
        MarkRoutines(step.cyanFirst, step.cyanLast, kCyan);
        Locate(17, 1);
        WordWrap(step.explanation);
        // Step 3 explains printing in a cell and is the one step with a sample call, placed at row
        // 22.5 below the explanation.
        if (k == 3) {
            Locate(22.5, 1.5);
            voColorPrint("picPrintCellPrint 1, wstring$, vbBlack", kYellow);
        }
        // The reader gets this pause before the text is removed. The upward wipes all end at row
        // 17, where the next explanation starts: 21 less 4, 22 less 5, and 23.7 less 6.7 for step
        // 3, which starts lower to take the sample call at row 22.5 with it. The last step needs
        // no wipe because a new screen follows.
        PauseStep();
        // The explanation area is cleared for the next one.
        if (k <= 1)
            WipeAndErase("U", 21, 4, 50);
        else if (k == 2)
            WipeAndErase("U", 22, 5, 50);
        else if (k == 3)
            Anim2(23.7, 1, 40, 0.1, 1, 6.7, 50, 1);
    }
}

// The listing in the box and the calls below it show the same sequence, so a change to one belongs
// in the other too. Where the listing has GoSub 1900, the live code calls PauseStep.
void TheCodeRunLive()
{
    Heading();
    Locate(4.5, 1);
    WordWrap("Here's the code that produced the print cell box at the bottom, and does the movement.");
    ListingBox(1, 8, 5.5, 11);
    picCommentBoxWordWrap(1, "picPrintCellBoxPrepare1 14");
    picCommentBoxWordWrap(1, "picPrintCellBoxShow");
    // The plain lines are wrapped in Text because a braced list in a range loop needs a single
    // element type, and the joined lines beside them are already Text.
    for (const Text& line : {"picPrintCellPrint 1, " + Quote("3.45") + ", vbBlack",
                             "picPrintCellPrint 2, " + Quote("4.56") + ", vbBlack", Text("GoSub 1900"),
                             "picPrintCellBoxMove 2.5, 0, " + Quote("") + ", 100", Text("GoSub 1900")})
        picCommentBoxWordWrapIndent(1, line, 3);
    picPrintCellBoxPrepare1(14);
    picPrintCellBoxShow();
    picPrintCellPrint(1, "3.45", kBlack);
    picPrintCellPrint(2, "4.56", kBlack);
    PauseStep();
    // Rows come first, then columns: the table goes down 2.5 rows and not sideways, at speed 100.
    // The cells were filled before the move, so their numbers travel with the table.
    picPrintCellBoxMove(2.5, 0, QString(), 100);
    PauseStep();
}

void PrintCells()
{
    TheTable();
    TheControls();
    TheRoutines();
    TheCodeRunLive();
}

}  // namespace

CORVANTA_DOCS_TOPIC(8, "  8. Using Print Cells", PrintCells);

}  // namespace corvanta::docs
