/*
 * Draws a reference chart of special characters, name beside glyph, in four columns of 17 rows on
 * a picture surface. lorixCharTable joins the fixed name list with a size and a vertical offset
 * chosen by character code, all as text, and DrawTable turns them back into numbers to place each
 * glyph. Drawing waits until the window is shown, and is repeated when the window becomes active.
 */
#include "shell/char_table.h"

#include "lesson_window/markup.h"
#include "platform/fonts.h"
#include "platform/surface.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <cmath>

namespace corvanta {
namespace {
// The code is a Windows-1252 byte value; DrawTable maps it to Unicode to get the glyph.
struct Named {
    const char* name;
    int code;
};

// The order here is the order on screen, down each column in turn. Names are not unique: "Right
// arrow" is both 136 and 216, "Raised minus" both 130 and 247, so only the code identifies an
// entry.
const Named kEntries[67] = {
    {"Delta", 127}, {"Theta", 129}, {"Raised minus", 130}, {"Greater than or equal", 131},
    {"Less than or equal", 132}, {"Square root", 133}, {"Division", 134}, {"Left arrow", 135},
    {"Right arrow", 136}, {"Down arrow", 137}, {"Up arrow", 138}, {"Multiplication", 141},
    {"Exponent 0", 143}, {"Exponent 1", 144}, {"Exponent 2", 145}, {"Exponent 3", 146},
    {"Exponent 4", 147}, {"Exponent 5", 148}, {"Exponent 6", 149}, {"Exponent 7", 150},
    {"Exponent 8", 151}, {"Exponent 9", 152}, {"Exponent m", 153}, {"Exponent n", 154},
    {"Exponent p", 155}, {"Raised dot", 156}, {"Raised +", 157}, {"Circle with dot", 161},
    {"a bar", 162}, {"b bar", 163}, {"c bar", 164}, {"d bar", 165},
    {"e bar", 166}, {"o bar", 167}, {"Congruent", 168}, {"Parallel", 169},
    {"Perpendicular", 170}, {"Parallelogram", 171}, {"Circle", 172}, {"Square", 173},
    {"Trapezoid", 174}, {"p bar", 176}, {"Similar", 177}, {"Raised (", 179},
    {"Raised )", 180}, {"Plus or minus", 191}, {"One half", 192}, {"Diagonal arrow 1", 212},
    {"Diagonal arrow 2", 213}, {"Diagonal arrow 3", 214}, {"Diagonal arrow 4", 215}, {"Right arrow", 216},
    {"Angle", 217}, {"Infinity", 218}, {"Vertical bar", 219}, {"Raised x", 220},
    {"Not equal", 221}, {"Apostrophe", 223}, {"Top loop", 224}, {"Bottom loop", 225},
    {"Approximately", 226}, {"Raised minus", 247}, {"Dot", 248}, {"Pi", 249},
    {"Underline", 251}, {"Fraction bar", 252}, {"Filled box", 253},
};

// Point size by code, as text that DrawTable passes to stod; a code not listed gets 16.
const char* sizeFor(int code)
{
    switch (code) {
    case 130: case 137: case 138: case 141: case 143: case 144: case 153: case 154: case 155: case 156:
    case 157: case 171: case 172: case 173: case 174: case 179: case 180: case 223: return "18";
    case 135: case 136: case 145: case 146: case 147: case 148: case 149: case 150: case 151: case 152:
    case 161: case 248: return "20";
    case 176: return "14";
    case 219: return "12";
    default: return "16";
    }
}

// A shift in table rows, added to the glyph's y: negative values lift it. A row is about 20 pixels
// high, so -0.3 lifts by about 6.
const char* offsetFor(int code)
{
    switch (code) {
    case 161: return "-0.15";
    case 171: return "-0.05";
    case 172: case 173: case 174: return "-0.1";
    case 216: case 224: case 251: return "-0.3";
    case 248: return "-0.2";
    case 219: case 225: return "0.1";
    default: return "0";
    }
}
}  // namespace

std::vector<LorixCharEntry> lorixCharTable()
{
    std::vector<LorixCharEntry> table;
    table.reserve(67);
    for (const Named& n : kEntries)
        table.push_back({n.name, std::to_string(n.code), sizeFor(n.code), offsetFor(n.code)});
    return table;
}

LorixCharsWindow::LorixCharsWindow()
{
    setWindowTitle(QStringLiteral("Lesson Font Special Characters"));
    setFixedSize(599, 422);
    Picture1 = new Surface(this);
    Picture1->setGeometryPx(27, 56, 545, 353);
    Picture1->setBackColor(0xFFFFC0);
    Picture1->setForeColor(kBlack);
    Command1 = new QPushButton(QStringLiteral("Analyze Cells"), this);
    Command1->setGeometry(32, 16, 88, 25);  // a little wider than designed: the caption fits
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    cmdOK = new QPushButton(QStringLiteral("Close"), this);
    cmdOK->setGeometry(520, 16, 57, 25);
    // The pending events are handled before the click handler returns, so the closing shows at
    // once.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        accept();
        QCoreApplication::processEvents();
    });
}

