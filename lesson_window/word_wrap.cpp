/*
 * Prints marked-up lesson text on the lesson panel, wrapped at a margin column. WordWrap works in
 * two passes told apart by gWrapSplitMode: the outer call cuts the text into colour pieces and
 * sends each back to itself through WordWraps, and the inner call hands its piece to printPiece,
 * which breaks it into lines. Lines go through voPrintExponentExpression, which prints normal,
 * raised and lowered runs in turn. Position, indent, narrow width and look-ahead travel in the
 * shared engine state, so flags set for one call are put back after it.
 */
#include "lesson_window/word_wrap.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "platform/fatal.h"

namespace corvanta {
namespace {
// Shift from the character's own cell, in rows and columns; a negative dRow raises it.
struct Placement {
    double dRow, dCol;
};

// Exponent: the row and column shift of one character at the given size.
Placement exponentPlacement(int size, unsigned char ch)
{
    // A p stands 0.2 of a column further right: at size 10 its column shift is 0.05 + 0.2 = 0.25.
    const double a = ch == 'p' ? 0.2 : 0;
    const bool dot = ch == '.';
    switch (size) {
    case 10: return dot ? Placement{-0.1, 0.05} : Placement{0.05, 0.05 + a};
    case 12: return {-0.3, a};
    case 14: return dot ? Placement{-0.1, 0.05} : Placement{0, a};
    case 15: return {-0.1, a};
    default: return {0, 0};
    }
}

Placement subscriptPlacement(int size, unsigned char ch)
{
    const bool dot = ch == '.';
    switch (size) {
    case 10: return dot ? Placement{0.6, 0.05} : Placement{0.75, 0.05};
    case 12: return {0.4, 0};
    case 14: return dot ? Placement{0.6, 0.05} : Placement{0.7, 0.1};
    case 15: return {0.6, 0};
    default: return {0, 0};
    }
}

void printShifted(const Text& text, int size, double rowOffset, Placement (*place)(int, unsigned char))
{
    // Checked before the text, so a size outside 10 to 15 ends the program even with nothing to
    // print.
    if (size < 10 || size > 15)
        fatalEnd();
    if (text.empty())
        return;
    EngineState& e = engine();
    GetCursorColRow();
    const double r0 = e.gCurRow, c0 = e.gCurCol;
    // Sizes 11 and 13 have no placement: their characters are printed unshifted in the font
    // already set, and rowOffset is not applied.
    const bool shifts = size != 11 && size != 13;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        GetCursorColRow();
        if (shifts) {
            const Placement p = place(size, ch);
            SetFontSize(size);
            Locate(e.gCurRow + p.dRow + rowOffset, e.gCurCol + p.dCol);
        }
        voPrints(Text(1, static_cast<char>(ch)));
        RestoreFontSize();
        // Counting from the start column keeps the shifts from adding up: three characters from
        // column 5 end at column 8 on the starting row.
        Locate(r0, c0 + static_cast<double>(i + 1));
    }
}

int wrapWidth()
{
    const EngineState& e = engine();
    return e.gNarrowOn == 1 ? static_cast<int>(e.gNarrowWidth) : e.gMaxCol;
}

// The word wrap's new line: back to the left margin or the indent column.
void wrapNewLine()
{
    // With the indent off the second term is 0; with indent column 3 and cells 16 wide the line
    // starts 32 right of the margin.
    EngineState& e = engine();
    const float x = static_cast<float>(e.gLeftMargin + e.gIndentOn * (e.gIndentCol - 1) * e.gColWidth);
    e.gCurX = RoundHalfEven(x);
    e.gCurY += e.gRowHeight;
}

int lineStartColumn()
{
    const EngineState& e = engine();
    return e.gIndentOn == 1 ? RoundHalfEven(e.gIndentCol) : 1;
}

void dropLeadingBlanks(Text& t)
{
    const std::size_t first = t.find_first_not_of(' ');
    t.erase(0, first == Text::npos ? t.size() : first);
}

void printPiece(Text p, int width)
{
    EngineState& e = engine();
    // The text before each carriage return goes through WordWraps and comes back here with no
    // return left in it. A return at the very end still starts a new line.
    for (std::size_t cr; (cr = p.find('\r')) != Text::npos;) {
        const Text before = p.substr(0, cr);
        if (!before.empty())
            WordWraps(before);
        wrapNewLine();
        p.erase(0, cr + 1);
        if (p.empty())
            return;
    }
    for (;;) {
        GetCursorColRow();
        const int c = RoundHalfEven(e.gCurCol);
        const int answer = WordWrapFindBreak(c, width, p, e.gWrapLookAhead);
        if (answer == kBreakWholeFits) {
            voPrintExponentExpression(p, 14);
            return;
        }
        if (answer == kBreakFitsWithoutBlank) {
            voPrintExponentExpression(p.substr(0, p.size() - 1), 14);
            return;
        }
        if (answer == kBreakNone) {
            if (c == lineStartColumn()) {
                // A word longer than the line: it fits without what follows
                // it, or it is broken at the margin.
                if ((c - 1) + ColumnLength(p) <= width) {
                    voPrintExponentExpression(p, 14);
                    return;
                }
                // The head gets the columns left on the line: at width 38 from column 3 that is 38
                // - 3 + 1 = 36.
                Text head, tail;
                CutAtColumns(p, width - c + 1, head, tail);
                voPrintExponentExpression(head, 14);
                wrapNewLine();
                p = tail;
                if (p.empty())
                    return;
                continue;
            }
            // The word may still fit on a line of its own, so the same text is tried again from
            // the new line's start, less one leading blank.
            wrapNewLine();
            if (!p.empty() && p[0] == ' ')
                p.erase(0, 1);
            continue;
        }
        if (answer == 0) {
            p.erase(0, 1);
            dropLeadingBlanks(p);
            wrapNewLine();
            if (p.empty())
                return;
            continue;
        }
        // The answer is the index of the blank to break at: for "ab cd" and 2, "ab" is printed and
        // the erase takes the blank as well, leaving "cd".
        voPrintExponentExpression(p.substr(0, static_cast<std::size_t>(answer)), 14);
        p.erase(0, static_cast<std::size_t>(answer) + 1);
        dropLeadingBlanks(p);
        wrapNewLine();
        if (p.empty())
            return;
    }
}
}  // namespace

