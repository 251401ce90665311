/*
 * Sets up, places, shows and slides the surfaces that lesson text is printed on, each addressed by
 * a context index. picCommentBoxPrepare2 styles a surface and fills that index's row of one shared
 * print info table; picCommentBoxLocate and picCommentBoxRestoreFontSize later read the row, so
 * Prepare2 has to come first. picCommentBoxPrepare1 and the heading routine, which builds on it,
 * style a comment box with a freely chosen font and leave the table alone. An index out of range
 * ends the program.
 */
#include "panels/print_contexts.h"

#include "lesson_window/frmQM.h"
#include "lesson_window/surface_font.h"
#include "lesson_window/text_output.h"
#include "panels/control_slide.h"
#include "drawing/grid.h"
#include "panels/panel_geometry.h"
#include "platform/fatal.h"
#include "platform/surface.h"

namespace corvanta {
namespace {
// Stricter than picCommentBoxSurface: contexts -1 and 0 are refused here, so showing, hiding,
// sliding and recolouring cannot reach the wiper box or the lesson panel.
Surface& commentBox(int index, const char* routine)
{
    if (index < 1 || index > 5)
        fatalEnd(QStringLiteral("%1: there is no comment box %2").arg(QLatin1String(routine)).arg(index));
    return *frmQM().picCommentBox[index];
}

// The left edge is already in pixels, while row, width and height are in lesson cells and are
// converted here.
void placeBox(Surface& box, double leftPx, double row, double width, double height)
{
    const EngineState& e = engine();
    const QRect r = panelRect(leftPx, rowTop(row), width * e.gColWidth, height * e.gRowHeight);
    box.setGeometryPx(r.x(), r.y(), r.width(), r.height());
}
}  // namespace

PrintInfoTable& gpicCommentBoxPrintInfo()
{
    static PrintInfoTable table;
    return table;
}

bool CommentBoxFontMetrics(int fontSize, int& charWidth, int& lineHeight, int& exponentSize)
{
    struct Row {
        int size, width, height, exponent;
    };
    // Sizes 16 to 19 have no row. They pass the 9 to 20 check in picCommentBoxPrepare2 and end the
    // program at its metrics lookup instead.
    static const Row rows[] = {{9, 7, 11, 8},    {10, 8, 12, 8},   {11, 9, 13, 8},   {12, 10, 14, 10},
                               {13, 10, 15, 8},  {14, 11, 17, 10}, {15, 12, 18, 10}, {20, 16, 25, 14}};
    for (const Row& r : rows) {
        if (r.size == fontSize) {
            charWidth = r.width;
            lineHeight = r.height;
            exponentSize = r.exponent;
            return true;
        }
    }
    return false;
}

Surface& picCommentBoxSurface(int index, const char* routine)
{
    if (index < -1 || index > 5)
        fatalEnd(QStringLiteral("%1: there is no print context %2").arg(QLatin1String(routine)).arg(index));
    LessonWindow& w = frmQM();
    if (index > 0)
        return *w.picCommentBox[index];
    return index == 0 ? *w.pnlLesson : *w.picWiperBox;
}

void picCommentBoxPrepare2(int index, double row, double col, double width, double height, Colour back, Colour fore,
                           int fontSize, int lineGap)
{
    if (fontSize < 9 || fontSize > 20)
        fatalEnd();
    Surface& s = picCommentBoxSurface(index, "picCommentBoxPrepare2");
    const EngineState& e = engine();
    // The lesson panel keeps its place and back colour; row, col, height and back are ignored for
    // it, and the width is taken as 40 columns.
    if (index == 0) {
        width = 40;
    } else {
        // Columns count from 1; a col of 0 or less centres the box in the 40 columns. A width of
        // 30 leaves (40 - 30) / 2 = 5 columns on the left, the same as col 6.
        const double left = col > 0 ? (col - 1) * e.gColWidth + e.gLeftMargin
                                    : (40 - width) / 2 * e.gColWidth + e.gLeftMargin;
        placeBox(s, left, row, width, height);
        s.setBackColor(back);
    }
    s.setForeColor(fore);
    FontSpec spec;
    spec.size = fontSize;
    applyFontSpec(s, spec);
    s.cls();
    s.refresh();

    int charWidth = 0, lineHeight = 0, exponentSize = 0;
    if (!CommentBoxFontMetrics(fontSize, charWidth, lineHeight, exponentSize))
        fatalEnd();
    PrintInfoTable& t = gpicCommentBoxPrintInfo();
    t(index, 1) = fontSize;
    t(index, 2) = charWidth;
    t(index, 3) = lineHeight + lineGap;
    t(index, 4) = width - 1;
    // Whole characters only: a box 21 columns wide at size 10, with 16-pixel columns, holds 20 *
    // 16 / 8 = 40.
    t(index, 5) = static_cast<int>((width - 1) * e.gColWidth / charWidth);
    // Clears the position and extents left by earlier text in this context.
    for (int c : {6, 7, 9, 10})
        t(index, c) = 0;
    t(index, 8) = fore;
    t(index, 11) = exponentSize;
    // Has to be set before the call below, since picCommentBoxLocate works from columns 2, 3 and
    // 12.
    t(index, 12) = index > 0 ? 4 : e.gLeftMargin;
    picCommentBoxLocate(index, index == 0 ? 2 : 1, 1);
}

// The left edge lies col + 1 whole columns in, with no margin added, so the same col gives another
// place than in picCommentBoxPrepare2.
void picCommentBoxPrepare1(int index, double row, double col, double width, double height, Colour back, Colour fore,
                           const QString& fontName, bool bold, bool italic, double fontSize)
{
    Surface& s = commentBox(index, "picCommentBoxPrepare1");
    placeBox(s, (col + 1) * engine().gColWidth, row, width, height);
    s.setBackColor(back);
    s.setForeColor(fore);
    FontSpec spec;
    spec.name = fontName.trimmed().isEmpty() ? QStringLiteral("MS Sans Serif") : fontName.trimmed();
    spec.bold = bold;
    spec.italic = italic;
    spec.size = fontSize;
    applyFontSpec(s, spec);
    s.cls();
    s.refresh();
}

void picCommentBoxShow(int index)
{
    Surface& s = commentBox(index, "picCommentBoxShow");
    s.show();
    s.raise();
}

void picCommentBoxHide(int index) { commentBox(index, "picCommentBoxHide").hide(); }

void picCommentBoxWithNiceHeadingPrepare(int index, Colour back, const Text& text, double row, double col,
                                         const QString& fontName, bool bold, bool italic, double fontSize,
                                         Colour front, Colour shadow, int thickness, int padX, int padY, int offsetY)
{
    // A col of -1 asks for centring; other negative values are refused.
    if (!(col == -1 || (col >= 0 && col <= 40)) || thickness < 0 || thickness > 3)
        fatalEnd();
    Surface& s = commentBox(index, "picCommentBoxWithNiceHeadingPrepare");
    const QString font = fontName.isEmpty() ? QStringLiteral("Times New Roman") : fontName;
    FontSpec spec;
    spec.name = font;
    spec.bold = bold;
    spec.italic = italic;
    spec.size = fontSize;
    // The font must be on the surface before the heading is measured, because the box size below
    // comes from that measurement.
    applyFontSpec(s, spec);
    const QString heading = TextToQString(text);
    // Pixels to fractional cells: a heading 150 pixels wide with padX 5 gives 160 / 16 = 10
    // columns, and centring then gives col (41 - 10) / 2 = 15.5.
    const double cols = RoundHalfEven(s.textWidth(heading) + 2.0 * padX) / 16.0;
    const double rows = RoundHalfEven(s.textHeight() + 2.0 * padY) / 25.0;
    if (col == -1)
        col = (41 - cols) / 2;
    picCommentBoxPrepare1(index, row, col, cols, rows, back, kBlack, font, bold, italic, fontSize);
    const int baseY = offsetY + padY - 5;
    // Each pass moves one pixel left and down, and the last one, in the front colour, covers the
    // shadows. Thickness 2 draws shadows at offsets 0 and 1 and the front at 2; thickness 0 draws
    // the front alone.
    for (int i = 0; i <= thickness; ++i)
        s.drawText(padX - i, baseY + i, heading, i < thickness ? shadow : front);
    s.refresh();
}

void picCommentBoxWithNiceHeadingShow(int index) { picCommentBoxShow(index); }

void picCommentBoxSetColor(int index, Colour colour)
{
    Surface& s = commentBox(index, "picCommentBoxSetColor");
    gpicCommentBoxPrintInfo()(index, 8) = colour;
    s.setForeColor(colour);
}

void picCommentBoxLocate(int index, double row, double col)
{
    // Called only for its index check, before the table is touched.
    picCommentBoxSurface(index, "picCommentBoxLocate");
    PrintInfoTable& t = gpicCommentBoxPrintInfo();
    // In a comment box at size 10 with a line gap of 3, row 3 and column 5 give x = 4 + 8 * 4 = 36
    // and y = 2 + 15 * 2 = 32. The lesson panel's first row is 2, the others' is 1.
    t(index, 6) = t(index, 12) + t(index, 2) * (col - 1);
    t(index, 7) = 2 + t(index, 3) * (row - (index == 0 ? 2 : 1));
}

// Leaves the table as it is, so picCommentBoxRestoreFontSize can return to the prepared size; cell
// width and line height stay those of that size too.
void picCommentBoxSetFontSize(int index, int size)
{
    setSurfaceFontSize(picCommentBoxSurface(index, "picCommentBoxSetFontSize"), size);
}

void picCommentBoxRestoreFontSize(int index)
{
    setSurfaceFontSize(picCommentBoxSurface(index, "picCommentBoxRestoreFontSize"),
                       gpicCommentBoxPrintInfo()(index, 1));
}

void picCommentBoxMove(int index, double rows, double cols, const QString& first, int speed)
{
    SlideControl(&commentBox(index, "picCommentBoxMove"), rows, cols, first, speed);
}

}  // namespace corvanta
