#pragma once
#include <QImage>
#include <QPushButton>
#include <QString>

namespace corvanta {

// The lesson window's pictures, drawn in code: the navigation buttons' face
// and pressed look, the section tabs' on/off/dimmed pictures and the window's
// background gradient.
QImage navButtonPicture(const QString& label, int width, int height, bool pressed);
// kind 0 on, 1 off, 2 dimmed; tab 1-4.
QImage tabPicture(int tab, int kind);
QImage windowBackground(int width, int height);

// A graphical button: shows its picture, and the paler copy while pressed.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QString& label, QWidget* parent);

    // Where the picture's label is drawn, in which font (wrapping at blanks).
    QRect captionRect() const;
    static QFont captionFont();
    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvanta
