/*
 * Paints the lesson's charts and rule pictures in code and hands them to the gallery by number.
 * Shared helpers create a filled image and write text into fixed rectangles; small functions
 * without parameters supply the sizes and wording. The registration at the end runs during static
 * initialisation and passes the functions themselves, so that the lesson can later ask for a
 * picture by its number. Positions are in pixels, and those of the steps chart have to agree with
 * the marker movements in the lesson code.
 */
#include "lessons/unit1/Order_of_Operations_pictures.h"

#include "panels/held_pictures.h"
#include "platform/fonts.h"

#include <QPainter>

namespace corvanta::unit1 {
namespace {

const QColor kLightCyan(192, 255, 255);
const QColor kLightYellow(255, 255, 192);
const QColor kRuleRed(255, 0, 0);
const QColor kHeadingBlue(0, 0, 255);
const QColor kLessonBlue(0, 0, 255);

QFont headingFont(double points) { return mappedFont(QStringLiteral("Times New Roman"), points, true, true); }
QFont bodyFont(double points) { return mappedFont(QStringLiteral("Arial"), points, true); }

// Leaves its font and pen set on the painter, so code that draws after it must set its own.
void write(QPainter& p, const QRect& r, const QString& text, const QFont& font, const QColor& colour,
           int flags = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

QImage blank(int w, int h, const QColor& back)
{
    // A new QImage has undefined pixels until it is filled, so the fill has to come before any
    // painting.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(back);
    return img;
}

// The rules chart on white: a red heading and the four rules.
QImage rulesChart(int w, int h, double headingPoints, double bodyPoints, int left)
{
    QImage img = blank(w, h, Qt::white);
    // Declared after the image and therefore destroyed before it; Qt needs a paint device to
    // outlive its painter.
    QPainter p(&img);
    // One band for the heading and four for the rules. At a height of 88 a band is 17 pixels, so
    // the rules start at 17, 34, 51 and 68 and end at 85.
    const int band = h / 5;
    write(p, QRect(0, 0, w, band + 2), QStringLiteral("Order of Operations"), headingFont(headingPoints), kRuleRed,
          Qt::AlignCenter);
    const QString rules[] = {QStringLiteral("First do: () and []"), QStringLiteral("Next do: Exponents"),
                             QStringLiteral("Next do: Multiplication and Division"),
                             QStringLiteral("Last do: Addition and Subtraction")};
    for (int i = 0; i < 4; ++i)
        write(p, QRect(left, band * (i + 1), w - left, band), rules[i], bodyFont(bodyPoints), Qt::black);
    return img;
}

// 3 + 6 x 2 on the lesson panel's blue, the product ringed and pointed at.
QImage doThisFirst()
{
    QImage img = blank(340, 80, kLessonBlue);
    QPainter p(&img);
    p.setFont(mappedFont(QStringLiteral("Courier New"), 20, true));
    p.setPen(Qt::white);
    const QString pieces[] = {QStringLiteral("3"), QStringLiteral("+"), QStringLiteral("6"), QStringLiteral("\u00D7"),
                              QStringLiteral("2")};
    // Every character gets its own cell, 16 wide and 32 apart, so the places do not depend on the
    // font's spacing. The cells start at 12, 44, 76, 108 and 140.
    for (int i = 0; i < 5; ++i)
        p.drawText(QRect(12 + i * 32, 20, 16, 40), Qt::AlignCenter, pieces[i]);
    p.setPen(QPen(Qt::cyan, 2));
    // Spans 66 to 176 and so encloses the last three cells, the 6, the sign and the 2. Moving the
    // cells means moving the ring as well.
    p.drawEllipse(QRect(66, 16, 110, 48));
    // The shaft, followed by two short strokes that meet at its left end, so the arrow points from
    // the label to the ring.
    p.drawLine(178, 40, 226, 40);
    p.drawLine(178, 40, 188, 34);
    p.drawLine(178, 40, 188, 46);
    write(p, QRect(232, 20, 108, 40), QStringLiteral("do this first"), bodyFont(12), Qt::cyan);
    return img;
}

// The numbered steps; the strip left of the steps stays free for the marker
// the worked solution moves from step to step.
QImage stepsChart(const QColor& back)
{
    QImage img = blank(330, 320, back);
    QPainter p(&img);
    write(p, QRect(0, 8, 330, 34), QStringLiteral("Order of Operations"), headingFont(16), kHeadingBlue,
          Qt::AlignCenter);
    struct Step {
        // Vertical middle of the step's first line; further lines follow 22 pixels apart.
        int y;
        QStringList lines;
    };
    // Step 1 uses the marker's own row, so the arrow meets its first line. NextStage's slides
    // bring the arrow from 75 to 147, 209 and 273, close to the rows 145, 205 and 270; change the
    // rows and the slides together.
    const Step steps[] = {
        {kStepsChartMarkerY, {QStringLiteral("1. Evaluate operations"), QStringLiteral("    inside ( ) or [ ]")}},
        {145, {QStringLiteral("2. Exponents")}},
        {205, {QStringLiteral("3. Multiplication"), QStringLiteral("    and Division")}},
        {270, {QStringLiteral("4. Addition and"), QStringLiteral("    Subtraction")}},
    };
    // Text starts at 108, clear of the marker, which reaches to 95. Taking 11 off centres the
    // 22-pixel line on the step's row.
    for (const Step& s : steps)
        for (int i = 0; i < s.lines.size(); ++i)
            write(p, QRect(108, s.y - 11 + i * 22, 222, 22), s.lines[i], bodyFont(11), Qt::black);
    return img;
}

// One rule on light cyan: a blue heading and a black sentence, the first
// under the chart's own heading.
QImage rule(int w, int h, const QString& mainHeading, const QString& heading, const QString& sentence)
{
    QImage img = blank(w, h, kLightCyan);
    QPainter p(&img);
    int y = 4;
    // An empty main heading takes no space, so the rule's own heading moves up from 36 to 4.
    if (!mainHeading.isEmpty()) {
        write(p, QRect(0, y, w, 30), mainHeading, headingFont(16), kHeadingBlue, Qt::AlignCenter);
        y += 32;
    }
    write(p, QRect(10, y, w - 20, 28), heading, headingFont(14), kHeadingBlue);
    y += 30;
    // The sentence may run to 4 pixels short of the chart's edge: its font,
    // set in whole pixels (15), is a little wider than the chart was cut for.
    write(p, QRect(24, y, w - 28, h - y - 4), sentence, bodyFont(11), Qt::black,
          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    return img;
}

// The gallery takes functions without arguments, so these wrappers fix the size, font points and
// background of the shared charts.
QImage SmallRulesChart() { return rulesChart(221, 88, 10, 8, 8); }
QImage WhiteStepsChart() { return stepsChart(Qt::white); }
QImage YellowStepsChart() { return stepsChart(kLightYellow); }
QImage LargeRulesChart() { return rulesChart(310, 132, 14, 10, 12); }

QImage FirstRule()
{
    return rule(550, 137, QStringLiteral("Order of Operations"), QStringLiteral("First: Parentheses and Brackets"),
                // The brackets are kept together on a line.
                QStringLiteral("Evaluate operations within () and [\u00A0] first.  Start with the innermost () "
                               "and [\u00A0] and work outward."));
}

QImage ExponentsRule()
{
    return rule(458, 77, {}, QStringLiteral("Next: Exponents"), QStringLiteral("Evaluate all exponents."));
}

QImage MultiplicationRule()
{
    return rule(494, 101, {}, QStringLiteral("Next: Multiplication and Division"),
                QStringLiteral("Evaluate multiplications and divisions, working from left to right."));
}

QImage AdditionRule()
{
    return rule(470, 97, {}, QStringLiteral("Last: Additions and Subtractions"),
                QStringLiteral("Evaluate additions and subtractions, working from left to right."));
}

// The chain stops at the first registration that returns false, and the numbers after it are then
// not registered. The numbers are the ones the lesson passes to ShowLessonPicture.
[[maybe_unused]] const bool kRegistered =
    RegisterGalleryPicture(4, SmallRulesChart) && RegisterGalleryPicture(7, doThisFirst) &&
    RegisterGalleryPicture(8, WhiteStepsChart) && RegisterGalleryPicture(9, YellowStepsChart) &&
    RegisterGalleryPicture(10, LargeRulesChart) && RegisterGalleryPicture(11, FirstRule) &&
    RegisterGalleryPicture(12, ExponentsRule) && RegisterGalleryPicture(13, MultiplicationRule) &&
    RegisterGalleryPicture(14, AdditionRule);

}  // namespace
}  // namespace corvanta::unit1
