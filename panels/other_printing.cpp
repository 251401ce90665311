/*
 * Prints shadowed headings, stacked fractions, wrapped text in other fonts, drawn symbols and
 * expressions placed by their width. In headings, wrapped text and expressions a ^ switches
 * exponents on and off. The cursor, margins and cell sizes come from the shared engine state, and
 * fonts and colours are set on the surface itself, so the routines take care of what they leave
 * there. Wrapped text needs NonLorixWordWrapSetup first, which stores the edges, line height and
 * font sizes that later calls use.
 */
#include "panels/other_printing.h"

#include "drawing/lines_boxes.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/surface_font.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "panels/panel_services.h"
#include "platform/fatal.h"
#include "platform/surface.h"

#include <cmath>

namespace corvanta {
namespace {
// The search goes on behind the inserted text, so a replacement is not searched again. `from` must
// not be empty, because an empty text is found at every position.
Text replaced(Text text, const Text& from, const Text& to)
{
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != Text::npos; pos += to.size())
        text.replace(pos, from.size(), to);
    return text;
}

QString q(const Text& text) { return TextToQString(text); }
}  // namespace

// The sizes of normal text, of an exponent and of a point inside an exponent: 20 gives 20, 13 and
// 16.
void ExponentSizeTable(double size, int out[3])
{
    out[0] = RoundHalfEven(size);
    out[1] = RoundHalfEven(size * 0.66);
    out[2] = RoundHalfEven(size * 0.8);
}

void PrintNiceHeading(int context, const Text& rawText, double row, double col, const QString& fontName, bool bold,
                      bool italic, double fontSize, Colour colour, Colour shadowColour, int depth,
                      int restoreFromTable)
{
    const Text text = replaced(rawText, "~", "\"");
    int sizes[3];
    ExponentSizeTable(fontSize, sizes);
    LessonWindow& w = frmQM();
    EngineState& e = engine();
    // Context 0 is the lesson panel, a negative one the wiper box, and a positive one the comment
    // box of that number.
    Surface& s = context == 0 ? *w.pnlLesson : context < 0 ? *w.picWiperBox : *w.picCommentBox[context];
    // Column -1 asks for centring and so passes the range check; its x is worked out further down,
    // once the width is known.
    if ((col != -1 && (col < 1 || col > 40)) || depth < 0 || depth > 3)
        fatalEnd();
    FontSpec spec;
    spec.name = fontName.isEmpty() ? QStringLiteral("Times New Roman") : fontName;
    spec.bold = bold;
    spec.italic = italic;
    spec.size = fontSize;
    applyFontSpec(s, spec);

    int x, y;
    if (context == 0) {
        // Row 2 of the panel lies at its top margin, while the boxes count their rows from 1.
        x = RoundHalfEven((col - 1) * e.gColWidth + e.gLeftMargin);
        y = RoundHalfEven((row - 2) * e.gRowHeight + e.gTopMargin);
    } else if (context < 0) {
        x = RoundHalfEven((col - 1) * e.gColWidth + e.gWbLeftMargin);
        y = RoundHalfEven((row - 1) * e.gRowHeight + e.gWbTopMargin);
    } else {
        x = RoundHalfEven((col - 1) * e.gColWidth + 4);
        y = RoundHalfEven((row - 1) * e.gRowHeight + 2);
    }
    const bool hasExponent = text.find('^') != Text::npos;
    if (!hasExponent) {
        if (col == -1)
            x = RoundHalfEven((s.bufferWidth() - s.textWidth(q(text))) / 2.0);
        // The layers go from back to front: depth 2 draws shadows at offsets (0, 0) and (-1, 1),
        // then the text itself over them at (-2, 2).
        for (int i = 0; i <= depth; ++i)
            s.drawText(x - i, y + i, q(text), i < depth ? shadowColour : colour);
    } else {
        // The ^ marks are taken out before measuring, as they are not drawn; exponents count at
        // full size here.
        if (col == -1)
            x = e.gColWidth + RoundHalfEven((s.bufferWidth() - s.textWidth(q(StripExponentMarks(text)))) / 2.0);
        for (int i = 0; i <= depth; ++i) {
            const Colour c = i < depth ? shadowColour : colour;
            // Each layer runs through the whole text again, so position and exponent switch start
            // afresh.
            double runX = x - i;
            bool exponent = false;
            for (unsigned char ch : text) {
                if (ch == '^') {
                    exponent = !exponent;
                    continue;
                }
                // An exponent differs by its size alone, as y stays the same for the whole
                // heading. A point gets the larger third size.
                setSurfaceFontSize(s, sizes[!exponent ? 0 : ch == '.' ? 2 : 1]);
                const QString glyph(QChar(Cp1252ToUnicode(ch)));
                s.drawText(RoundHalfEven(runX), y + i, glyph, c);
                runX += RoundHalfEven(s.textWidth(glyph));
            }
        }
    }
    // The heading's font must not stay behind for later printing. Comment boxes take theirs back
    // from the table in any case, the other surfaces only on request; a size that is not positive
    // there becomes 20.
    if (restoreFromTable == 1 || context > 0) {
        const PrintInfoTable& info = gpicCommentBoxPrintInfo();
        const int r = std::clamp(context, -1, 5);
        FontSpec restored;
        restored.size = info(r, 1) > 0 ? info(r, 1) : 20;
        applyFontSpec(s, restored);
        s.setForeColor(static_cast<Colour>(info(r, 8)));
    } else if (context == 0) {
        RestoreLorixFont();
    } else {
        wbRestoreLorixFont();
    }
}

