/*
 * Lays out marked-up panel text in layers. PanelWordWrap expands the shorthand and splits the text
 * into colour segments; innerCall splits a segment at carriage returns and then at carets;
 * wrapLines breaks what is left at blanks and prints it through the surface's callbacks. The
 * layers pass hints about the following piece through shared engine fields, so two wraps cannot be
 * interleaved.
 */
#include "panels/panel_text.h"

#include "lesson_window/engine_state.h"

#include <cmath>

namespace corvanta {
namespace {

// The shared working flags belong to one word wrap at a time; a fatal end in
// the middle must not leave the next wrap thinking it is an inner call.
struct SplitModeScope {
    SplitModeScope() { engine().gWrapSplitMode = 1; }
    ~SplitModeScope()
    {
        engine().gWrapSplitMode = 0;
        engine().gWrapSpaceBefore = 0;
    }
};

struct NoNewLineScope {
    int keep;
    NoNewLineScope() : keep(engine().gNoNewLine) { engine().gNoNewLine = 1; }
    ~NoNewLineScope() { engine().gNoNewLine = keep; }
};

void wrapNewLine(const PanelText& p) { GridSetPos(p.grid, p.lineStartX, GridY(p.grid) + p.wrapLineStep); }

bool atLineStart(const PanelText& p) { return std::fabs(GridX(p.grid) - p.lineStartX) < 1e-6; }

int currentWidth(const PanelText& p)
{
    // Where the surface asks for it, a width of 30 becomes 29 for a piece that the next one
    // touches.
    return p.wrapWidth - (p.gluedLineShorter && engine().gWrapSpaceBefore == -1 ? 1 : 0);
}

void dropLeadingBlanks(Text& t)
{
    const std::size_t first = t.find_first_not_of(' ');
    t.erase(0, first == Text::npos ? t.size() : first);
}

// Next segment or piece glued to this one: it exists and does not begin
// with a blank (an empty one counts as glued).
int gluedFlag(const Text* next) { return next && (next->empty() || (*next)[0] != ' ') ? -1 : 0; }

void innerCall(const PanelText& p, Text text);

void wraps(const PanelText& p, const Text& text)
{
    NoNewLineScope stay;
    innerCall(p, text);
}

// Prints what fits, then goes round again with the rest. With width 20, column 1 and a text of 18
// letters, a blank and 5 letters, the search starts at position 21 and finds the blank at 19; 18
// letters are printed and the position moves 19 cells to column 20. The 5 letters neither fit
// there nor hold a blank, so the second round starts a new line and the third prints them.
void wrapLines(const PanelText& p, Text text)
{
    EngineState& e = engine();
    bool cut = false;
    for (;;) {
        const double c = GridColumn(p.grid);
        const int w = currentWidth(p);
        const double n = static_cast<double>(text.size());
        Text part, rest;
        bool search = true;
        double limit = w;
        // A glued piece that would end exactly at the margin is searched for an earlier blank, so
        // its last word can move down with what follows.
        if ((c - 1) + n == w && e.gWrapSpaceBefore == -1)
            limit = w - 1;
        else if ((c - 1) + n <= w)
            search = false;
        if (!search) {
            part = text;
        } else {
            bool found = false;
            for (int i = RoundHalfEven(limit - c + 2); i >= 1; --i) {
                if (i <= static_cast<int>(text.size()) && text[static_cast<std::size_t>(i - 1)] == ' ') {
                    part = text.substr(0, static_cast<std::size_t>(i - 1));
                    rest = text.substr(static_cast<std::size_t>(i));
                    dropLeadingBlanks(rest);
                    cut = true;
                    found = true;
                    break;
                }
            }
            if (!found) {
                if (!atLineStart(p)) {
                    // The new line puts the position at the line start, so the same text cannot
                    // come back to this branch and the loop ends.
                    wrapNewLine(p);
                    continue;
                }
                // Already at the line start: a word longer than the line is
                // cut at the margin, one that fits goes whole.
                if ((c - 1) + n <= w) {
                    part = text;
                } else {
                    // Taking at least one character shortens the text each round, even when the
                    // width leaves no room.
                    const auto k = static_cast<std::size_t>(std::max(1, RoundHalfEven(w - c + 1)));
                    part = text.substr(0, k);
                    rest = text.substr(k);
                }
            }
        }
        if (e.gWrapPieceIsExponent == 1) {
            p.printExponent(part);
            if (cut)
                GridSetPos(p.grid, GridX(p.grid) + p.grid.colWidth, GridY(p.grid));
        } else {
            p.grid.textOut(part);
            GridSetPos(p.grid, GridX(p.grid) + static_cast<double>(part.size() + (cut ? 1 : 0)) * p.grid.colWidth,
                       GridY(p.grid));
            cut = false;
        }
        if (rest.empty())
            return;
        text = rest;
    }
}

// Text before a carriage return and each caret piece go through wraps, which calls back here; they
// no longer hold the mark they were cut at, so the recursion ends in wrapLines.
void innerCall(const PanelText& p, Text text)
{
    EngineState& e = engine();
    for (std::size_t cr; (cr = text.find('\r')) != Text::npos;) {
        const Text before = text.substr(0, cr);
        if (!before.empty())
            wraps(p, before);
        wrapNewLine(p);
        text.erase(0, cr + 1);
        if (text.empty())
            return;
    }
    if (text.find('^') != Text::npos) {
        const std::vector<CaretPiece> pieces = SplitCaretPieces(text);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            e.gWrapPiece = pieces[i].text;
            e.gWrapPieceIsExponent = pieces[i].exponent ? 1 : 0;
            // The last piece borders on the next colour segment, so it takes the flag kept for the
            // whole segment. In x^2^+1 the x and the 2 count as glued, and +1 takes the kept flag.
            e.gWrapSpaceBefore = i + 1 < pieces.size() ? gluedFlag(&pieces[i + 1].text) : e.gWrapSpaceBefore2;
            wraps(p, pieces[i].text);
        }
        e.gWrapPieceIsExponent = 0;
        return;
    }
    wrapLines(p, text);
}

// Colour segments: a code letter or a lone backslash at the very end adds
// nothing.
std::vector<ColourPiece> colourSegments(const Text& text, Colour remembered)
{
    std::vector<ColourPiece> segments = SplitColourPieces(text, remembered);
    // An empty last segment would count as glued to the one before it and could make that one wrap
    // early.
    if (segments.size() > 1 && segments.back().text.empty() && !text.empty() && text.back() == '\\')
        segments.pop_back();
    return segments;
}
}  // namespace

