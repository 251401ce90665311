/*
 * Prints into numbered print contexts, each with a row in a shared table for its font size, cell
 * size, position, margin, colour and the edges its text has reached. Wrapping, plain printing and
 * exponents build a text grid or profile from that row and leave the layout to the shared engine,
 * which comes back to picCommentBoxvoTextOut to draw. The grid moves the position inside the row,
 * so a call goes on where the last one ended.
 */
#include "lesson_window/frmQM.h"
#include "lesson_window/text_output.h"
#include "panels/panel_text.h"
#include "panels/print_contexts.h"
#include "platform/fatal.h"
#include "platform/surface.h"

namespace corvanta {
namespace {
// A context must have been prepared before anything is printed into it.
PrintInfoTable& preparedRow(int index, const char* routine)
{
    picCommentBoxSurface(index, routine);
    // Column 2 is the cell width; zero or less marks a context that nothing has prepared, and the
    // layout could not work with it.
    PrintInfoTable& t = gpicCommentBoxPrintInfo();
    if (t(index, 2) <= 0)
        fatalEnd(QStringLiteral("%1: print context %2 was not prepared").arg(QLatin1String(routine)).arg(index));
    return t;
}

int lineWidth(int index)
{
    // While it is on, the narrow width replaces the context's last column for the word wrap and
    // for the grid's plain printing alike.
    const EngineState& e = engine();
    return e.gNarrowOn == 1 ? RoundHalfEven(e.gNarrowWidth) : static_cast<int>(gpicCommentBoxPrintInfo()(index, 5));
}

PanelText contextText(int index, const char* routine)
{
    const PrintInfoTable& t = preparedRow(index, routine);
    const EngineState& e = engine();
    PanelText p;
    p.grid = commentBoxGrid(index);
    p.wrapWidth = lineWidth(index);
    p.gluedLineShorter = true;
    // Indent columns count from 1: margin 4, cell width 10 and indent column 5 give 4 + 1 x 10 x 4
    // = 44. With the indent off, lines start at the margin.
    p.lineStartX = t(index, 12) + e.gIndentOn * t(index, 2) * (e.gIndentCol - 1);
    p.wrapLineStep = t(index, 3);
    p.fullShorthand = false;
    // The colour is read from the table at each call, so a change made after the profile was built
    // still counts; the exponent size below is fixed now.
    p.rememberedColour = [index] { return static_cast<Colour>(gpicCommentBoxPrintInfo()(index, 8)); };
    p.setColour = [index](Colour c) { picCommentBoxSurface(index, "picCommentBoxWordWrap").setForeColor(c); };
    const int exponentSize = static_cast<int>(t(index, 11));
    p.printExponent = [index, exponentSize](const Text& s) { picCommentBoxvoPrintExponent1(index, s, exponentSize); };
    return p;
}

// The four codes the print contexts draw themselves, as line pairs from the
// cell's corner, for font sizes 15, 12 and 10.
struct Stroke {
    int x1, y1, x2, y2;
};
const std::vector<Stroke>& shape(unsigned char code, int size)
{
    static const std::vector<Stroke> none;
    static const std::vector<Stroke> minus15{{4, 8, 10, 8}, {4, 9, 10, 9}};
    static const std::vector<Stroke> minus12{{3, 7, 8, 7}, {3, 8, 8, 8}};
    static const std::vector<Stroke> minus10{{2, 5, 7, 5}, {2, 6, 7, 6}};
    static const std::vector<Stroke> times15{{2, 8, 8, 14}, {2, 14, 8, 8}};
    static const std::vector<Stroke> times12{{2, 7, 7, 12}, {2, 12, 7, 7}};
    static const std::vector<Stroke> times10{{1, 6, 5, 10}, {1, 10, 5, 6}};
    static const std::vector<Stroke> dot15{{4, 11, 7, 11}, {4, 12, 7, 12}, {4, 13, 7, 13}};
    static const std::vector<Stroke> dot12{{3, 9, 6, 9}, {3, 10, 6, 10}, {3, 11, 6, 11}};
    static const std::vector<Stroke> dot10{{3, 7, 5, 7}, {3, 8, 5, 8}};
    static const std::vector<Stroke> pi15{{0, 7, 12, 7},  {0, 8, 12, 8},   {2, 8, 2, 17},   {3, 8, 3, 17},
                                          {8, 8, 8, 17},  {9, 8, 9, 17},   {1, 16, 5, 16},  {1, 17, 5, 17},
                                          {7, 16, 11, 16}, {7, 17, 11, 17}};
    static const std::vector<Stroke> pi12{{0, 6, 9, 6}, {0, 7, 9, 7}, {2, 6, 2, 14},
                                          {3, 6, 3, 14}, {5, 6, 5, 14}, {6, 6, 6, 14}};
    static const std::vector<Stroke> pi10{{0, 5, 9, 5}, {0, 6, 9, 6}, {2, 6, 2, 12},
                                          {3, 6, 3, 12}, {5, 6, 5, 12}, {6, 6, 6, 12}};
    // Sizes other than 15 and 12 fall to the size 10 strokes; picCommentBoxvoTextOut lets just 10,
    // 12 and 15 get this far.
    const int k = size == 15 ? 0 : size == 12 ? 1 : 2;
    switch (code) {
    case 130: return k == 0 ? minus15 : k == 1 ? minus12 : minus10;
    case 141: return k == 0 ? times15 : k == 1 ? times12 : times10;
    case 248: return k == 0 ? dot15 : k == 1 ? dot12 : dot10;
    case 249: return k == 0 ? pi15 : k == 1 ? pi12 : pi10;
    default: return none;
    }
}

// These codes must match the cases in shape: one listed only here would leave an empty cell, and
// one listed only there would be printed as ordinary text.
bool drawnHere(unsigned char c) { return c == 130 || c == 141 || c == 248 || c == 249; }
}  // namespace

TextGrid commentBoxGrid(int index)
{
    PrintInfoTable& t = gpicCommentBoxPrintInfo();
    TextGrid g;
    // The grid points straight at the row's x and y, so moving the position through it changes the
    // table and outlasts this temporary grid.
    g.curXf = &t(index, 6);
    g.curYf = &t(index, 7);
    g.colWidth = static_cast<int>(t(index, 2));
    g.rowHeight = static_cast<int>(t(index, 3));
    g.leftMargin = static_cast<int>(t(index, 12));
    g.topMargin = 2;
    g.firstRow = index == 0 ? 2 : 1;
    g.maxCol = lineWidth(index);
    g.textOut = [index](const Text& s) { picCommentBoxvoTextOut(index, s); };
    return g;
}

void picCommentBoxWordWrap(int index, const Text& text)
{
    PanelWordWrap(contextText(index, "picCommentBoxWordWrap"), text);
}

void picCommentBoxWordWraps(int index, const Text& text)
{
    PanelWordWraps(contextText(index, "picCommentBoxWordWraps"), text);
}

void picCommentBoxWordWrapIndent(int index, const Text& text, double indentCol)
{
    EngineState& e = engine();
    // contextText reads both indent fields while it builds the profile, so they are set before the
    // wrap. The first line starts at the current position, not at the indent.
    e.gIndentOn = 1;
    e.gIndentCol = static_cast<float>(indentCol);
    picCommentBoxWordWrap(index, text);
    e.gIndentOn = 0;
}

void picCommentBoxWordWrap0(int index, const Text& text)
{
    PrintInfoTable& t = preparedRow(index, "picCommentBoxWordWrap0");
    if (index < 1)
        fatalEnd(QStringLiteral("picCommentBoxWordWrap0: there is no comment box %1").arg(index));
    // picCommentBoxvoTextOut can only raise these two edges, so they start at zero to measure this
    // text alone. A right edge of 203 and a bottom of 52 make the box 212 by 63.
    t(index, 9) = 0;
    t(index, 10) = 0;
    picCommentBoxWordWrap(index, text);
    Surface& box = *frmQM().picCommentBox[index];
    box.setGeometryPx(box.x(), box.y(), RoundHalfEven(t(index, 9) + 9), RoundHalfEven(t(index, 10) + 11));
}

void picCommentBoxvoPrint(int index)
{
    preparedRow(index, "picCommentBoxvoPrint");
    GridNewLine(commentBoxGrid(index));
}

void picCommentBoxvoPrint(int index, const Text& text)
{
    preparedRow(index, "picCommentBoxvoPrint");
    GridPrint(commentBoxGrid(index), text, engine().gNoNewLine == 1);
}

void picCommentBoxvoPrints(int index, const Text& text)
{
    preparedRow(index, "picCommentBoxvoPrints");
    GridPrint(commentBoxGrid(index), text, true);
}

void picCommentBoxvoPrintExponent1(int index, const Text& text, int size)
{
    // Offsets are in rows and columns: size 12 goes up three tenths of a row, size 10 a tenth of a
    // row up and a tenth of a column right. Sizes without a case are a fatal end.
    double dRow = 0, dCol = 0;
    switch (size) {
    case 8: dRow = -0.05; dCol = 0.15; break;
    case 10: dRow = -0.1; dCol = 0.1; break;
    case 12: dRow = -0.3; break;
    case 14: dRow = -0.4; break;
    default: fatalEnd();
    }
    preparedRow(index, "picCommentBoxvoPrintExponent1");
    ExponentPrinter printer;
    printer.place = [=](unsigned char ch) { return ExponentPlace{size, true, dRow, dCol, ch}; };
    printer.setFontSize = [index](int s) { picCommentBoxSetFontSize(index, s); };
    printer.restoreFontSize = [index] { picCommentBoxRestoreFontSize(index); };
    PanelPrintExponent(commentBoxGrid(index), text, printer);
}

void picCommentBoxvoPrintExponentExpression(int index, const Text& text, int size)
{
    // Each character gets its own call that stays on the line; a caret prints nothing and switches
    // between raised and plain.
    bool exponent = false;
    for (char ch : text) {
        if (ch == '^') {
            exponent = !exponent;
            continue;
        }
        if (ch == '\r')
            continue;  // a carriage return prints nothing here
        if (exponent)
            picCommentBoxvoPrintExponent1(index, Text(1, ch), size);
        else
            picCommentBoxvoPrints(index, Text(1, ch));
    }
}

void picCommentBoxvoTextOut(int index, const Text& text)
{
    PrintInfoTable& t = preparedRow(index, "picCommentBoxvoTextOut");
    Surface& s = picCommentBoxSurface(index, "picCommentBoxvoTextOut");
    const int charWidth = RoundHalfEven(t(index, 2));
    const int fontSize = RoundHalfEven(t(index, 1));
    int x = RoundHalfEven(t(index, 6));
    const int y = RoundHalfEven(t(index, 7));
    std::size_t i = 0;
    // Each round draws either a run of ordinary characters or one code made of strokes, and an
    // empty text still gets one round. x is a local copy: the position in the table is left for
    // the caller to move.
    do {
        std::size_t j = i;
        while (j < text.size() && !drawnHere(static_cast<unsigned char>(text[j])))
            ++j;
        if (j > i || text.empty()) {
            Text run = text.substr(i, j - i);
            // Character 255 is drawn as a blank, but just in this copy, so at the end of the text
            // it still counts towards the right edge below.
            for (char& ch : run)
                if (static_cast<unsigned char>(ch) == 255)
                    ch = ' ';
            DrawCellText(s, x, y, run, s.foreColor(), charWidth);
            x += static_cast<int>(run.size()) * charWidth;
        } else {
            const auto code = static_cast<unsigned char>(text[j]);
            if (fontSize != 10 && fontSize != 12 && fontSize != 15)
                fatalEnd();
            s.setDrawWidth(code == 141 ? 2 : 1);
            for (const Stroke& k : shape(code, fontSize))
                s.line(x + k.x1, y + k.y1, x + k.x2, y + k.y2, s.foreColor());
            s.setDrawWidth(1);
            x += charWidth;
            ++j;
        }
        s.refresh();
        i = j;
    } while (i < text.size());

    // One blank at the end is left out of the width: three letters and a blank at x 4 with cell
    // width 10 reach 34, not 44.
    double n = static_cast<double>(text.size());
    if (!text.empty() && text.back() == ' ')
        n -= 1;
    const int right = RoundHalfEven(n * t(index, 2) + t(index, 6));
    if (right > t(index, 9))
        t(index, 9) = right;
    const int bottom = RoundHalfEven(t(index, 3) + t(index, 7));
    if (bottom > t(index, 10))
        t(index, 10) = bottom;
}

}  // namespace corvanta
