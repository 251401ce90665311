/*
 * Draws text into one answer box at the position saved in gAnswerBoxX and gAnswerBoxY, then moves
 * that position on. A text is cut into ordinary runs and single special characters; a run is drawn
 * in the box's font, a special character through DrawSpecialChar with a style bound to the box.
 * Exponent printing works on top of this: it splits the text at "^" marks, goes character by
 * character and sets the saved position itself. The box must have been placed and given a print
 * position first.
 */
#include "lesson_flow/answer_box_text.h"

#include "lesson_flow/answer_boxes.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/markup.h"
#include "lesson_window/number_format.h"
#include "lesson_window/lesson_font_chars.h"
#include "lesson_window/surface_font.h"
#include "platform/fatal.h"

namespace corvanta {
namespace {

// Byte range of the text with both ends included, so a special character has first equal to last.
// For a special character, code is its byte value.
struct Piece {
    std::size_t first;
    std::size_t last;
    int code;  // 0 a run of ordinary characters
};

// Neighbouring ordinary characters are joined by moving last forward; a special character closes
// the run. Two letters, a special character and a letter give the ranges 0-1, 2-2 and 3-3. An
// empty text gives no pieces.
std::vector<Piece> cutPieces(const std::string& text)
{
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsSpecialChar(c))
            pieces.push_back({i, i, c});
        else if (pieces.empty() || pieces.back().code != 0)
            pieces.push_back({i, i, 0});
        else
            pieces.back().last = i;
    }
    return pieces;
}

// The callbacks hold the box number by value, so they stay valid after this function returns. They
// let the shared drawing code change this box's font and put it back.
GlyphStyle answerBoxStyle(int box)
{
    GlyphStyle style;
    style.sheetSurface = 3;
    style.box = box;
    style.fromSheet = {135, 136, 218, 226, 230, 231};
    style.piSize = 16;
    style.piDy = 0;
    style.afterSymbolLetter = [box] { picAnswerRestoreLorixFont(box); };
    style.setFontSize = [box](int size) { picAnswerSetFontSize(box, size); };
    style.restoreFontSize = [box] { picAnswerRestoreFontSize(box); };
    return style;
}

QString toUnicode(const std::string& bytes)
{
    QString s;
    for (unsigned char b : bytes)
        s += QChar(Cp1252ToUnicode(b));
    return s;
}

// A run in the box's own font. The lesson font keeps to its 16-pixel cells;
// any other font (Times New Roman for "None of the above") is drawn whole.
void drawRun(Surface& s, int x, int y, const std::string& run)
{
    // In Courier New the letters are placed one by one, so the third letter of a run at x = 55
    // stands at 55 + 2 * 16 = 87, whatever width the font reports.
    if (fontSpecOf(s).name == QStringLiteral("Courier New")) {
        for (std::size_t k = 0; k < run.size(); ++k)
            s.drawText(x + 16 * static_cast<int>(k), y,
                       QString(QChar(LessonFontChar(static_cast<unsigned char>(run[k])))), s.foreColor());
    } else {
        s.drawText(x, y, toUnicode(run), s.foreColor());
    }
}

void setSaved(int box, int x, int y)
{
    auto& e = engine();
    e.gAnswerBoxX[box] = x;
    e.gAnswerBoxY[box] = y;
}

}  // namespace

// Reads the saved position afresh for each piece and stores it again afterwards, so the next piece
// or the next call goes on where this one stopped. The advance counts characters, not measured
// width: a run of three with 16-pixel cells moves x by 48.
void picAnswervoTextOut(int box, const std::string& text)
{
    auto& e = engine();
    Surface& s = *frmQM().picAnswer[box];
    const int cell = e.gColWidth > 0 ? e.gColWidth : 16;
    for (const Piece& p : cutPieces(text)) {
        int x = e.gAnswerBoxX[box];
        const int y = e.gAnswerBoxY[box];
        s.currentX = x;
        s.currentY = y;
        if (p.code == 0) {
            const std::string run = text.substr(p.first, p.last - p.first + 1);
            drawRun(s, x, y, run);
            x += static_cast<int>(run.size()) * cell;
        } else {
            DrawSpecialChar(s, static_cast<unsigned char>(p.code), x, y, answerBoxStyle(box));
            // Brings the line width back to 1 whatever the special character was drawn with, so
            // later lines on this surface start from a known width.
            s.setDrawWidth(1);
            x += cell;
        }
        s.refresh();
        setSaved(box, x, y);
    }
    s.refresh();
}