// Blanks three rows, draws the bar on the middle one and centres both parts over the wider one's
// width, or over minWidth if that is larger. With parts of 1 and 3 columns, w is 3 and the
// numerator starts (3 - 1) / 2 = 1 column in. The cursor ends on the middle row right behind the
// fraction, so that text can go on there.
void PrintFraction(const Text& n, const Text& d, double minWidth, double barOffset, double shift)
{
    const int wn = ColumnLength(n), wd = ColumnLength(d);
    double w = std::max(wn, wd);
    if (minWidth > w)
        w = minWidth;
    EngineState& e = engine();
    GetCursorColRow();
    const double row = e.gCurRow, col = e.gCurCol;
    // Rounded up, so that a width of 2.5 still blanks 3 columns.
    const Text blanks(static_cast<std::size_t>(std::max(0.0, std::ceil(w))), ' ');
    for (int dr = -1; dr <= 1; ++dr) {
        Locate(row + dr, col);
        voPrints(blanks);
    }
    voDrawHorizLine(row + 0.05 + barOffset, col, col + w - 1, 3);
    // A positive shift brings both parts nearer to the bar by the same amount.
    Locate(row - 1 + shift, col + (w - wn) / 2);
    WordWraps(n);
    Locate(row + 1 - shift, col + (w - wd) / 2);
    WordWraps(d);
    Locate(row, col + w);
}

NonLorixWrapState& nonLorixWrapState()
{
    static NonLorixWrapState state;
    return state;
}

// The font has to be set before the line height is read from the panel. The ready mark of -1 set
// at the end is what NonLorixWordWrap insists on.
void NonLorixWordWrapSetup(const QString& fontName, bool bold, double fontSize, int leftX, int rightX, int extraGap)
{
    NonLorixWrapState& st = nonLorixWrapState();
    SetLessonFont(fontName.isEmpty() ? QStringLiteral("Times New Roman") : fontName, bold, fontSize);
    st.leftX = leftX;
    st.rightX = rightX;
    st.lineHeight = RoundHalfEven(frmQM().pnlLesson->textHeight() + extraGap);
    ExponentSizeTable(fontSize, st.fontSizes);
    engine().gNonLorixWordWrapReady = -1;
}

namespace {
void nonLorixNewLine()
{
    EngineState& e = engine();
    e.gLocateX = nonLorixWrapState().leftX;
    e.gLocateY += nonLorixWrapState().lineHeight;
}

// Draws one run from the cursor on, one line's share in each pass. A run that fits is drawn whole;
// otherwise it breaks at the last blank whose left part fits. Without such a blank it moves to a
// new line, and only a word that does not fit there either is cut.
void nonLorixPlace(Text text)
{
    EngineState& e = engine();
    NonLorixWrapState& st = nonLorixWrapState();
    Surface& panel = *frmQM().pnlLesson;
    auto width = [&panel](const Text& t) { return panel.textWidth(q(t)); };
    // Line breaks are judged at the base size, even for an exponent; only drawing and the advance
    // of the cursor use the piece's own size.
    SetFontSize(st.fontSizes[0]);
    while (!text.empty()) {
        Text part, rest;
        bool atBlank = false;
        if (e.gLocateX + width(text) <= st.rightX) {
            part = text;
        } else {
            bool found = false;
            // Going from the last blank to the first finds the longest part that fits. A blank at
            // 0 has to end the search, since b - 1 would wrap around.
            for (std::size_t b = text.rfind(' '); b != Text::npos; b = b == 0 ? Text::npos : text.rfind(' ', b - 1)) {
                if (e.gLocateX + width(text.substr(0, b)) <= st.rightX) {
                    part = text.substr(0, b);
                    rest = text.substr(b + 1);
                    // If nothing but blanks is left, the search gives npos, and the minimum turns
                    // that into erasing them all.
                    rest.erase(0, std::min(rest.size(), rest.find_first_not_of(' ')));
                    atBlank = found = true;
                    break;
                }
            }
            if (!found) {
                // This cannot repeat for the same word: after the new line the cursor is at leftX,
                // and the cut below takes over.
                if (e.gLocateX > st.leftX) {
                    nonLorixNewLine();
                    continue;
                }
                // A word wider than the line: as much of it as fits.
                std::size_t n = 1;
                // Starting from 1 makes each pass use up at least one character, so the loop ends
                // even when not one fits.
                while (n < text.size() && st.leftX + width(text.substr(0, n + 1)) <= st.rightX)
                    ++n;
                part = text.substr(0, n);
                rest = text.substr(n);
            }
        }
        const bool exponent = e.gWrapPieceIsExponent == 1;
        SetFontSize(st.fontSizes[!exponent ? 0 : part == "." ? 2 : 1]);
        panel.drawText(e.gLocateX, e.gLocateY, q(part), panel.foreColor());
        // The blank at the break is not drawn but counts in the advance, so a following piece
        // keeps its distance when nothing of this one is left.
        e.gLocateX += RoundHalfEven(width(atBlank ? part + " " : part));
        SetFontSize(st.fontSizes[0]);
        text = rest;
    }
    panel.refresh();
}
}  // namespace

// Works in two modes. The outer call, with gWrapSplitMode 0, cuts the text into colour pieces and
// sends each through NonLorixWordWraps; these inner calls find the mode at 1 and place the text.
// The closing new line comes from the outer call alone, and only if gNoNewLine was 0 on entry.
void NonLorixWordWrap(const Text& text)
{
    EngineState& e = engine();
    if (e.gNonLorixWordWrapReady != -1)
        fatalEnd(QStringLiteral("You are calling NonLorixWordWrap\nbut haven't called NonLorixWordWrapSetup"));
    if (e.gWrapSplitMode == 0) {
        Surface& panel = *frmQM().pnlLesson;
        const std::vector<ColourPiece> pieces = SplitColourPieces(text, e.gForeColor);
        const int keep = e.gNoNewLine;
        e.gWrapSplitMode = 1;
        for (const ColourPiece& piece : pieces) {
            panel.setForeColor(piece.colour);
            NonLorixWordWraps(piece.text);
        }
        if (keep == 0)
            nonLorixNewLine();
        // Left at 1, the mode would make the next call skip the colour pieces and the closing new
        // line.
        e.gWrapSplitMode = 0;
        panel.setForeColor(e.gForeColor);
        return;
    }
    Text p = text;
    // Each carriage return starts a new line: "a\rb" places a, moves down and leaves b for the
    // code below.
    for (std::size_t cr; (cr = p.find('\r')) != Text::npos;) {
        const Text before = p.substr(0, cr);
        if (!before.empty())
            NonLorixWordWraps(before);
        nonLorixNewLine();
        p.erase(0, cr + 1);
        if (p.empty())
            return;
    }
    if (p.find('^') == Text::npos) {
        nonLorixPlace(p);
        return;
    }
    // Each exponent character is a run of its own; other stretches are one.
    bool exponent = false;
    Text stretch;
    auto flush = [&] {
        if (stretch.empty())
            return;
        e.gWrapPiece = stretch;
        e.gWrapPieceIsExponent = 0;
        nonLorixPlace(stretch);
        stretch.clear();
    };
    // "x^12^+y" is placed as x, 1, 2 and +y. The flush at each mark keeps the stretches in order,
    // and the one after the loop places the tail.
    for (char ch : p) {
        if (ch == '^') {
            flush();
            exponent = !exponent;
            continue;
        }
        if (!exponent) {
            stretch.push_back(ch);
            continue;
        }
        e.gWrapPiece = Text(1, ch);
        e.gWrapPieceIsExponent = 1;
        nonLorixPlace(e.gWrapPiece);
        // Text without ^ marks is placed without setting this flag, so it must not stay at 1.
        e.gWrapPieceIsExponent = 0;
    }
    flush();
}

