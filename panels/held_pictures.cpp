#include "panels/held_pictures.h"

#include "lesson_window/lesson_font_chars.h"
#include "platform/fatal.h"
#include "platform/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <map>

namespace corvanta {
namespace {

const QColor kLightCyan(192, 255, 255);
const QColor kLightYellow(255, 255, 192);
const QColor kRed(220, 0, 0);
const QColor kRuleRed(255, 0, 0);
const QColor kBlueInk(0, 0, 200);
const QColor kHeadingBlue(0, 0, 255);
const QColor kLessonBlue(0, 0, 255);

struct Line {
    QString text;
    QColor colour;
    double points;
    bool bold = true;
};

// A card of text lines, each centred or left-aligned, spread over the height.
QImage textCard(int w, int h, const QColor& back, const std::vector<Line>& lines, bool centred = false)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(back);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    const int band = h / static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        p.setFont(mappedFont(QStringLiteral("Arial"), lines[i].points, lines[i].bold));
        p.setPen(lines[i].colour);
        const QRect r(6, static_cast<int>(i) * band, w - 12, band);
        p.drawText(r, Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft), lines[i].text);
    }
    return img;
}

QImage notEqual()
{
    QImage img(134, 49, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(kRed, 3));
    p.drawLine(6, 18, 30, 18);
    p.drawLine(6, 30, 30, 30);
    p.drawLine(24, 10, 12, 38);
    p.setPen(Qt::black);
    p.setFont(mappedFont(QStringLiteral("Arial"), 9, true));
    p.drawText(QRect(38, 4, 94, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("means"));
    p.drawText(QRect(38, 24, 94, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("is not equal to"));
    return img;
}

QImage checkMark()
{
    QImage img(150, 150, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kRed, 16, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygon({QPoint(22, 78), QPoint(58, 118), QPoint(128, 28)}));
    return img;
}

QImage ideaMan()
{
    QImage img(125, 125, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(255, 224, 189));
    p.drawEllipse(QPoint(45, 78), 20, 22);  // head
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(38, 74), 2, 2);
    p.drawEllipse(QPoint(52, 74), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(35, 80, 20, 12), 200 * 16, 140 * 16);  // smile
    p.drawLine(45, 100, 45, 124);                          // neck and body
    p.setBrush(QColor(255, 240, 80));
    p.drawEllipse(QPoint(92, 30), 16, 18);  // the bulb
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(85, 47, 14, 10);
    p.setPen(QPen(QColor(230, 180, 0), 2));
    for (const QLine& ray : {QLine(92, 4, 92, 9), QLine(66, 14, 71, 18), QLine(118, 14, 113, 18),
                             QLine(62, 32, 68, 32), QLine(116, 32, 122, 32)})
        p.drawLine(ray);
    return img;
}

// --- The Order of Operations pictures ---

QFont headingFont(double points) { return mappedFont(QStringLiteral("Times New Roman"), points, true, true); }
QFont bodyFont(double points) { return mappedFont(QStringLiteral("Arial"), points, true); }

void write(QPainter& p, const QRect& r, const QString& text, const QFont& font, const QColor& colour,
           int flags = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

QImage blank(int w, int h, const QColor& back)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(back);
    return img;
}

// The rules chart on white: a red heading and the four rules.
QImage rulesChart(int w, int h, double headingPoints, double bodyPoints, int left)
{
    QImage img = blank(w, h, Qt::white);
    QPainter p(&img);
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
    for (int i = 0; i < 5; ++i)
        p.drawText(QRect(12 + i * 32, 20, 16, 40), Qt::AlignCenter, pieces[i]);
    p.setPen(QPen(Qt::cyan, 2));
    p.drawEllipse(QRect(66, 16, 110, 48));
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
    if (!mainHeading.isEmpty()) {
        write(p, QRect(0, y, w, 30), mainHeading, headingFont(16), kHeadingBlue, Qt::AlignCenter);
        y += 32;
    }
    write(p, QRect(10, y, w - 20, 28), heading, headingFont(14), kHeadingBlue);
    y += 30;
    write(p, QRect(24, y, w - 34, h - y - 4), sentence, bodyFont(11), Qt::black,
          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    return img;
}

QImage arrow(int w, int h, QPointF tail, QPointF tip, const QColor& colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::FlatCap));
    const QLineF shaft(tip, tail);
    p.drawLine(shaft);
    QLineF wing1 = shaft, wing2 = shaft;
    wing1.setLength(18);
    wing2.setLength(18);
    wing1.setAngle(shaft.angle() + 30);
    wing2.setAngle(shaft.angle() - 30);
    p.drawLine(wing1);
    p.drawLine(wing2);
    return img;
}

