/*
 * Paints the lesson window's pictures into fresh 32-bit images, so no image files are loaded.
 * PictureButton's paint handler asks navButtonPicture for a picture at the button's current size
 * and pressed state and copies it to the widget. The caption rectangle and font are each defined
 * once and used both for painting and by the public getters, so a caller that measures a caption
 * gets the area and font it is drawn with.
 */
#include "lesson_window/lesson_artwork.h"

#include "platform/fonts.h"

#include <QLinearGradient>
#include <QPainter>

namespace corvanta {
namespace {
// Leaves 2 pixels free on each side: a width of 100 gives a caption 96 wide starting at x = 2.
QRect navCaptionRect(int width, int height) { return QRect(2, 0, width - 4, height); }
}  // namespace

QImage navButtonPicture(const QString& label, int width, int height, bool pressed)
{
    // A zero or negative size would give a null image, which a painter cannot draw on, so each
    // side is at least 1 pixel.
    QImage img(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    img.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, pressed ? QColor(0xD8, 0xE6, 0xF8) : QColor(0x5A, 0x8C, 0xD8));
    g.setColorAt(1, pressed ? QColor(0xB8, 0xCC, 0xEC) : QColor(0x1E, 0x4E, 0xA8));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x10, 0x2A, 0x60), 1));
    // The half-pixel inset centres the 1-pixel outline on the outermost pixels; without it, half
    // the line would fall outside the image.
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0), 6, 6);
    p.setFont(PictureButton::captionFont());
    p.setPen(pressed ? QColor(0x1E, 0x4E, 0xA8) : Qt::white);
    p.drawText(navCaptionRect(width, height), PictureButton::kCaptionFlags, label);
    return img;
}

QImage tabPicture(int tab, int kind)
{
    static const char* const labels[4] = {"LESSON\nCONCEPT", "SEE\nEXAMPLES", "PRACTICE\nPROBLEMS", "LESSON\nTEST"};
    static const QColor hues[4] = {QColor(0x2E, 0x7D, 0x32), QColor(0x15, 0x65, 0xC0), QColor(0xE6, 0x51, 0x00),
                                   QColor(0xAD, 0x14, 0x57)};
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(QColor(0xD1, 0xD6, 0xEB));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The mask keeps the index within 0 to 3 for any number: tab 1 gives 0, tab 4 gives 3, and tab
    // 5 wraps to 0.
    QColor face = hues[(tab - 1) & 3];
    QColor text = Qt::white;
    if (kind == 1) {
        face = face.lighter(170);
        text = hues[(tab - 1) & 3].darker(120);
    } else if (kind == 2) {
        face = QColor(0xCC, 0xCC, 0xCC);
        text = QColor(0x99, 0x99, 0x99);
    }
    p.setBrush(face);
    p.setPen(QPen(kind == 0 ? QColor(0xFF, 0xD7, 0x00) : QColor(0x80, 0x80, 0x80), kind == 0 ? 4 : 2));
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 12, 12);
    p.setFont(mappedFont(QStringLiteral("Arial"), 9, true));
    p.setPen(text);
    p.drawText(QRect(4, 4, 92, 92), Qt::AlignCenter, QString::fromLatin1(labels[(tab - 1) & 3]));
    return img;
}

QImage windowBackground(int width, int height)
{
    QImage img(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0xB4, 0xC4, 0xD8));
    g.setColorAt(0.5, Qt::white);
    g.setColorAt(1, QColor(0xA8, 0xD0, 0xF0));
    p.fillRect(img.rect(), g);
    return img;
}

PictureButton::PictureButton(const QString& label, QWidget* parent) : QPushButton(label, parent) {}

QRect PictureButton::captionRect() const { return navCaptionRect(width(), height()); }

QFont PictureButton::captionFont() { return mappedFont(QStringLiteral("Arial"), 8.25, true); }

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, navButtonPicture(text(), width(), height(), isDown()));
}

}  // namespace corvanta