// The same printing without the closing new line. The old value is put back, so that nested calls
// do not change the caller's setting.
void NonLorixWordWraps(const Text& text)
{
    EngineState& e = engine();
    const int keep = e.gNoNewLine;
    e.gNoNewLine = 1;
    NonLorixWordWrap(text);
    e.gNoNewLine = keep;
}

// Draws the text from x, y in the surface's own units and moves the caller's x on behind it. Some
// codes are figures made of lines, scaled by the width of an A and the text height; 143 to 152 are
// the digits 0 to 9 in a font three sizes smaller.
void picPrintWithSpecialChars(Surface& c, const Text& text, double& x, double y, std::optional<Colour> colour,
                              std::optional<double> size)
{
    const Colour keepColour = c.foreColor();
    const FontSpec keepFont = fontSpecOf(c);
    if (colour)
        c.setForeColor(*colour);
    if (size)
        setSurfaceFontSize(c, RoundHalfEven(*size));
    const int keepWidth = c.drawWidth();
    const FillStyle keepFill = c.fillStyle();
    // Widths in the control's own units (pixels unless it has a user scale).
    const double unitsPerPixelX = c.hasUserScale() ? c.fromPixelX(1) - c.fromPixelX(0) : 1.0;
    const double unitsPerPixelY = c.hasUserScale() ? c.fromPixelY(1) - c.fromPixelY(0) : 1.0;
    const double W = c.textWidth(QStringLiteral("A")) * unitsPerPixelX;
    // On a scale that grows upwards a pixel step in y is negative; H has to be a positive size.
    const double H = std::abs(c.textHeight() * unitsPerPixelY);
    auto px = [&c](double ux) { return RoundHalfEven(c.toPixelX(ux)); };
    auto py = [&c](double uy) { return RoundHalfEven(c.toPixelY(uy)); };
    const Colour ink = c.foreColor();
    for (unsigned char ch : text) {
        // `a` counts character widths to the right of x and `b` heights subtracted from y, so
        // where y grows upwards a larger b lies lower.
        auto pt = [&](double a, double b) { return QPoint(px(x + a * W), py(y - b * H)); };
        auto polyline = [&](std::initializer_list<std::pair<double, double>> pts) {
            QPoint prev;
            bool first = true;
            for (const auto& [a, b] : pts) {
                const QPoint p = pt(a, b);
                if (!first)
                    c.line(prev.x(), prev.y(), p.x(), p.y(), ink);
                prev = p;
                first = false;
            }
        };
        switch (ch) {
        case 127:
            c.setDrawWidth(2);
            polyline({{0.55, 0.2}, {0.05, 0.75}, {0.95, 0.75}, {0.55, 0.2}});
            x += 1.1 * W;
            break;
        case 129:
            c.drawText(px(x), py(y), QStringLiteral("O"), ink);
            c.setDrawWidth(2);
            polyline({{0.15, 0.5}, {0.8, 0.5}});
            x += W;
            break;
        case 133:
            c.setDrawWidth(2);
            polyline({{0.1, 0.4}, {0.3, 0.3}, {0.5, 0.8}, {0.95, 0.1}});
            x += W;
            break;
        case 216: {
            c.setDrawWidth(1);
            const QPoint centre = pt(0.4, 0.3);
            // The radius goes back from units to pixels, and at least 1 keeps the circle visible
            // in small fonts.
            const int r = std::max(1, RoundHalfEven(0.2 * W / unitsPerPixelX));
            c.ellipse(centre.x() - r, centre.y() - r, centre.x() + r, centre.y() + r, ink);
            x += W;
            break;
        }
        case 217:
            c.setDrawWidth(2);
            polyline({{0.75, 0.2}, {0, 0.75}, {0.75, 0.75}});
            x += W;
            break;
        case 249:
            c.setDrawWidth(2);
            polyline({{0.35, 0.3}, {0.35, 0.75}});
            polyline({{0.7, 0.3}, {0.7, 0.75}});
            polyline({{0.1, 0.3}, {0.95, 0.3}});
            x += 1.1 * W;
            break;
        default:
            if (ch >= 143 && ch <= 152) {
                const FontSpec before = fontSpecOf(c);
                setSurfaceFontSize(c, before.size - 3);
                c.drawText(px(x + 0.05 * W), py(y), QString::number(ch - 143), ink);
                applyFontSpec(c, before);
                x += 0.9 * W;
            } else {
                const QString glyph(QChar(Cp1252ToUnicode(ch)));
                c.drawText(px(x), py(y), glyph, ink);
                x += c.textWidth(glyph) * unitsPerPixelX;
            }
            break;
        }
        c.setDrawWidth(1);
    }
    // Line width and fill style are put back in any case, colour and font only if the caller asked
    // for others.
    c.setDrawWidth(keepWidth);
    c.setFillStyle(keepFill);
    if (colour)
        c.setForeColor(keepColour);
    if (size)
        applyFontSpec(c, keepFont);
    c.refresh();
}

