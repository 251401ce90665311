/*
 * Paints small images in code and keeps them in maps by number. A request to picGallery looks
 * among the finished images; on a miss galleryPicture tries the registered drawing functions, then
 * its own switch, and the result is stored. A registration therefore has to come before the first
 * request for its number, because a stored image is not drawn again. picRulesGallery keeps a map
 * of its own.
 */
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
    // Integer division: a card 293 high with 4 lines gets bands of 73, and the pixel left over
    // stays background at the bottom. The list must not be empty, as its size is the divisor.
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
    // A new QImage has uninitialised pixels, so the fill has to come before any drawing.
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
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: 140
    // degrees from 200 on trace the lower part of the ellipse.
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

QImage arrow(int w, int h, QPointF tail, QPointF tip, const QColor& colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::FlatCap));
    // The line runs from tip to tail, so its two copies also start at the tip. Shortened to 18 and
    // turned 30 degrees to either side of the shaft, they form the arrow head.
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

// The pictures lessons register beside their own code.
std::map<int, HeldPictureDrawing>& lessonPictures()
{
    // A static inside the function is built on first use, so static initialisers of other source
    // files can register whatever order they run in.
    static std::map<int, HeldPictureDrawing> drawings;
    return drawings;
}

QImage galleryPicture(int index)
{
    // A registered drawing goes before the switch, even for a number that has a case below.
    if (const auto it = lessonPictures().find(index); it != lessonPictures().end())
        return it->second();
    switch (index) {
    case 0:
    case 1: return notEqual();
    case 2: return checkMark();
    case 3:
        return textCard(140, 65, kLightCyan, {{QStringLiteral("Use variables to"), kBlueInk, 9},
                                              {QStringLiteral("represent the quantities"), kBlueInk, 9}});
    case 5: return ideaMan();
    case 6:
        // The exponents are Unicode superscript characters, so the rule is drawn as one plain run
        // of text.
        return textCard(119, 59, Qt::white, {{QStringLiteral("a\u1D50 \u00B7 a\u207F = a\u1D50\u207A\u207F"),
                                              Qt::black, 11}}, true);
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

bool RegisterGalleryPicture(int index, HeldPictureDrawing draw)
{
    // The range is tested first, so a bad number never enters the map. emplace leaves an existing
    // entry alone and reports false, which is how a second registration is noticed.
    if (index < 0 || index > 35 || !lessonPictures().emplace(index, draw).second)
        fatalEnd(QStringLiteral("picGallery: picture %1 cannot be registered").arg(index));
    // The result lets a static variable be initialised by the call.
    return true;
}

const QImage& picGallery(int index)
{
    if (index < 0 || index > 35)
        fatalEnd(QStringLiteral("picGallery: there is no held picture %1").arg(index));
    static std::map<int, QImage> held;
    auto it = held.find(index);
    // A null image is stored like the others. std::map does not move its entries, so references
    // handed out earlier stay valid when more pictures are added.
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
    // Element 1 is drawn; 2 and 3 start as null images. The reference returned is not const, so
    // what a caller changes in the picture is what later calls get.
    if (it == held.end())
        it = held.emplace(index, index == 1 ? hint() : QImage()).first;
    return it->second;
}

}  // namespace corvanta