QImage hint()
{
    return textCard(120, 60, Qt::white,
                    {{QStringLiteral("Hint #1"), kRed, 11}, {QStringLiteral("x + y = z"), kBlueInk, 12}}, true);
}

QImage galleryPicture(int index)
{
    switch (index) {
    case 0:
    case 1: return notEqual();
    case 2: return checkMark();
    case 3:
        return textCard(140, 65, kLightCyan, {{QStringLiteral("Use variables to"), kBlueInk, 9},
                                              {QStringLiteral("represent the quantities"), kBlueInk, 9}});
    case 4: return rulesChart(221, 88, 10, 8, 8);
    case 5: return ideaMan();
    case 6:
        return textCard(119, 59, Qt::white, {{QStringLiteral("a\u1D50 \u00B7 a\u207F = a\u1D50\u207A\u207F"),
                                              Qt::black, 11}}, true);
    case 7: return doThisFirst();
    case 8: return stepsChart(Qt::white);
    case 9: return stepsChart(kLightYellow);
    case 10: return rulesChart(310, 132, 14, 10, 12);
    case 11:
        return rule(550, 137, QStringLiteral("Order of Operations"), QStringLiteral("First: Parentheses and Brackets"),
                    // The brackets are kept together on a line.
                    QStringLiteral("Evaluate operations within () and [\u00A0] first.  Start with the innermost () "
                                   "and [\u00A0] and work outward."));
    case 12: return rule(458, 77, {}, QStringLiteral("Next: Exponents"), QStringLiteral("Evaluate all exponents."));
    case 13:
        return rule(494, 101, {}, QStringLiteral("Next: Multiplication and Division"),
                    QStringLiteral("Evaluate multiplications and divisions, working from left to right."));
    case 14:
        return rule(470, 97, {}, QStringLiteral("Last: Additions and Subtractions"),
                    QStringLiteral("Evaluate additions and subtractions, working from left to right."));
    case 18: return arrow(145, 60, {10, 52}, {136, 8}, kRed);
    case 19: return GlyphSheet();
    case 26:
        return textCard(434, 293, kLightCyan,
                        {{QStringLiteral("The lessons of this unit have no"), Qt::black, 12},
                         {QStringLiteral("practice problems or tests."), Qt::black, 12},
                         {QStringLiteral("The unit test covers them."), Qt::black, 12},
                         {QStringLiteral("Click Continue."), kBlueInk, 12}});
    default: return {};  // pictures this course never shows
    }
}
}  // namespace

const QImage& picGallery(int index)
{
    if (index < 0 || index > 35)
        fatalEnd(QStringLiteral("picGallery: there is no held picture %1").arg(index));
    static std::map<int, QImage> held;
    auto it = held.find(index);
    if (it == held.end())
        it = held.emplace(index, galleryPicture(index)).first;
    return it->second;
}

QImage& picRulesGallery(int index)
{
    if (index < 1 || index > 3)
        fatalEnd(QStringLiteral("picRulesGallery: there is no held picture %1").arg(index));
    static std::map<int, QImage> held;
    auto it = held.find(index);
    if (it == held.end())
        it = held.emplace(index, index == 1 ? hint() : QImage()).first;
    return it->second;
}

const QImage& picTour(TourPicture kind, int index)
{
    static std::map<std::pair<int, int>, QImage> held;
    const auto key = std::make_pair(static_cast<int>(kind), index);
    auto it = held.find(key);
    if (it != held.end())
        return it->second;
    QImage img;
    if (kind == TourPicture::Arrow) {
        if (index == 1)
            img = arrow(116, 38, {4, 19}, {112, 19}, kRed);
        else if (index == 2)
            img = arrow(106, 38, {4, 30}, {102, 10}, kRed);
        else if (index == 3)
            img = arrow(94, 59, {88, 54}, {8, 6}, kRed);
    } else if (kind == TourPicture::Text && index == 1) {
        img = textCard(300, 200, kLightCyan,
                       {{QStringLiteral("Welcome!"), kBlueInk, 16},
                        {QStringLiteral("This tour explains the features of"), Qt::black, 10},
                        {QStringLiteral("the menu and the lesson screens."), Qt::black, 10}});
    }
    return held.emplace(key, img).first->second;
}

}  // namespace corvanta