// Prints an expression that starts its own width to the left of pixel (col + 1) * 16: for column
// 10 and a text 50 wide that is 176 - 50 = 126. The suffix follows without being counted in the
// width. The cursor ends behind the last character, with the offset taken out of its y again.
void ctrlPrintExpression(const Text& rawText, double row, double col, int offset, Colour colour,
                         const QString& fontName, bool bold, double fontSize, const Text& suffix)
{
    EngineState& e = engine();
    Surface& panel = *frmQM().pnlLesson;
    const Colour keepColour = panel.foreColor();
    FontSpec keep = fontSpecOf(panel);
    keep.size = RoundHalfEven(keep.size);
    FontSpec spec = keep;
    spec.name = fontName;
    spec.bold = bold;
    spec.size = fontSize;
    applyFontSpec(panel, spec);
    panel.setForeColor(colour);

    Text text = replaced(rawText, "~", "\"");
    // Codes written out between backslashes become single characters before the text is measured.
    text = replaced(text, "\\215\\", Text(1, static_cast<char>(215)));
    text = replaced(text, "\\255\\", Text(1, static_cast<char>(255)));
    // Character 255 holds a place: it counts with its own width when measured but is drawn as a
    // blank.
    Text shown = text;
    for (char& ch : shown)
        if (static_cast<unsigned char>(ch) == 255)
            ch = ' ';

    // Locate supplies the y of the row; the x it sets is replaced by the next line.
    Locate(row, 1);
    e.gCurX = RoundHalfEven((col + 1) * 16 - panel.textWidth(q(text)));
    double cx = e.gCurX, cy = e.gCurY + offset;
    bool raised = false;
    for (unsigned char ch : shown) {
        if (ch == '^') {
            raised = !raised;
            setSurfaceFontSize(panel, raised ? spec.size - 4 : spec.size);
            // Four pixels up at the opening mark and four down at the closing one bring the text
            // back to its line.
            cy += raised ? -4 : 4;
            continue;
        }
        const QString glyph(QChar(Cp1252ToUnicode(ch)));
        cx += panel.drawText(RoundHalfEven(cx), RoundHalfEven(cy), glyph, colour);
    }
    if (!suffix.empty())
        cx += panel.drawText(RoundHalfEven(cx), RoundHalfEven(cy), q(suffix), colour);
    e.gCurX = RoundHalfEven(cx);
    e.gCurY = RoundHalfEven(cy - offset);
    panel.setForeColor(keepColour);
    applyFontSpec(panel, keep);
    panel.refresh();
}

}  // namespace corvanta
