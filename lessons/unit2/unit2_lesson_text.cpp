/*
 * Prints padded lines, draws the full-width rule and points an arrow at the answer, all at text or
 * graph positions the caller passes in.
 */
#include "lessons/unit2/unit2_lesson_text.h"

#include "drawing/arrows.h"
#include "drawing/graph.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/text_grid.h"
#include "panels/notes_gallery.h"

namespace corvanta::unit2 {

void PrintLines(double row, std::initializer_list<Text> lines, std::size_t padTo)
{
    // Located once; the lines then follow one another. Lines of padTo characters or more are
    // printed uncut.
    Locate(row, 1);
    for (const Text& line : lines)
        voPrint(line.size() < padTo ? line + Text(padTo - line.size(), ' ') : line);
}

void DrawGraphRule(double graphRow) { GraphLine(0, graphRow, 279, graphRow); }

void ShowOurAnswer(double row, double column, double arrowRow, double arrowEndColumn)
{
    lblNotesPrepare(1, row, column, " Our Answer ", kCyan, kBlack, QString(), true, false, 12);
    lblNotesShow(1);
    // Must follow the placing of the note, since its centre gives the arrow's starting column.
    ControlCenterRowCol(frmQM().picNotes[1]);
    voDrawArrow1Segment(arrowRow, engine().gControlCenter[2], arrowRow, arrowEndColumn, kCyan, "NA", "A");
}

}  // namespace corvanta::unit2
