/*
 * Supplies the picture viewer with an image for a holder and an index. heldPicture picks the
 * source: the gallery is passed on to picGallery, while the tour's screens, arrows and text card
 * are drawn afresh at each call, so nothing is cached here. Indexes without a picture give a null
 * QImage, which callers must expect. The menu screens are the ones that depend on program state,
 * since they copy the live menu window when it is loaded.
 */
#include "shell/held_pictures.h"

#include "panels/held_pictures.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "shell/menu_window.h"

#include <QPainter>

namespace corvanta {
namespace {

// A picture of the menu window as it stands, at the holder's size.
QImage menuPicture(int width, int height, bool circleProgress)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0xCF, 0xDC, 0xE8));
    // Without a loaded menu the picture keeps its size but is just the plain background, with no
    // circles.
    if (frmMenuLoaded()) {
        // The painter lives only in this block, so painting on the image has ended before it is
        // returned.
        QPainter p(&image);
        p.drawPixmap(0, 0, frmMenu().grab());
        if (circleProgress) {
            // The progress marks and their legend, circled.
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::red, 4));
            p.drawEllipse(QRect(420, 150, 100, 300));
            p.drawEllipse(QRect(436, 446, 240, 128));
        }
    }
    return image;
}

// A lesson window on a concept screen, drawn plainly.
QImage lessonPicture()
{
    Surface s(867, 672);
    s.setBackColor(0xC0C0C0);
    s.fillRect(100, 4, 771 - 1, 593, kBlue);
    s.setFont(lessonFont());
    const char* const lines[] = {"Hourly Pay", "", "Many workers are paid by", "the hour.  Their pay is",
                                 "the hourly rate times the", "number of hours worked."};
    // Lines step by 25, so the empty second string leaves a gap: the heading is at 34 and the text
    // resumes at 84.
    int y = 34;
    for (const char* line : lines) {
        s.drawText(116, y, QString::fromLatin1(line), kWhite);
        y += 25;
    }
    s.fillRect(780, 110, 860, 550, 0xD1D6EB);
    // Four boxes 64 high and 106 apart: the first spans 124 to 188, the last 442 to 506, inside
    // the panel's 110 to 550.
    for (int i = 0; i < 4; ++i)
        s.fillRect(788, 124 + 106 * i, 852, 188 + 106 * i, 0x808080);
    s.fillRect(250, 608, 345, 647, 0xE0E0E0);
    s.fillRect(432, 608, 527, 647, 0xE0E0E0);
    s.fillRect(526, 608, 621, 647, 0xE0E0E0);
    // The surface is local, so the result is a deep copy that outlives it.
    return s.image().copy();
}

QImage arrowPicture(int width, int height, const std::vector<QPoint>& points)
{
    Surface s(width, height);
    s.setBackColor(kWhite);
    s.polygon(points, kRed, kRed);
    return s.image().copy();
}

QImage textCard()
{
    Surface s(300, 200);
    s.setBackColor(0xFFFFC0);
    s.setFont(mappedFont(QStringLiteral("Arial"), 14.25, true));
    s.drawText(16, 16, QStringLiteral("Welcome to the"), 0x800000);
    s.drawText(16, 42, QStringLiteral("Program Tour"), 0x800000);
    s.setFont(mappedFont(QStringLiteral("Arial"), 10, false));
    const char* const lines[] = {"This brief tour explains some of", "the features of the menu screen",
                                 "and of the lesson screens."};
    int y = 86;
    for (const char* line : lines) {
        s.drawText(16, y, QString::fromLatin1(line), kBlack);
        y += 20;
    }
    return s.image().copy();
}
}  // namespace

QImage heldPicture(HeldSource source, int index)
{
    switch (source) {
    case HeldSource::Gallery:
        // The range is checked before the call, so picGallery is never asked for an index outside
        // 0 to 35.
        return (index >= 0 && index <= 35) ? picGallery(index) : QImage{};
    case HeldSource::TourScreens:
        if (index == 1)
            return menuPicture(863, 669, false);
        if (index == 2)
            return menuPicture(865, 671, true);
        if (index == 5)
            return lessonPicture();
        return {};
    case HeldSource::TourArrows:
        // The points run round the outline: a shaft from 13 to 25, a head from 2 to 36, and the
        // tip at (114, 19), midway between both pairs.
        if (index == 1)
            return arrowPicture(116, 38, {{2, 13}, {80, 13}, {80, 2}, {114, 19}, {80, 36}, {80, 25}, {2, 25}});
        if (index == 2)
            return arrowPicture(106, 38, {{2, 30}, {72, 16}, {70, 5}, {104, 14}, {76, 36}, {74, 27}, {4, 36}});
        if (index == 3)
            return arrowPicture(94, 59, {{2, 2}, {40, 4}, {31, 13}, {92, 48}, {84, 57}, {22, 21}, {12, 38}});
        return {};
    case HeldSource::TourText: return index == 1 ? textCard() : QImage{};
    }
    return {};
}

}  // namespace corvanta