void picAnswervoPrint(int box, const std::string& text)
{
    Surface& s = *frmQM().picAnswer[box];
    s.currentX = engine().gAnswerBoxX[box];
    s.currentY = engine().gAnswerBoxY[box];
    picAnswervoTextOut(box, text);
}

// The caller's gNoNewLine is put back afterwards, so a caller that had already set it keeps its
// own value.
void picAnswervoPrints(int box, const std::string& text)
{
    auto& e = engine();
    const int keep = e.gNoNewLine;
    e.gNoNewLine = 1;
    picAnswervoPrint(box, text);
    e.gNoNewLine = keep;
}

// Each "^" switches raising on or off and is not printed itself. "x^2^+1" prints x normally, 2
// raised, then + and 1 normally. Both branches leave the saved position one cell further on the
// base line, which lets them alternate freely.
void picAnswervoPrintExponentExpression(int box, const std::string& text, int exponentSize)
{
    const int marks = CharCount(text, "^");
    // An odd count means a raised part is never closed, so it is refused before anything is drawn.
    if (marks % 2 != 0)
        fatalEnd(QStringLiteral("An incorrect number of ^ characters appears in the string \r\n"
                                "supplied to SUB voPrintExponentExpression"));
    // Without marks the text goes out in one call, which keeps its runs whole; a font other than
    // Courier New is then drawn with its natural spacing.
    if (marks == 0) {
        picAnswervoPrint(box, text);
        return;
    }
    bool raised = false;
    for (char c : text) {
        if (c == '^') {
            raised = !raised;
            continue;
        }
        if (raised)
            picAnswervoPrintExponent1(box, std::string(1, c), exponentSize);
        else
            picAnswervoPrints(box, std::string(1, c));
    }
}

// Draws characters one cell apart, starting from the saved position, and ends on the original base
// line. The size is checked before anything is drawn.
void picAnswervoPrintExponent1(int box, const std::string& text, int exponentSize)
{
    if (exponentSize < 10 || exponentSize > 15)
        fatalEnd();
    auto& e = engine();
    const int x0 = e.gAnswerBoxX[box];
    const int y0 = e.gAnswerBoxY[box];
    const int cell = e.gColWidth > 0 ? e.gColWidth : 16;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int x = x0 + static_cast<int>(i) * cell;
        // Positions are set directly: the saved position already holds the
        // box's offset, which must not be added a second time.
        switch (exponentSize) {
        case 10:
            picAnswerSetFontSize(box, 10);
            setSaved(box, x + 1, y0 + 1);
            break;
        case 12:
            // Size and lift belong together: with the base line at y0 = 40, size 12 draws at 33.
            picAnswerSetFontSize(box, 12);
            setSaved(box, x, y0 - 7);
            break;
        case 14:
            picAnswerSetFontSize(box, 14);
            setSaved(box, x, y0);
            break;
        case 15:
            picAnswerSetFontSize(box, 15);
            setSaved(box, x, y0 - 3);
            break;
        default:
            setSaved(box, x, y0);
            break;
        }
        picAnswervoPrints(box, text.substr(i, 1));
        picAnswerRestoreFontSize(box);
        // Replaces the advance made by the print call. Counting from x0 keeps the one-pixel shift
        // of size 10 from adding up, and y0 undoes the lift: with x0 = 100 and 16-pixel cells, the
        // position after the second character is 132.
        setSaved(box, x0 + static_cast<int>(i + 1) * cell, y0);
    }
}

}  // namespace corvanta
