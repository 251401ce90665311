#pragma once
#include <QPushButton>

namespace corvanta {

// A command button whose caption wraps at blanks onto as many lines as its
// width needs, centred both ways, as the program's tall narrow buttons and
// the feedback window's two-line captions want. Line breaks in the caption
// are kept.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    // The rectangle the caption is drawn in.
    QRect captionRect() const;
    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace corvanta