void voPrintExponent1(const Text& text, int size, double rowOffset)
{
    printShifted(text, size, rowOffset, exponentPlacement);
}

void voPrintSubscript1(const Text& text, int size, double rowOffset)
{
    printShifted(text, size, rowOffset, subscriptPlacement);
}

void voPrintExponentExpression(const Text& text, int size, double rowOffset)
{
    if (!ExponentMarksValid(text))
        fatalEnd(QStringLiteral("An incorrect number of ^ or Chr$(250) characters appears in the string \n"
                                "supplied to SUB voPrintExponentExpression"));
    for (const TextRun& run : SplitExponentRuns(text)) {
        switch (run.kind) {
        case RunKind::Normal: voPrints(run.text); break;
        case RunKind::Exponent: voPrintExponent1(run.text, size, rowOffset); break;
        case RunKind::Subscript: voPrintSubscript1(run.text, size, rowOffset); break;
        }
    }
}

void WordWrap(const Text& marked)
{
    EngineState& e = engine();
    const Text text = ExpandTrigShorthand(marked);
    const int width = wrapWidth();
    if (width < 10)
        fatalEnd(QStringLiteral("The value of wid is too small"));
    if (e.gWrapSplitMode == 1) {
        printPiece(text, width);
        return;
    }
    Surface& panel = *frmQM().pnlLesson;
    const std::vector<ColourPiece> pieces = SplitColourPieces(text, e.gForeColor);
    const int keepNoNewLine = e.gNoNewLine;
    e.gWrapSplitMode = 1;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        panel.setForeColor(pieces[i].colour);
        Text later;
        // The text of all later pieces is the look-ahead, so that the break search can see a word
        // that runs on across a colour change.
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            later += pieces[j].text;
        e.gWrapLookAhead = MaskSpacesInExponents(later);
        WordWraps(pieces[i].text);
    }
    // The pieces were printed with gNoNewLine at 1, so the line end the caller asked for is made
    // once, here.
    if (keepNoNewLine == 0)
        wrapNewLine();
    // Left at 1, the flag would send the next call straight to printPiece without splitting its
    // colours.
    e.gWrapSplitMode = 0;
    panel.setForeColor(e.gForeColor);
}

void WordWraps(const Text& text)
{
    EngineState& e = engine();
    const int keep = e.gNoNewLine;
    e.gNoNewLine = 1;
    WordWrap(text);
    e.gNoNewLine = keep;
}

void WordWrapIndent(const Text& text, double indentCol)
{
    EngineState& e = engine();
    e.gIndentOn = 1;
    e.gIndentCol = static_cast<float>(indentCol);
    WordWrap(text);
    e.gIndentOn = 0;
    // The closing new line inside WordWrap still used the indent, so the print position is taken
    // back to the left margin here.
    e.gCurX = e.gLeftMargin;
}

void WordWrapNarrow(const Text& text, int width)
{
    EngineState& e = engine();
    e.gNarrowOn = 1;
    e.gNarrowWidth = width;
    WordWrap(text);
    e.gNarrowOn = 0;
}

void WordWrapIndentNarrow(const Text& text, double indentCol, int width)
{
    EngineState& e = engine();
    e.gNarrowOn = 1;
    e.gNarrowWidth = width;
    WordWrapIndent(text, indentCol);
    e.gNarrowOn = 0;
}

void WordWrap38(const Text& text) { WordWrapNarrow(text, 38); }

void voColorPrint(const Text& text, Colour colour)
{
    frmQM().pnlLesson->setForeColor(colour);
    voPrint(text);
    RestoreColor();
}

void voColorPrints(const Text& text, Colour colour)
{
    EngineState& e = engine();
    const int keep = e.gNoNewLine;
    e.gNoNewLine = 1;
    voColorPrint(text, colour);
    e.gNoNewLine = keep;
}

}  // namespace corvanta
