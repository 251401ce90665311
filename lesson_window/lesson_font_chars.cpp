/*
 * Turns the lesson font's character codes into Unicode characters or into shapes drawn on a
 * Surface. LessonFontChar handles codes that text can show, and IsSpecialChar picks out those that
 * must be drawn. DrawSpecialChar offers a code first to the style's own drawing hook, then to the
 * glyph sheet, and last to its table of pen strokes. The sheet is one image with a block of cells
 * for each of three surfaces; sheetCell gives the cell position both when the sheet is drawn and
 * when a cell is copied, so the two stay in step.
 */
#include "lesson_window/lesson_font_chars.h"

#include <QFontMetrics>

#include "lesson_window/frmQM.h"
#include "lesson_window/markup.h"
#include "platform/cp1252.h"
#include "platform/fatal.h"
#include "platform/fonts.h"
#include "platform/surface.h"

#include <QPainter>
#include <cmath>

namespace corvanta {
namespace {
// Codes 135, 226, 230 and 231 have no stroke case in DrawSpecialChar, so they appear only through
// the style's hook or the glyph sheet. A code added here needs one of these three ways to be
// drawn, or its place stays empty.
constexpr int kSpecialCodes[] = {127, 129, 130, 131, 132, 133, 134, 135, 136, 141, 157, 161, 162,
                                 163, 164, 165, 166, 167, 168, 169, 170, 171, 173, 174, 176, 177,
                                 191, 216, 217, 218, 219, 221, 226, 230, 231, 248, 249, 253, 255};

// Pen on one surface: the shapes are written as the character table gives them.
struct Pen {
    // X and Y are the origin of the character's cell; the shape coordinates passed to the methods
    // are offsets from it.
    Surface& s;
    int X, Y;
    Colour c;
    // The width stays set on the surface after the call, which is why DrawSpecialChar puts it back
    // to 1 when it ends.
    void width(int w) { s.setDrawWidth(w); }
    void line(int x1, int y1, int x2, int y2) { s.line(X + x1, Y + y1, X + x2, Y + y2, c); }
    void then(int x2, int y2)
    {
        // The start is the surface's current point, which is already absolute, so X and Y are
        // added to the end point only. It continues the stroke before it and so must follow a
        // line.
        s.line(static_cast<int>(s.currentX), static_cast<int>(s.currentY), X + x2, Y + y2, c);
    }
    void hline(int x1, int x2, int y) { line(x1, y, x2, y); }
    void text(const QString& t, int dx, int dy) { s.drawText(X + dx, Y + dy, t, c); }
    void symbol(char16_t ch, int size, int dx, int dy, const GlyphStyle& style)
    {
        const QFont keep = s.font();
        // The stand-in font draws some symbols wider than the lesson font
        // did; a smaller size keeps them inside their own cell.
        QFont f = mappedFont(QStringLiteral("Symbol"), size, true);
        // The symbol must end within the 16-pixel cell, its offset included. The loop stops at
        // size 8 even if the symbol is still wider.
        while (size > 8 && QFontMetrics(f).horizontalAdvance(QChar(ch)) + dx > 16)
            f = mappedFont(QStringLiteral("Symbol"), --size, true);
        s.setFont(f);
        s.drawText(X + dx, Y + dy, QString(QChar(ch)), c);
        // The caller's font is put back before the hook runs, so the hook does not see the symbol
        // font.
        s.setFont(keep);
        if (style.afterSymbolLetter)
            style.afterSymbolLetter();
    }
};

// Cell of a code inside one block of the glyph sheet.
QPoint sheetCell(int code, int surface)
{
    // Each block holds three rows of 43 cells, 25 pixels high, starting at codes 127, 170 and 213.
    // A block is thus 75 high, and tops 85 apart leave a gap of 10 between blocks.
    const int blockTop = surface == 1 ? 200 : surface == 2 ? 285 : 370;
    int rowTop = 0, first = 127;
    if (code >= 170 && code <= 212) {
        rowTop = 25;
        first = 170;
    } else if (code >= 213) {
        rowTop = 50;
        first = 213;
    }
    // Code 226 on surface 2 lies in the third row: x = 20 + 16 * (226 - 213) = 228 and y = 285 +
    // 50 = 335.
    return {20 + 16 * (code - first), blockTop + rowTop};
}

QImage drawGlyphSheet()
{
    QImage sheet(921, 455, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    struct Block {
        int surface;
        QColor fore, back;
        std::vector<std::pair<int, char16_t>> glyphs;
    };
    const std::vector<std::pair<int, char16_t>> lessonGlyphs = {
        {135, 0x2190}, {226, 0x2248}, {230, 0x03B1}, {231, 0x03B2}};
    const std::vector<std::pair<int, char16_t>> boxGlyphs = {{135, 0x2190}, {136, 0x2192}, {218, 0x221E},
                                                             {226, 0x2248}, {230, 0x03B1}, {231, 0x03B2},
                                                             {249, 0x03C0}};
    const Block blocks[] = {{1, QColor(0, 0, 255), QColor(0, 0, 255), lessonGlyphs},
                            {2, QColor(0, 0, 0), QColor(255, 255, 255), boxGlyphs},
                            {3, QColor(0, 0, 0), QColor(128, 255, 255), boxGlyphs}};
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    for (const Block& b : blocks) {
        // Block 1 lists blue as both its colours, so its glyphs are drawn in white to be visible.
        const QColor ink = b.surface == 1 ? QColor(Qt::white) : b.fore;
        p.fillRect(20, sheetCell(127, b.surface).y(), 16 * 43, 75, b.back);
        for (const auto& [code, ch] : b.glyphs) {
            QPoint cell = sheetCell(code, b.surface);
            // BltSpecialCharTo adds the same pixel when it copies this cell, so the two must be
            // changed together.
            if (code == 249)
                cell.ry() += 1;  // the pi cell is taken one pixel lower
            p.setFont(mappedFont(QStringLiteral("Symbol"), 14, true));
            p.setPen(ink);
            p.drawText(QRect(cell.x(), cell.y(), 16, 25), Qt::AlignCenter, QString(QChar(ch)));
        }
    }
    return sheet;
}
}  // namespace

char16_t LessonFontChar(unsigned char code)
{
    // Raised digits 0 to 9 under codes 143 to 152.
    static constexpr char16_t kRaisedDigits[] = {u'\u2070', u'\u00B9', u'\u00B2', u'\u00B3', u'\u2074',
                                                 u'\u2075', u'\u2076', u'\u2077', u'\u2078', u'\u2079'};
    // Code 147 gives index 4, the raised 4. The table is needed because the raised 1, 2 and 3 lie
    // apart from the other digits in Unicode.
    if (code >= 143 && code <= 152)
        return kRaisedDigits[code - 143];
    switch (code) {
    case 137: return u'\u2193';  // down arrow
    case 138: return u'\u2191';  // up arrow
    case 153: return u'\u1D50';  // raised m
    case 154: return u'\u207F';  // raised n
    case 155: return u'\u1D56';  // raised p
    case 156: return u'\u02D9';  // raised dot
    case 172: return u'\u25CB';  // circle
    case 179: return u'\u207D';  // raised (
    case 180: return u'\u207E';  // raised )
    case 192: return u'\u00BD';  // one half
    case 212: return u'\u2197';  // diagonal arrows 1 to 4
    case 213: return u'\u2198';
    case 214: return u'\u2199';
    case 215: return u'\u2196';
    case 220: return u'\u02E3';  // raised x
    case 223: return u'\u2019';  // apostrophe
    case 224: return u'\u2312';  // top loop
    case 225: return u'\u203F';  // bottom loop
    case 247: return u'\u207B';  // raised minus
    case 251: return u'_';        // underline
    case 252: return u'\u2500';  // fraction bar
    default: return Cp1252ToUnicode(code);
    }
}

bool IsSpecialChar(unsigned char code)
{
    for (int c : kSpecialCodes)
        if (c == code)
            return true;
    return false;
}

const QImage& GlyphSheet()
{
    // Drawn on the first call and kept for the rest of the run. Drawing text needs the running
    // application object, so the first call must not come before that exists.
    static const QImage sheet = drawGlyphSheet();
    return sheet;
}

void BltSpecialCharTo(Surface& target, int code, int x, int y, int surface)
{
    if (surface < 1 || surface > 3 || code < 127 || code > 255)
        fatalEnd();
    QPoint src = sheetCell(code, surface);
    if (code == 249)
        src.ry() += 1;
    // The cell lands 1 pixel below y on surface 3 and 4 below it on the others: y = 100 becomes
    // 101 or 104. The copy is opaque and brings the block's background along, so the surface
    // number must suit the colour behind the text.
    const int dy = surface == 3 ? 1 : 4;
    target.blit(x, y + dy, 16, 25, GlyphSheet(), src.x(), src.y(), RasterOp::SrcCopy);
}

void BltSpecialChar(int code, int x, int y, int surface, int box)
{
    if (surface < 1 || surface > 3 || code < 127 || code > 255)
        fatalEnd();
    LessonWindow& w = frmQM();
    Surface* target = surface == 1 ? w.pnlLesson : surface == 2 ? w.picWiperBox : nullptr;
    // The box number counts from 1 to 5 and matters for surface 3 alone; the other two surfaces
    // ignore it.
    if (surface == 3) {
        if (box < 1 || box > 5)
            fatalEnd();
        target = w.picAnswer[box];
    }
    BltSpecialCharTo(*target, code, x, y, surface);
}

void DrawSpecialChar(Surface& s, unsigned char code, int X, int Y, const GlyphStyle& style)
{
    // The colour is taken once, before the hook runs, so a foreground colour changed by a hook
    // that then declines the code does not affect the strokes.
    Pen p{s, X, Y, s.foreColor()};
    if (style.drawOwn && style.drawOwn(s, code, X, Y)) {
        s.setDrawWidth(1);
        return;
    }
    // A code listed in fromSheet is copied from the sheet even if it has a stroke case below.
    if (style.fromSheet.count(code)) {
        BltSpecialCharTo(s, code, X, Y, style.sheetSurface);
        return;
    }
    switch (code) {
    case 127:
        p.width(2);
        // Three joined strokes make a closed triangle: up from (2, 22) to (8, 7), down to (14, 22)
        // and back to the start.
        p.line(2, 22, 8, 7);
        p.then(14, 22);
        p.then(2, 22);
        break;
    case 129:
        p.text(QStringLiteral("0"), 0, 0);
        p.width(3);
        p.line(4, 14, 12, 14);
        break;
    case 130:
        // Two neighbouring lines make a bar 2 pixels thick. No width is set here, so this relies
        // on the width of 1 that earlier calls leave behind; codes 134, 157 and 219 do the same.
        p.line(5, 10, 13, 10);
        p.line(5, 11, 13, 11);
        break;
    case 131:
        p.width(3);
        p.line(1, 5, 13, 11);
        p.line(1, 17, 13, 11);
        p.line(1, 21, 13, 21);
        break;
    case 132:
        p.width(3);
        p.line(1, 11, 13, 5);
        p.line(1, 11, 13, 17);
        p.line(1, 21, 13, 21);
        break;
    case 133:
        p.width(3);
        p.line(1, 10, 4, 8);
        p.then(9, 22);
        p.then(15, 0);
        break;
    case 134:
        // Rows 14 to 16 form the bar of a division sign, and the shorter rows above and below form
        // its two dots.
        for (int dy : {14, 15, 16})
            p.hline(2, 14, dy);
        for (int dy : {8, 9, 10, 21, 22, 23})
            p.hline(7, 10, dy);
        break;
    case 136: p.symbol(0x2192, 16, 0, 0, style); break;
    case 141:
        p.width(3);
        p.line(3, 11, 12, 19);
        p.line(3, 19, 12, 11);
        break;
    case 157:
        p.hline(5, 13, 10);
        p.hline(5, 13, 11);
        p.line(8, 6, 8, 15);
        p.line(9, 6, 9, 15);
        break;
    case 161:
        p.width(2);
        // The dot starts at (8, 15), the centre of the ellipse that spans 2 to 14 across and 9 to
        // 21 down.
        s.fillRect(X + 8, Y + 15, X + 9, Y + 16, p.c);
        s.ellipse(X + 2, Y + 9, X + 14, Y + 21, p.c);
        break;
    case 162: case 163: case 164: case 165: case 166: case 167: case 176: {
        static const char letters[] = "abcdeo";
        // Codes 162 to 167 index the string directly, so 162 gives 'a' and 167 gives 'o'. Code 176
        // lies outside that run and would read past its end, so it is handled apart.
        const char letter = code == 176 ? 'p' : letters[code - 162];
        p.text(QString(QChar(letter)), 0, 0);
        p.width(3);
        p.line(0, 3, 15, 3);
        break;
    }
    case 168:
        p.text(QStringLiteral("~"), 0, -6);
        p.width(2);
        p.line(1, 16, 13, 16);
        p.line(1, 20, 13, 20);
        break;
    case 169:
        p.width(3);
        p.line(5, 4, 5, 24);
        p.line(10, 4, 10, 24);
        break;
    case 170:
        p.width(3);
        p.line(7, 7, 7, 21);
        p.line(1, 21, 13, 21);
        break;
    case 171:
        p.width(2);
        p.line(7, 8, 14, 8);
        p.then(9, 22);
        p.then(2, 22);
        p.then(7, 8);
        p.width(1);
        p.line(6, 7, 14, 7);
        p.line(2, 22, 11, 22);
        break;
    case 173:
        p.width(2);
        p.line(4, 8, 12, 8);
        p.then(12, 22);
        p.then(4, 22);
        p.then(4, 8);
        break;
    case 174:
        p.width(2);
        p.line(5, 11, 11, 11);
        p.then(14, 22);
        p.then(2, 22);
        p.then(5, 11);
        p.width(1);
        p.line(5, 10, 11, 10);
        break;
    case 177: p.text(QStringLiteral("~"), 0, 0); break;
    case 191:
        p.width(3);
        p.line(1, 12, 13, 12);
        p.line(7, 5, 7, 21);
        p.line(1, 21, 13, 21);
        break;
    case 216:
        // Both size hooks are optional. Without the first, the letter is drawn in the surface's
        // current font, still raised by 3 pixels.
        if (style.setFontSize)
            style.setFontSize(14);
        p.text(QStringLiteral("o"), 2, -3);
        if (style.restoreFontSize)
            style.restoreFontSize();
        break;
    case 217:
        p.width(3);
        p.line(1, 21, 12, 5);
        p.line(1, 21, 12, 21);
        break;
    case 218: p.symbol(0x221E, 18, 0, -2, style); break;
    case 219:
        for (int dx : {7, 8, 9})
            p.line(dx, 5, dx, 26);
        break;
    case 221:
        p.width(3);
        p.line(11, 5, 3, 22);
        p.line(1, 11, 13, 11);
        p.line(1, 16, 13, 16);
        break;
    case 248: p.text(QString(QChar(0x00B7)), 0, 2); break;
    // Size and vertical offset come from the style, unlike the fixed values for the arrow and
    // infinity symbols.
    case 249: p.symbol(0x03C0, style.piSize, 0, style.piDy, style); break;
    case 253: s.fillRect(X + 4, Y + 12, X + 11, Y + 19, p.c); break;
    case 255: p.text(QStringLiteral(" "), 0, 0); break;
    default: break;
    }
    // Codes without a case draw nothing but still pass here, so the next drawing starts with a
    // width of 1.
    s.setDrawWidth(1);
}

}  // namespace corvanta
