#pragma once
// Reads printed text back from a surface's pixels: each grid cell is compared
// with the glyphs of the lesson font drawn the way the text printers draw
// them, one character per 16 x 25 cell. Worked examples are pinned with it.
#include "lesson_window/engine_state.h"
#include "lesson_window/surface_font.h"
#include "lesson_window/text_output.h"
#include "platform/surface.h"

#include <QImage>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace corvanta::lessons::reader {

// The part of a cell a glyph's ink is compared on: below what the row above
// can reach, above where the row below begins.
// Its own glyph may reach a pixel or two into the next cell, so the edges
// of each cell are left out.
constexpr int kInkTop = 5, kInkBottom = 29, kInkLeft = 2, kInkRight = 14, kCellWidth = 16;

inline int RoundPixel(double v) { return static_cast<int>(std::nearbyint(v)); }

// The lesson panel's cell of a (row, column), both possibly fractional.
inline QPoint PanelCell(double row, double col) { return {RoundPixel((col - 1) * 16 + 16), RoundPixel((row - 2) * 25 + 5)}; }

// Ink masks of the printable characters of the lesson font, drawn once.
class GlyphMasks {
public:
    static const GlyphMasks& instance()
    {
        static GlyphMasks masks;
        return masks;
    }
    // The character whose mask matches the cell at (x, y) best, or '?'.
    char recognise(const QImage& img, int x, int y, Colour background) const
    {
        const std::vector<bool> cell = maskOf(img, x, y, toRgb(background));
        int bestMiss = 1 << 30, secondMiss = 1 << 30;
        char best = '?';
        for (const auto& [ch, mask] : masks_) {
            int miss = 0;
            for (std::size_t i = 0; i < mask.size(); ++i)
                miss += mask[i] != cell[i] ? 1 : 0;
            if (miss < bestMiss) {
                secondMiss = bestMiss;
                bestMiss = miss;
                best = ch;
            } else if (miss < secondMiss) {
                secondMiss = miss;
            }
        }
        // Glyphs printed as part of a longer run can differ from the single
        // reference glyph by a few edge pixels; a clear winner still counts.
        return bestMiss <= 6 || (bestMiss <= 40 && secondMiss - bestMiss >= 12) ? best : '?';
    }

private:
    GlyphMasks()
    {
        Surface scratch(64, 64);
        applyFontSpec(scratch, FontSpec{});
        for (int c = 32; c < 127; ++c) {
            scratch.setBackColor(kBlue);
            scratch.cls();
            DrawCellText(scratch, 16, 16, Text(1, static_cast<char>(c)), kWhite, kCellWidth);
            masks_[static_cast<char>(c)] = maskOf(scratch.image(), 16, 16, toRgb(kBlue));
        }
    }

    // Ink is what stands far from the background; a faint tint is not ink.
    static int Distance(QRgb a, QRgb b)
    {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }

    static std::vector<bool> maskOf(const QImage& img, int x, int y, QRgb background)
    {
        std::vector<bool> mask;
        for (int yy = y + kInkTop; yy < y + kInkBottom; ++yy)
            for (int xx = x + kInkLeft; xx < x + kInkRight; ++xx)
                mask.push_back(img.valid(xx, yy) && Distance(img.pixel(xx, yy), background) > 200);
        return mask;
    }

    std::map<char, std::vector<bool>> masks_;
};

// `length` characters of the lesson panel from (row, col).
inline Text PanelText(const QImage& panel, double row, double col, int length)
{
    Text out;
    for (int i = 0; i < length; ++i) {
        const QPoint at = PanelCell(row, col + i);
        out += GlyphMasks::instance().recognise(panel, at.x(), at.y(), kBlue);
    }
    return out;
}

// A text the lesson panel should show, at a whole row and column.
struct PlacedText {
    int row = 0;
    int col = 0;
    Text text;
    Colour colour = kWhite;
};

// The pixels of the lesson panel's rows firstRow to lastRow (the full width)
// whose ink differs from `lines` printed anew on a clean panel: a glyph edge
// a slide left behind, a stray mark, a text a few pixels off its row. The
// compared band starts below the ink of the row above and ends above that of
// the row below; `lines` are the texts of those rows.
inline int InkDifference(const QImage& panel, int firstRow, int lastRow, const std::vector<PlacedText>& lines)
{
    Surface clean(panel.width(), panel.height());
    applyFontSpec(clean, FontSpec{});
    clean.setBackColor(kBlue);
    clean.cls();
    for (const PlacedText& t : lines) {
        const QPoint at = PanelCell(t.row, t.col);
        DrawCellText(clean, at.x(), at.y(), t.text, t.colour, kCellWidth);
    }
    const QImage& expected = clean.image();
    const QRgb blue = toRgb(kBlue);
    const auto ink = [blue](const QImage& img, int x, int y) {
        const QRgb p = img.pixel(x, y);
        return std::abs(qRed(p) - qRed(blue)) + std::abs(qGreen(p) - qGreen(blue)) + std::abs(qBlue(p) - qBlue(blue)) >
               200;
    };
    int differ = 0;
    const int top = PanelCell(firstRow, 1).y() + 3, bottom = PanelCell(lastRow, 1).y() + 27;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < panel.width(); ++x)
            differ += ink(panel, x, y) != ink(expected, x, y) ? 1 : 0;
    return differ;
}

// The whole text of the wiper box: its rows read at its own grid, trailing
// blanks dropped, joined by single blanks.
inline Text WiperText(const QImage& box, int leftMargin, int topMargin, int cols, int rows)
{
    Text out;
    for (int r = 1; r <= rows; ++r) {
        Text line;
        for (int c = 1; c <= cols; ++c)
            line += GlyphMasks::instance().recognise(box, leftMargin + (c - 1) * kCellWidth, topMargin + (r - 1) * 25,
                                                     kWhite);
        // The last cell can hold the edge of the box.
        while (!line.empty() && (line.back() == ' ' || line.back() == '?'))
            line.pop_back();
        if (line.empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += line;
    }
    return out;
}

}  // namespace corvanta::lessons::reader
