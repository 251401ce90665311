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
const QColor kBlueInk(0, 0, 200);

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

QImage orderOfOperations(int w, int h, double heading, double body)
{
    return textCard(w, h, Qt::white,
                    {{QStringLiteral("Order of Operations"), kRed, heading},
                     {QStringLiteral("1. Parentheses and brackets"), Qt::black, body},
                     {QStringLiteral("2. Exponents"), Qt::black, body},
                     {QStringLiteral("3. Multiplication and division"), Qt::black, body},
                     {QStringLiteral("4. Addition and subtraction"), Qt::black, body}});
}

QImage doFirst()
{
    QImage img(340, 80, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(mappedFont(QStringLiteral("Courier New"), 20, true));
    p.setPen(Qt::white);
    p.drawText(QRect(10, 20, 160, 40), Qt::AlignVCenter, QStringLiteral("3 + 6 \u00D7 2"));
    p.setPen(QPen(QColor(255, 255, 0), 2));
    p.drawEllipse(QRect(72, 18, 96, 44));
    p.drawLine(172, 40, 220, 40);
    p.drawLine(172, 40, 182, 34);
    p.drawLine(172, 40, 182, 46);
    p.setFont(mappedFont(QStringLiteral("Arial"), 12, true));
    p.drawText(QRect(224, 20, 112, 40), Qt::AlignVCenter, QStringLiteral("Do this first"));
    return img;
}

QImage stepsList(const QColor& back)
{
    return textCard(330, 320, back,
                    {{QStringLiteral("Order of Operations"), kRed, 16},
                     {QStringLiteral("1. Work inside parentheses"), Qt::black, 11},
                     {QStringLiteral("    and brackets."), Qt::black, 11},
                     {QStringLiteral("2. Evaluate exponents."), Qt::black, 11},
                     {QStringLiteral("3. Multiply and divide"), Qt::black, 11},
                     {QStringLiteral("    from left to right."), Qt::black, 11},
                     {QStringLiteral("4. Add and subtract"), Qt::black, 11},
                     {QStringLiteral("    from left to right."), Qt::black, 11}});
}

QImage step(int w, int h, const QString& heading, const QString& sentence)
{
    return textCard(w, h, kLightCyan, {{heading, kBlueInk, 16}, {sentence, Qt::black, 11}});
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
    case 4: return orderOfOperations(221, 88, 10, 8);
    case 5: return ideaMan();
    case 6:
        return textCard(119, 59, Qt::white, {{QStringLiteral("a\u1D50 \u00B7 a\u207F = a\u1D50\u207A\u207F"),
                                              Qt::black, 11}}, true);
    case 7: return doFirst();
    case 8: return stepsList(Qt::white);
    case 9: return stepsList(kLightYellow);
    case 10: return orderOfOperations(310, 132, 14, 11);
    case 11:
        return step(550, 137, QStringLiteral("Step 1: Parentheses and Brackets"),
                    QStringLiteral("Work inside them first, from the innermost outward."));
    case 12:
        return step(458, 77, QStringLiteral("Step 2: Exponents"), QStringLiteral("Evaluate all of the exponents."));
    case 13:
        return step(494, 101, QStringLiteral("Step 3: Multiplication and Division"),
                    QStringLiteral("Multiply and divide from left to right."));
    case 14:
        return step(470, 97, QStringLiteral("Step 4: Addition and Subtraction"),
                    QStringLiteral("Add and subtract from left to right."));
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
