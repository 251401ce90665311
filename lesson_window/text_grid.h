#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "lesson_window/markup.h"

class QWidget;

namespace corvanta {

// A surface addressed as a grid of character cells: where its print position
// lives, its cell size and origin, its right margin column and its final text
// output. The lesson panel is the first grid; the explanation panels give
// their own.
struct TextGrid {
    int* curX = nullptr;
    int* curY = nullptr;
    // A grid that keeps its position in fractions of a pixel (the print
    // contexts) names these instead; Locate then does not round.
    double* curXf = nullptr;
    double* curYf = nullptr;
    int colWidth = 16;
    int rowHeight = 25;
    int leftMargin = 16;
    int topMargin = 5;
    int firstRow = 2;  // the row whose top lies at topMargin
    int maxCol = 40;
    std::function<void(const Text&)> textOut;  // draws at the print position, does not move it
};

// A grid of the lesson's cells (gColWidth x gRowHeight) with its own print
// position, margins, first row, margin column and text output.
TextGrid CellGrid(int* curX, int* curY, int leftMargin, int topMargin, int firstRow, int maxCol,
                  std::function<void(const Text&)> textOut);

// Grid routines shared by every grid printer.
double GridX(const TextGrid& grid);
double GridY(const TextGrid& grid);
// Whole-pixel grids round the position to the nearest pixel (half to even).
void GridSetPos(const TextGrid& grid, double x, double y);
void GridLocate(const TextGrid& grid, double row, double col);
double GridColumn(const TextGrid& grid);
double GridRow(const TextGrid& grid);
void GridNewLine(const TextGrid& grid);
// Prints with the hard wrap at the right margin column; `stayOnLine` leaves
// the position after the text. Carriage returns cut the text into lines.
void GridPrint(const TextGrid& grid, const Text& text, bool stayOnLine);

// --- The lesson panel ---
TextGrid lessonGrid();

void Locate(double row, double col);
// Prints at the print position and moves to the next line (stays on the line
// while gNoNewLine is 1); without an argument only moves to the next line.
void voPrint();
void voPrint(const Text& text);
void voPrint(const char* text);
void voPrintNumber(double number);  // the standard number text
template <typename T>
    requires std::is_arithmetic_v<T>
void voPrint(T number)
{
    voPrintNumber(static_cast<double>(number));
}
void voPrints(const Text& text);
void SkipLines();
void SkipLines(double count);
void GetCursorColRow();
void wbGetCursorColRow();
int ColEighthToPixel(double e);
int RowEighthToPixel(double e);
// Row (element 1) and column (element 2) of a lesson-window control's centre.
void ControlCenterRowCol(const QWidget* control);

}  // namespace corvanta
