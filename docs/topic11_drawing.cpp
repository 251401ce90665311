// Topic 11: the catalogue of the lesson window's drawing routines. A list of
// their names; picking one shows its signature, an explanation and example
// calls in three comment boxes and makes the calls live below. The cycle
// repeats for as long as the topic runs: only a pause that ends the
// documentation leaves it.
#include "docs/docs_kit.h"
#include "docs/topic11_entries.h"

#include "drawing/brackets.h"
#include "drawing/lines_boxes.h"
#include "drawing/fills.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_mode.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "panels/print_contexts.h"
#include "panels/rules_and_hints.h"

#include <QListWidget>

namespace corvanta::docs {

namespace {
// Shared by the two places that prepare box 3, so the box keeps its colour when an entry prepares
// it again at another size.
constexpr Colour kPalePink = Rgb(255, 224, 224);
}  // namespace

// Joins the texts with two carriage returns, which leave a blank line between paragraphs: A, B, C
// become A, gap, B, gap, C. The test looks at the text gathered so far, not at the position, so an
// empty first paragraph adds no gap in front of the second.
Text Paragraphs(std::initializer_list<Text> paragraphs)
{
    Text out;
    for (const Text& p : paragraphs)
        out += (out.empty() ? "" : "\r\r") + p;
    return out;
}

void ExampleText(const Text& text) { picCommentBoxWordWrap(3, text); }

// A call too long for the box continues on an indented line, which keeps it apart from the next
// call. Lines that end in a carriage return leave a gap after them.
void ExampleLines(const std::vector<Text>& lines)
{
    for (const Text& line : lines)
        picCommentBoxWordWrapIndent(3, line, 3);
}

// Replaces the box 3 that ShowEntry has just prepared, at the same row and column, for calls that
// need more room. It must run before the example text is written, since the box starts empty
// again. The width has to leave space for the drawing: 25 columns from 0.5 end at 25.5, and the
// diagonal lines start at column 28.
void ReprepareExampleBox(double width, double height)
{
    picCommentBoxPrepare2(3, 18, 0.5, width, height, kPalePink, kBlack, 10, 0);
    picCommentBoxShow(3);
}

// Shows as text the assignments that DrawExampleTriangle makes, with the caller's lines after
// them; the numbers in the two functions have to be changed together.
std::vector<Text> TriangleLinesThen(std::initializer_list<Text> after)
{
    std::vector<Text> lines = {"gPoly(1, 1) = 19: gPoly(1, 2) = 38", "gPoly(2, 1) = 20: gPoly(2, 2) = 31",
                               "gPoly(3, 1) = 21: gPoly(3, 2) = 36"};
    lines.insert(lines.end(), after);
    return lines;
}

// voDrawPoly is given only the number of corners and the colour, so the corners must be in the
// engine's shared gPoly first: row 19 column 38, row 20 column 31, row 21 column 36. They stay
// there after the drawing, for a later call to use or overwrite.
void DrawExampleTriangle()
{
    auto& poly = engine().gPoly;
    poly(1, 1) = 19, poly(1, 2) = 38;
    poly(2, 1) = 20, poly(2, 2) = 31;
    poly(3, 1) = 21, poly(3, 2) = 36;
    voDrawPoly(3, kYellow);
}

// Fills its share of the catalogue; ShapeAndPaintEntries supplies the other positions. The key is
// the row in the list and the value gDrawingSubIndex takes, so changing a key moves the entry. An
// entry holds the list name, signature, explanation, a function that writes the example calls and
// one that makes them. Nothing ties the last two together: a number changed in the shown text must
// be changed in the live call as well.
DrawingEntries LineAndBoxEntries()
{
    DrawingEntries e;
    e[0] = {"Bracket", "Sub Bracket(rp, cp, wd, th, Optional dir)",
            Paragraphs({"This SUB prints a horizontal bracket.",
                        "If dir=2 or is omitted, the arrow points down.  If dir=1 the arrow points up.",
                        "The height of the vertical lines at each end is always 3 pixels."}),
            [] { ExampleText("Bracket 19, 28, 5, 2, 2\r\rBracket 21, 28, 6, 2, 1"); },
            [] {
                Bracket(19, 28, 5, 2, 2);
                Bracket(21, 28, 6, 2, 1);
            }};
    e[1] = {"Bracket2", "Sub Bracket2(rp, cp, ht, wd, direc$)",
            Paragraphs({"This SUB prints a vertical bracket.", "rp,cp refer to the midpoint of the bracket.",
                        "Typical ht=3.",
                        "wd refers to the width of the horizontal lines at top and bottom.  Typical wd=.4."}),
            [] { ExampleText("Bracket2 21, 28, 3, .4, " + Quote("L") + "\r\rBracket2 21, 34, 4, .8, " + Quote("R")); },
            [] {
                Bracket2(21, 28, 3, 0.4, "L");
                Bracket2(21, 34, 4, 0.8, "R");
            }};
    e[8] = {"voDrawBox", "Sub voDrawBox(rp1, cp1, rp2, cp2, colr, thickness)",
            Paragraphs({"This SUB draws a rectangle.", "You specify the upper left and lower right corners, the "
                                                           "color, and the thickness in pixels."}),
            [] { ExampleLines({"voDrawBox 19.5, 22, 21.5, 28, vbCyan, 1\r", "voDrawBox 18.5, 32, 22.5, 36, vbYellow, 5"}); },
            [] {
                voDrawBox(19.5, 22, 21.5, 28, kCyan, 1);
                voDrawBox(18.5, 32, 22.5, 36, kYellow, 5);
            }};
    e[9] = {"voDrawBoxFilled", "Sub voDrawBoxFilled(rp1, cp1, rp2, cp2, colr)",
            Paragraphs({"This SUB draws a rectangle filled with the color specified.",
                        "You specify the upper left and lower right corners.",
                        "To clear a rectangular area, specify \\bvbBlue\\z as the color."}),
            [] {
                ExampleLines({"voDrawBoxFilled 19.5, 22, 21.5, 28, vbCyan\r", "voDrawBoxFilled 18.5, 32, 22.5, 36, vbYellow"});
            },
            [] {
                voDrawBoxFilled(19.5, 22, 21.5, 28, kCyan);
                voDrawBoxFilled(18.5, 32, 22.5, 36, kYellow);
            }};
    e[10] = {"voDrawBoxInverse", "Sub voDrawBoxInverse(rp1, cp1, rp2, cp2)",
             Paragraphs({"This SUB draws the inverse for a rectangular area.  When you call it again, over the same "
                         "area, the text is returned to normal.",
                         "\\rIMPORTANT:\\z This only works over an area having white printed on blue.  Other colors "
                         "are changed in an unpredictable way."}),
             [] {
                 // Has to come before the lines are written, because preparing the box again drops
                 // what it holds.
                 ReprepareExampleBox(23, 5.8);
                 ExampleLines({"voDrawBoxInverse 18, 25, 19, 38\r", "voDrawBoxInverse 20.4, 24.9, 21.6, 38.1\r"});
                 ExampleText("\\rThe second example draws a box a little bigger than the text, to look less cramped.");
             },
             [] {
                 // The text must be on the panel before the inversion, which works on what is
                 // already drawn. Both lines are 14 characters long, so from column 25 they end at
                 // column 38, exactly the box given to the first call.
                 Locate(18, 25);
                 voPrint("hello there...");
                 Locate(19, 25);
                 voPrint("goodbye there.");
                 voDrawBoxInverse(18, 25, 19, 38);
                 // Printed half a row lower, so that the box from 20.4 to 21.6 and from 24.9 to
                 // 38.1 reaches 0.1 past the text's rows and columns on each side.
                 Locate(20.5, 25);
                 voPrint("hello there...");
                 Locate(21.5, 25);
                 voPrint("goodbye there.");
                 voDrawBoxInverse(20.4, 24.9, 21.6, 38.1);
             }};
    e[12] = {"voDrawDiagonalLineWithColor",
             "Sub voDrawDiagonalLineWithColor(rp1, col1, rp2, col2, thickness, colr&)",
             Paragraphs({"This SUB draws a diagonal line from rp1,cp1 to rp2,cp2.",
                         "You specify the color of the line, and the thickness in pixels."}),
             [] {
                 ReprepareExampleBox(25, 5.8);
                 ExampleLines({"voDrawDiagonalLineWithColor 19, 28, 23, 31, 1, vbRed\r",
                               "voDrawDiagonalLineWithColor 19, 31, 23, 34, 2, vbCyan\r",
                               "voDrawDiagonalLineWithColor 19, 34, 23, 37, 3, vbYellow"});
             },
             [] {
                 // Three parallel lines, each 4 rows down and 3 columns across. Each starts at the
                 // column where the one before ended (28, 31, 34), so the thicknesses 1, 2 and 3
                 // stand side by side.
                 voDrawDiagonalLineWithColor(19, 28, 23, 31, 1, kRed);
                 voDrawDiagonalLineWithColor(19, 31, 23, 34, 2, kCyan);
                 voDrawDiagonalLineWithColor(19, 34, 23, 37, 3, kYellow);
             }};
    e[13] = {"voDrawHorizLine", "Sub voDrawHorizLine(rp, col1, col2, thickness)",
             Paragraphs({"This SUB draws a horizontal line from rp,col1 to rp,col2.",
                         "You specify the thickness in pixels.", "The line is \\rwhite\\z."}),
             [] {
                 ReprepareExampleBox(22);
                 ExampleLines({"voDrawHorizLine 19, 27, 37, 1\r", "voDrawHorizLine 21, 27, 37, 2"});
             },
             [] {
                 voDrawHorizLine(19, 27, 37, 1);
                 voDrawHorizLine(21, 27, 37, 2);
             }};
    e[14] = {"voDrawHorizLineWithColor", "Sub voDrawHorizLineWithColor(rp, col1, col2, thickness, colr&)",
             Paragraphs({"This SUB draws a horizontal line from rp,col1 to rp,col2, in the color specified.",
                         "You specify the thickness in pixels."}),
             [] {
                 ExampleLines({"voDrawHorizLineWithColor 19, 27, 37, 1, vbCyan\r",
                               "voDrawHorizLineWithColor 21, 27, 37, 2, vbYellow"});
             },
             [] {
                 voDrawHorizLineWithColor(19, 27, 37, 1, kCyan);
                 voDrawHorizLineWithColor(21, 27, 37, 2, kYellow);
             }};
    // Used by the next two entries. Its text is copied into their explanations while they are
    // built, and the functions stored in them capture nothing, so it need not outlive this call.
    const Text roundCorners = "This SUB uses a WIN32 API to draw a rectangle with rounded corners.";
    e[18] = {"voDrawRoundRect", "Sub voDrawRoundRect(rp1, cp1, rp2, cp2, drawwid%, colr1&)",
             Paragraphs({roundCorners,
                         "You specify the upper left and lower right corners, the line thickness, and the color.",
                         "i've hardcoded the parameters that define how rounded the corners are."}),
             [] { ExampleText("voDrawRoundRect 19, 23, 22, 35, 3, vbYellow"); },
             [] { voDrawRoundRect(19, 23, 22, 35, 3, kYellow); }};
    e[19] = {"voDrawRoundRectFilled", "Sub voDrawRoundRectFilled(rp1, cp1, rp2, cp2, drawwid%, colr1&, colr2&)",
             Paragraphs({roundCorners, "Then i use \\rSUB Paint2\\z to fill the inside."}),
             [] { ExampleText("voDrawRoundRectFilled 19, 23, 22, 35, 3, vbRed, vbYellow"); },
             [] { voDrawRoundRectFilled(19, 23, 22, 35, 3, kRed, kYellow); }};
    e[20] = {"voDrawVertLine", "Sub voDrawVertLine(col, rp1, rp2, thickness)",
             Paragraphs({"This SUB draws a vertical line from rp1,col to rp2,col.",
                         "You specify the thickness in pixels.", "The line is \\rwhite\\z."}),
             [] { ExampleLines({"voDrawVertLine 28, 18, 22, 2\r", "voDrawVertLine 33, 19, 22, 3"}); },
             [] {
                 voDrawVertLine(28, 18, 22, 2);
                 voDrawVertLine(33, 19, 22, 3);
             }};
    e[21] = {"voDrawVertLineWithColor", "Sub voDrawVertLineWithColor(col, rp1, rp2, thickness, colr&)",
             Paragraphs({"This SUB draws a vertical line from rp1,col to rp2,col in the color specified.",
                         "You specify the thickness in pixels."}),
             [] {
                 ExampleLines({"voDrawVertLineWithColor 28, 18, 22, 2, vbCyan\r",
                               "voDrawVertLineWithColor 33, 19, 22, 3, vbYellow"});
             },
             [] {
                 voDrawVertLineWithColor(28, 18, 22, 2, kCyan);
                 voDrawVertLineWithColor(33, 19, 22, 3, kYellow);
             }};
    return e;
}

namespace {

// All 26 entries by position, built once.
const std::vector<DrawingEntry>& Entries()
{
    // Built on the first call and kept for the rest of the run, so references to its entries stay
    // valid. The vector has its full size from the start: a position that neither part fills keeps
    // an empty entry, and one that both fill gets the second part's.
    static const std::vector<DrawingEntry> entries = [] {
        std::vector<DrawingEntry> out(kDrawingEntryCount);
        // The checked access throws for a position outside the catalogue; a negative one becomes a
        // huge unsigned value in the cast and is caught the same way.
        for (const DrawingEntries& part : {LineAndBoxEntries(), ShapeAndPaintEntries()})
            for (const auto& [position, entry] : part)
                out.at(static_cast<std::size_t>(position)) = entry;
        return out;
    }();
    return entries;
}

void ShowTheList()
{
    NewScreen();
    TopicHeading("Drawing in the lesson window");
    voPrint("");
    lstDrawingSubsPrepare(5, 0.5, 19.5, 9);
    QListWidget* list = frmQM().lstDrawingSubs;
    // The list belongs to the window and outlives this topic, so without this a second visit would
    // add the names again below the old ones. Rows then match the positions in Entries(), which
    // lets a picked row serve as the index.
    list->clear();
    for (const DrawingEntry& entry : Entries())
        list->addItem(QString::fromLatin1(entry.listName));
    list->setCurrentRow(0);
    lstDrawingSubsShow();
    // Starts the first cycle on the selected top row, whatever an earlier visit left in this
    // shared value.
    engine().gDrawingSubIndex = 0;
}

// One cycle: the drawings of the last one cleared, the three boxes afresh,
// the picked entry shown and drawn.
void ShowEntry(int position)
{
    // Live drawings have to stay within rows 14 to 23 and columns 1 to 40: this fill is what
    // removes them, and anything outside it would remain through the following cycles.
    voDrawBoxFilled(14, 1, 23, 40, kBlue);
    // Starting at 14.7 with a height of 3, this box ends at 17.7, just above box 3 at row 18.
    picCommentBoxPrepare2(1, 14.7, 0.5, 40.2, 3, kCyan, kBlack, 10, 0);
    picCommentBoxShow(1);
    picCommentBoxPrepare2(2, 5, 20.7, 20, 9.2, kLightYellow, kBlack, 10, 0);
    picCommentBoxShow(2);
    picCommentBoxPrepare2(3, 18, 0.5, 20, 5.5, kPalePink, kBlack, 10, 0);
    picCommentBoxShow(3);
    // The index is shared engine state, so it is checked before use; a Qt list, for one, reports
    // row -1 when no row is current.
    if (position < 0 || position >= kDrawingEntryCount)
        return;  // three empty boxes, nothing drawn
    const DrawingEntry& entry = Entries()[static_cast<std::size_t>(position)];
    picCommentBoxWordWrapIndent(1, entry.signature, 3);
    picCommentBoxWordWrap(2, entry.explanation);
    // Runs before the live calls because it may prepare box 3 again at another size; the drawing
    // then goes beside the finished box. Both functions are tested first, as an entry can be
    // without them.
    if (entry.example)
        entry.example();
    if (entry.live)
        entry.live();
}

void DrawingInTheLessonWindow()
{
    // Called once, outside the loop: ShowEntry leaves the list alone, so its selection and scroll
    // position last from one cycle to the next.
    ShowTheList();
    // Each pause ends with a pick from the list, Continue or a click on the
    // window (the same entry again); the pass of the documentation ends at
    // a pause that asks to leave or to change the screen.
    for (;;) {
        // Read anew in each cycle, since a pick made during the pause reaches this loop only
        // through the shared index.
        ShowEntry(engine().gDrawingSubIndex);
        PauseStep();
        // The pause waits only in the documentation's own mode; in any other
        // the cycle would redraw without end, so the topic ends instead.
        if (engine().gLessonMode != static_cast<int>(LessonMode::ConceptScreens))
            return;
    }
}

}  // namespace

CORVANTA_DOCS_TOPIC(11, " 11. Drawing in the lesson window (arrows, etc.)", DrawingInTheLessonWindow);

}  // namespace corvanta::docs
