/*
 * Paints a push button in two steps: the style draws the control without its text, then the
 * caption is drawn over it with word wrap.
 */
#include "lesson_window/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace corvanta {

QRect WrappingButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The caption is copied first; left in the option, the style would draw it too.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    style()->drawItemText(&p, captionRect(), kCaptionFlags, option.palette, isEnabled(), caption,
                          QPalette::ButtonText);
}

}  // namespace corvanta
