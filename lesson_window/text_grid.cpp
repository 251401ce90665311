/*
 * Converts between cell addresses and pixels and prints wrapped text on a grid. A TextGrid only
 * points to its print position, so even a const grid moves the real cursor. textOut draws without
 * moving, and printLine then advances the position through GridSetPos. The lesson functions build
 * their grid anew from the engine state on each call, so changed margins or cell sizes apply from
 * the next print.
 */
#include "lesson_window/text_grid.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_output.h"

#include <QWidget>

namespace corvanta {

double GridX(const TextGrid& g) { return g.curXf ? *g.curXf : *g.curX; }
double GridY(const TextGrid& g) { return g.curYf ? *g.curYf : *g.curY; }

void GridSetPos(const TextGrid& g, double x, double y)
{
    // curXf alone selects the fractional form, so curXf and curYf must be set together.
    if (g.curXf) {
        *g.curXf = x;
        *g.curYf = y;
    } else {
        *g.curX = RoundHalfEven(x);
        *g.curY = RoundHalfEven(y);
    }
}

void GridLocate(const TextGrid& g, double row, double col)
{
    // Columns count from 1 and rows from firstRow. With 16 x 25 cells, margins 16 and 5 and
    // firstRow 2, row 3, column 5 lies at x = 4 * 16 + 16 = 80, y = 25 + 5 = 30.
    GridSetPos(g, (col - 1) * g.colWidth + g.leftMargin, (row - g.firstRow) * g.rowHeight + g.topMargin);
}

double GridColumn(const TextGrid& g)
{
    return static_cast<float>((GridX(g) - g.leftMargin) / g.colWidth + 1);
}

double GridRow(const TextGrid& g)
{
    return static_cast<float>((GridY(g) - g.topMargin) / g.rowHeight + g.firstRow);
}

void GridNewLine(const TextGrid& g) { GridSetPos(g, g.leftMargin, GridY(g) + g.rowHeight); }

namespace {
void printLine(const TextGrid& g, Text s, bool stayOnLine)
{
    double c = GridColumn(g);
    // A print that starts right of the margin column starts on the next line.
    if (RoundHalfEven(g.maxCol - c + 1) < 0) {
        GridNewLine(g);
        c = 1;
    }
    // From column 38 with maxCol 40, ten characters split into three here and seven on the next
    // line. At column 41 nothing fits, so an empty piece is output and the whole text moves down.
    while (static_cast<double>(s.size()) > g.maxCol - c + 1) {
        // A fresh line always takes at least one character, so a margin
        // narrower than one column cannot stall the print.
        const int fits = RoundHalfEven(g.maxCol - c + 1);
        const auto n = static_cast<std::size_t>(std::max(c == 1 ? 1 : 0, fits));
        g.textOut(s.substr(0, n));
        s.erase(0, n);
        GridNewLine(g);
        c = 1;
    }
    g.textOut(s);
    if (!stayOnLine)
        GridNewLine(g);
    else
        GridSetPos(g, GridX(g) + static_cast<double>(s.size()) * g.colWidth, GridY(g));
}
}  // namespace

void GridPrint(const TextGrid& g, const Text& text, bool stayOnLine)
{
    // A trailing return leaves an empty last piece, which is printed too: "A\r" moves down two
    // lines when stayOnLine is false.
    std::size_t start = 0;
    for (;;) {
        const std::size_t cr = text.find('\r', start);
        if (cr == Text::npos) {
            printLine(g, text.substr(start), stayOnLine);
            return;
        }
        printLine(g, text.substr(start, cr - start), stayOnLine);
        start = cr + 1;
    }
}

TextGrid CellGrid(int* curX, int* curY, int leftMargin, int topMargin, int firstRow, int maxCol,
                  std::function<void(const Text&)> textOut)
{
    const EngineState& e = engine();
    TextGrid g;
    g.curX = curX;
    g.curY = curY;
    g.colWidth = e.gColWidth;
    g.rowHeight = e.gRowHeight;
    g.leftMargin = leftMargin;
    g.topMargin = topMargin;
    g.firstRow = firstRow;
    g.maxCol = maxCol;
    g.textOut = std::move(textOut);
    return g;
}

TextGrid lessonGrid()
{
    EngineState& e = engine();
    return CellGrid(&e.gCurX, &e.gCurY, e.gLeftMargin, e.gTopMargin, 2, e.gMaxCol, voTextOut);
}

void Locate(double row, double col)
{
    EngineState& e = engine();
    GridLocate(lessonGrid(), row, col);
    // Taken from gCurX and gCurY after the move, so these hold the rounded pixels.
    e.gLocateX = e.gCurX;
    e.gLocateY = e.gCurY;
}

void voPrint() { GridNewLine(lessonGrid()); }

void voPrint(const Text& text) { GridPrint(lessonGrid(), text, engine().gNoNewLine == 1); }

void voPrint(const char* text) { voPrint(Text(text)); }

void voPrintNumber(double number) { voPrint(NumberText(number)); }

void voPrints(const Text& text)
{
    EngineState& e = engine();
    // The earlier value is put back, so a caller already holding the line keeps doing so.
    const int keep = e.gNoNewLine;
    e.gNoNewLine = 1;
    voPrint(text);
    e.gNoNewLine = keep;
}

// Goes through the printing path, so unlike voPrint() it stays on the line while gNoNewLine is 1.
void SkipLines() { voPrint(Text()); }

void SkipLines(double count)
{
    EngineState& e = engine();
    e.gCurX = e.gLeftMargin;
    // The sum is rounded, not the step: half a 25-pixel row from 30 gives 42.5, which goes to the
    // even 42.
    e.gCurY = RoundHalfEven(count * e.gRowHeight + e.gCurY);
}

void GetCursorColRow()
{
    EngineState& e = engine();
    const TextGrid g = lessonGrid();
    e.gCurCol = GridColumn(g);
    e.gCurRow = GridRow(g);
}

void wbGetCursorColRow()
{
    EngineState& e = engine();
    // The cast to double comes before the division, which would otherwise drop the fraction of a
    // column. Rows start at 1 here, not at 2 as on the lesson grid.
    e.gWbCurCol = static_cast<float>(static_cast<double>(e.gWbCurX - e.gWbLeftMargin) / e.gColWidth + 1);
    e.gWbCurRow = static_cast<float>(static_cast<double>(e.gWbCurY - e.gWbTopMargin) / e.gRowHeight + 1);
}

int ColEighthToPixel(double e8)
{
    const EngineState& e = engine();
    // Eighths count from zero at the left margin: with 16-pixel columns and margin 16, 8 gives
    // pixel 32.
    return RoundHalfEven(e8 * (e.gColWidth / 8.0) + e.gLeftMargin);
}

int RowEighthToPixel(double e8)
{
    const EngineState& e = engine();
    // Here 8, not 0, is the top margin. Smaller values reach above it and stop at 0: with 25-pixel
    // rows and margin 5, 0 would give -20.
    return std::max(0, RoundHalfEven((e8 - 8) * (e.gRowHeight / 8.0) + e.gTopMargin));
}

void ControlCenterRowCol(const QWidget* control)
{
    // Layout positions are whole pixels here (15 twips each), so the twips of
    // the formula cancel out.
    EngineState& e = engine();
    const QWidget* panel = frmQM().pnlLesson;
    // geometry() is relative to the control's parent, so subtracting the panel's origin below
    // gives panel coordinates when both share that parent.
    const QRect r = control->geometry();
    const double cx = r.left() + r.width() / 2.0;
    const double cy = r.top() + r.height() / 2.0;
    e.gControlCenter[2] = (cx - panel->x() - e.gLeftMargin) / e.gColWidth + 1;
    e.gControlCenter[1] = (cy - panel->y() - e.gTopMargin) / e.gRowHeight + 2;
}

}  // namespace corvanta
