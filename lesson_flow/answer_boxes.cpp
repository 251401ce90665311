/*
 * Places the five answer boxes on the lesson panel's grid and manages their fonts and print
 * positions. picAnswerSetParameters stores a screen's arrangement in the engine state, and
 * picAnswerLayout later reads it back to move, clear, letter and show the boxes, so the two must
 * run in that order with gChoiceCount set before the layout. Grid positions are worked out in
 * twips and turned into pixels at the end. picAnswerLocate then sets the position from which text
 * is printed.
 */
#include "lesson_flow/answer_boxes.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/markup.h"
#include "lesson_window/surface_font.h"
#include "platform/fatal.h"
#include "platform/fonts.h"

#include <QString>
#include <algorithm>
#include <cctype>

namespace corvanta {
namespace {

// Positions are computed in twips, 15 to a pixel, while box widths and heights stay in pixels
// throughout.
constexpr int kTwipsPerPixel = 15;
// The lowest byte is red and the highest is blue, the reverse of the usual web notation.
constexpr Colour kBoxBack = 0xFFFF80;  // the boxes' light cyan, RGB(128, 255, 255)

// Compares without regard to case. The cast to unsigned char is needed because toupper is
// undefined for negative char values.
bool isTnr(const std::string& name)
{
    std::string up = name;
    for (char& c : up)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return up == "TNR";
}

int twipsToPixels(double tw) { return RoundHalfEven(tw / kTwipsPerPixel); }

// The letter of box i: a black disc with the letter, centred vertically at
// the left edge; the box's text starts 55 pixels from its left edge.
void drawBoxLetter(Surface& box, int index)
{
    // The disc is 34 pixels high: in a box 100 pixels high, y is 33 and the disc runs from 33 to
    // 66.
    const int y = (box.bufferHeight() - 34) / 2;
    box.ellipse(5, y, 38, y + 33, kBlack, kBlack);
    const QFont keep = box.font();
    box.setFont(mappedFont(QStringLiteral("Arial"), 14, true));
    const QString letter(QChar('A' + index - 1));
    // Centres the letter in the disc's 34 pixels: a letter 14 pixels wide starts at 5 + 10 = 15.
    // It must be measured after the Arial font is set; the box's own font is put back at the end.
    const int w = box.textWidth(letter);
    box.drawText(5 + (34 - w) / 2, y + (34 - box.textHeight()) / 2, letter, kBoxBack);
    box.setFont(keep);
}

}  // namespace

// Stores values and moves nothing; the boxes change when picAnswerLayout runs.
void picAnswerSetParameters(int layout, double row, double col1, double col2, double col3, double boxWidth,
                            double boxHeight, double gap, const std::string& fontName, double fontSize, double offset)
{
    auto& e = engine();
    e.gAnswerLayout = layout;
    // This order is shared with picAnswerLayout, which reads the values back by number from 1
    // (row) to 7 (gap). Change both together.
    const double params[7] = {row, col1, col2, col3, boxWidth, boxHeight, gap};
    for (int i = 1; i <= 7; ++i)
        e.gAnswerParam[i] = params[i - 1];
    e.gAnswerBoxOffset = offset;
    if (fontName.empty())
        e.gAnswerFontName = "Courier New";
    else if (isTnr(fontName))
        e.gAnswerFontName = "Times New Roman";
    else
        e.gAnswerFontName = fontName;
    e.gAnswerFontSize = fontSize != 0 ? fontSize : 20;
    e.gAnswerParamsSet = 1;
}

// Column 1 lies at the left margin, but row 2, not row 1, lies at the top margin. The panel's own
// position is added because the result is measured from the window. With row height 20, top margin
// 10 and the panel at y = 30, row 5 gives (3 * 20 + 10 + 30) * 15 = 1500. Fractional positions are
// allowed.
double RowOrColumnInTwips(const std::string& kind, double n)
{
    const auto& e = engine();
    const Surface* panel = frmQM().pnlLesson;
    if (kind == "R" || kind == "r")
        return ((n - 2) * e.gRowHeight + e.gTopMargin) * kTwipsPerPixel + panel->y() * kTwipsPerPixel;
    if (kind == "C" || kind == "c")
        return ((n - 1) * e.gColWidth + e.gLeftMargin) * kTwipsPerPixel + panel->x() * kTwipsPerPixel;
    fatalEnd(QStringLiteral("Function RowOrColumnInTwips: Improper parameter"));
}

void picAnswerLayout()
{
    auto& e = engine();
    const double row = e.gAnswerParam[1], col1 = e.gAnswerParam[2], col2 = e.gAnswerParam[3],
                 col3 = e.gAnswerParam[4], boxWidth = e.gAnswerParam[5], boxHeight = e.gAnswerParam[6],
                 gap = e.gAnswerParam[7];
    const double top = RowOrColumnInTwips("R", row);
    // Distance from one row of boxes to the next: height 60 and gap 10 give 70 pixels, or 1050
    // twips.
    const double step = (boxHeight + gap) * kTwipsPerPixel;
    auto at = [](double c) { return RowOrColumnInTwips("C", c); };

    // Element 0 is unused, so the indexes match box numbers 1 to 5.
    double left[6] = {}, tops[6] = {};
    switch (e.gAnswerLayout) {
    case 1:
        for (int i = 1; i <= 5; ++i) {
            left[i] = at(col1);
            tops[i] = top + (i - 1) * step;
        }
        break;
    case 2:
    case 3:
        left[1] = at(col1), tops[1] = top;
        left[2] = at(col2), tops[2] = top;
        left[3] = at(col1), tops[3] = top + step;
        left[4] = at(col2), tops[4] = top + step;
        // Layout 3 centres the fifth box on a grid of 40 columns: a box 10 columns wide starts at
        // column 16, with 15 columns free on either side.
        left[5] = e.gAnswerLayout == 2 ? at(col1) : at(1 + (40 - boxWidth) / 2);
        tops[5] = top + 2 * step;
        break;
    // Three boxes above and two below; this is the one layout that uses col3.
    case 4:
        left[1] = at(col1), tops[1] = top;
        left[2] = at(col2), tops[2] = top;
        left[3] = at(col3), tops[3] = top;
        left[4] = at(col1), tops[4] = top + step;
        left[5] = at(col2), tops[5] = top + step;
        break;
    default:
        fatalEnd();
    }

    LessonWindow& w = frmQM();
    const int width = RoundHalfEven(boxWidth * e.gColWidth);
    const int height = RoundHalfEven(boxHeight);
    // Every box is moved, even those beyond gChoiceCount, which are neither shown nor hidden here.
    for (int i = 1; i <= 5; ++i)
        w.picAnswer[i]->setGeometryPx(twipsToPixels(left[i]), twipsToPixels(tops[i]), width, height);

    if (e.gChoiceCount == 0)
        fatalEnd(QStringLiteral("gChoiceCount% hasn't been set!"));
    for (int i = 1; i <= std::min(e.gChoiceCount, 5); ++i) {
        Surface* box = w.picAnswer[i];
        box->cls();
        box->resetScale();
        drawBoxLetter(*box, i);
        box->show();
        box->raise();
        box->refresh();
        // Set after the letter, because drawBoxLetter ends by restoring whatever font the box had
        // before.
        picAnswerSetFont(i, e.gAnswerFontName, true, e.gAnswerFontSize);
    }
}

// Starts from the font the surface has now, so properties other than name, weight and size carry
// over.
void picAnswerSetFont(int box, const std::string& fontName, bool bold, double size)
{
    Surface& s = *frmQM().picAnswer[box];
    FontSpec spec = fontSpecOf(s);
    spec.name = isTnr(fontName) ? QStringLiteral("Times New Roman") : QString::fromLatin1(fontName.c_str());
    spec.bold = bold;
    spec.size = size;
    applyFontSpec(s, spec);
}

// Sets both the saved position and the surface's own, so they agree. The offset loses its fraction
// (2.7 counts as 2) and is added here alone; code that writes the saved position directly must not
// add it again.
void picAnswerLocate(int box, int y, int x)
{
    auto& e = engine();
    const int yy = y + static_cast<int>(e.gAnswerBoxOffset);
    e.gAnswerBoxX[box] = x;
    e.gAnswerBoxY[box] = yy;
    Surface& s = *frmQM().picAnswer[box];
    s.currentX = x;
    s.currentY = yy;
}

void picAnswerSetFontSize(int box, double size) { setSurfaceFontSize(*frmQM().picAnswer[box], size); }

// Returns to the fixed size 20, not to the size stored in gAnswerFontSize.
void picAnswerRestoreFontSize(int box) { setSurfaceFontSize(*frmQM().picAnswer[box], 20); }

void picAnswerRestoreLorixFont(int box)
{
    Surface& s = *frmQM().picAnswer[box];
    FontSpec spec = fontSpecOf(s);
    spec.name = QStringLiteral("Courier New");
    spec.bold = true;
    spec.size = 20;
    applyFontSpec(s, spec);
}

}  // namespace corvanta