void LorixCharsWindow::DrawTable()
{
    Surface& s = *Picture1;
    // One unit down is one table row and 50 units across are one column, so the code below can
    // count in cells.
    s.setUserScale(0, 0, 200, 17);
    auto X = [&s](double x) { return static_cast<int>(std::lround(s.toPixelX(x))); };
    auto Y = [&s](double y) { return static_cast<int>(std::lround(s.toPixelY(y))); };
    for (int i = 1; i <= 16; ++i)
        s.line(X(0), Y(i), X(200), Y(i), s.foreColor());
    // The lines run 0.2 of a row past both ends, so that they reach the edges of the picture.
    for (int x : {50, 100, 150})
        s.line(X(x), Y(-0.2), X(x), Y(17.2), s.foreColor());

    const std::vector<LorixCharEntry> table = lorixCharTable();
    const QFont nameFont = mappedFont(QStringLiteral("MS Sans Serif"), 9);
    for (int j = 1; j <= 4; ++j) {
        for (int k = 1; k <= 17; ++k) {
            // Column j and row k give a number from 1: column 3, row 5 is entry 39, "Circle". The
            // grid has 68 cells for 67 entries, so the last cell stops at the check below.
            const int n = 17 * (j - 1) + k;
            if (n > static_cast<int>(table.size()))
                break;
            const LorixCharEntry& e = table[static_cast<std::size_t>(n - 1)];
            s.setFont(nameFont);
            s.drawText(X(50.0 * j - 48), Y(k - 0.7), QString::fromStdString(e.name), s.foreColor());
            const int code = std::stoi(e.code);
            s.setFont(mappedFont(QStringLiteral("Courier New"), std::stod(e.size)));
            // Glyphs start 42 units into their column. "Circle with dot" is entry 28, column 2,
            // row 11, with offset -0.15: x is 92 and y is 11 - 1.1 - 0.15 = 9.75.
            s.drawText(X(50.0 * (j - 1) + 42), Y(k - 1.1 + std::stod(e.offset)),
                       QString(QChar(Cp1252ToUnicode(static_cast<unsigned char>(code)))), s.foreColor());
        }
    }
    s.refresh();
}

void LorixCharsWindow::Command1_Click()
{
    // Reads the glyph area of every cell; nothing is shown.
    Surface& s = *Picture1;
    long sum = 0;
    // Each block of 8 by 8 pixels begins at the same 42 units as the glyphs in DrawTable; a change
    // of the column layout must be made in both.
    for (int j = 1; j <= 4; ++j)
        for (int k = 1; k <= 17; ++k)
            for (int dx = 0; dx < 8; ++dx)
                for (int dy = 0; dy < 8; ++dy)
                    sum += s.pixel(static_cast<int>(s.toPixelX(50.0 * (j - 1) + 42)) + dx,
                                   static_cast<int>(s.toPixelY(k - 1.0)) + dy);
    (void)sum;
}

void LorixCharsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Activation does not always come under the offscreen platform.
    DrawTable();
}

void LorixCharsWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event comes when the window gains and when it loses activation; only the gain draws.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        DrawTable();
}

}  // namespace corvanta