Text TildeToQuote(Text text)
{
    for (char& ch : text)
        if (ch == '~')
            ch = '"';
    return text;
}

std::vector<CaretPiece> SplitCaretPieces(const Text& text)
{
    // The text x^12^+y gives x, 1, 2 and +y, with 1 and 2 as exponents; without a closing caret
    // everything up to the end is an exponent.
    std::vector<CaretPiece> pieces;
    bool exponent = false;
    bool startNew = true;
    for (char ch : text) {
        if (ch == '^') {
            exponent = !exponent;
            continue;
        }
        if (exponent) {
            pieces.push_back({Text(1, ch), true});
            startNew = true;
            continue;
        }
        if (startNew)
            pieces.push_back({Text(), false});
        pieces.back().text.push_back(ch);
        startNew = false;
    }
    return pieces;
}

void PanelWordWrap(const PanelText& p, const Text& marked)
{
    EngineState& e = engine();
    const Text text = p.fullShorthand ? ExpandTrigShorthand(marked) : TildeToQuote(marked);
    // A call made while a wrap is running just adds its text at the position: no colour codes are
    // split and no closing new line follows.
    if (e.gWrapSplitMode == 1) {
        innerCall(p, text);
        return;
    }
    const std::vector<ColourPiece> segments = colourSegments(text, p.rememberedColour());
    const int keepNoNewLine = e.gNoNewLine;
    {
        SplitModeScope split;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            p.setColour(segments[i].colour);
            e.gWrapSpaceBefore = gluedFlag(i + 1 < segments.size() ? &segments[i + 1].text : nullptr);
            e.gWrapSpaceBefore2 = e.gWrapSpaceBefore;
            wraps(p, segments[i].text);
        }
        if (keepNoNewLine == 0)
            wrapNewLine(p);
    }
    p.setColour(p.rememberedColour());
}

void PanelWordWraps(const PanelText& p, const Text& text)
{
    NoNewLineScope stay;
    PanelWordWrap(p, text);
}

void PanelPrintExponent(const TextGrid& g, const Text& text, const ExponentPrinter& printer)
{
    if (text.empty())
        return;
    const double r0 = GridRow(g), c0 = GridColumn(g);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto ch = static_cast<unsigned char>(text[k]);
        const double r = GridRow(g), c = GridColumn(g);
        const ExponentPlace place = printer.place(ch);
        if (place.fontSize > 0)
            printer.setFontSize(place.fontSize);
        if (place.moves)
            GridLocate(g, r + place.dRow, c + place.dCol);
        GridPrint(g, Text(1, static_cast<char>(place.printed)), true);
        printer.restoreFontSize();
        // Going back to the starting line each time keeps the offsets from adding up: from column
        // 5, two characters are placed relative to 5 and 6, and the position ends at 7.
        GridLocate(g, r0, c0 + static_cast<double>(k + 1));
    }
}

}  // namespace corvanta
