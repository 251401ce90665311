#include "lessons/unit1/Order_of_Operations_pictures.h"

#include "platform/fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace corvanta::unit1 {
namespace {

const QColor kRuleRed(255, 0, 0);
const QColor kHeadingBlue(0, 0, 255);
const QColor kLessonBlue(0, 0, 255);
const QColor kLightYellow(255, 255, 192);
const QColor kLightCyan(192, 255, 255);
const QString kTimes = QStringLiteral("\u00D7");

QImage Blank(int w, int h, const QColor& back)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(back);
    return img;
}

void Write(QPainter& p, const QRect& r, const QString& text, const QFont& font, const QColor& colour,
           int flags = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

QFont Heading(double points) { return mappedFont(QStringLiteral("Times New Roman"), points, true, true); }
QFont Body(double points) { return mappedFont(QStringLiteral("Arial"), points, true); }

// The rules chart: a red heading and the four rules, at two sizes.
QImage RulesChart(int w, int h, double headingPoints, double bodyPoints, int left)
{
    QImage img = Blank(w, h, Qt::white);
    QPainter p(&img);
    const int band = h / 5;
    Write(p, QRect(0, 0, w, band + 2), QStringLiteral("Order of Operations"), Heading(headingPoints), kRuleRed,
          Qt::AlignCenter);
    const QString rules[] = {QStringLiteral("First do:  ( ) and [ ]"), QStringLiteral("Next do:  Exponents"),
                             QStringLiteral("Next do:  Multiplication and Division"),
                             QStringLiteral("Last do:  Addition and Subtraction")};
    for (int i = 0; i < 4; ++i)
        Write(p, QRect(left, band * (i + 1), w - left, band), rules[i], Body(bodyPoints), Qt::black);
    return img;
}

// "3 + 6 x 2" with the product ringed and pointed at: do this first.
QImage DoThisFirst()
{
    QImage img = Blank(340, 80, kLessonBlue);
    QPainter p(&img);
    const QFont font = mappedFont(QStringLiteral("Courier New"), 20, true);
    p.setFont(font);
    p.setPen(Qt::white);
    const QString pieces[] = {QStringLiteral("3"), QStringLiteral("+"), QStringLiteral("6"), kTimes,
                              QStringLiteral("2")};
    for (int i = 0; i < 5; ++i)
        p.drawText(QRect(12 + i * 32, 20, 16, 40), Qt::AlignCenter, pieces[i]);
    p.setPen(QPen(Qt::cyan, 2));
    p.drawEllipse(QRect(66, 16, 110, 48));
    p.drawLine(178, 40, 226, 40);
    p.drawLine(178, 40, 188, 34);
    p.drawLine(178, 40, 188, 46);
    Write(p, QRect(232, 20, 108, 40), QStringLiteral("do this first"), Body(12), Qt::cyan);
    return img;
}

// The steps chart beside the worked solution; the strip left of x 108 is
// kept free for the marker that moves from step to step.
QImage StepsChart()
{
    QImage img = Blank(330, 320, kLightYellow);
    QPainter p(&img);
    Write(p, QRect(0, 8, 330, 34), QStringLiteral("Order of Operations"), Heading(16), kHeadingBlue, Qt::AlignCenter);
    struct Step {
        int y;
        QStringList lines;
    };
    const Step steps[] = {
        {kStepsChartMarkerY, {QStringLiteral("1. Evaluate operations"), QStringLiteral("    inside ( ) or [ ]")}},
        {145, {QStringLiteral("2. Exponents")}},
        {205, {QStringLiteral("3. Multiplication"), QStringLiteral("    and Division")}},
        {270, {QStringLiteral("4. Addition and"), QStringLiteral("    Subtraction")}},
    };
    for (const Step& s : steps)
        for (int i = 0; i < s.lines.size(); ++i)
            Write(p, QRect(108, s.y - 11 + i * 22, 222, 22), s.lines[i], Body(11), Qt::black);
    return img;
}

// One rule on light cyan: a blue heading and a black sentence, optionally
// under the lesson's own heading.
QImage Rule(int w, int h, const QString& mainHeading, const QString& heading, const QString& sentence)
{
    QImage img = Blank(w, h, kLightCyan);
    QPainter p(&img);
    int y = 4;
    if (!mainHeading.isEmpty()) {
        Write(p, QRect(0, y, w, 30), mainHeading, Heading(16), kHeadingBlue, Qt::AlignCenter);
        y += 32;
    }
    Write(p, QRect(10, y, w - 20, 28), heading, Heading(14), kHeadingBlue);
    y += 30;
    Write(p, QRect(24, y, w - 34, h - y - 4), sentence, Body(11), Qt::black,
          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    return img;
}

}  // namespace

QImage OrderOfOperationsPicture(int picture)
{
    switch (picture) {
    case 4: return RulesChart(221, 88, 10, 7, 8);
    case 7: return DoThisFirst();
    case 9: return StepsChart();
    case 10: return RulesChart(310, 132, 14, 10, 12);
    case 11:
        return Rule(550, 137, QStringLiteral("Order of Operations"), QStringLiteral("First:  Parentheses and Brackets"),
                    QStringLiteral("Evaluate operations within () and [ ] first.  Start with the innermost () and [ ] "
                                   "and work outward."));
    case 12:
        return Rule(458, 77, {}, QStringLiteral("Next:  Exponents"), QStringLiteral("Evaluate all exponents."));
    case 13:
        return Rule(494, 101, {}, QStringLiteral("Next:  Multiplication and Division"),
                    QStringLiteral("Evaluate multiplications and divisions, working from left to right."));
    case 14:
        return Rule(470, 97, {}, QStringLiteral("Last:  Additions and Subtractions"),
                    QStringLiteral("Evaluate additions and subtractions, working from left to right."));
    default: return {};
    }
}

}  // namespace corvanta::unit1
