/*
 * Wraps the platform style in a proxy that answers one icon request with a drawn picture and
 * passes the others on.
 */
#include "shell/program_style.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>

namespace corvanta {
namespace {

// A right-pointing double chevron, as the stock arrow shows it.
QPixmap overflowArrow(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, std::max(1, size / 8)));
    const int h = size / 2;
    // At size 16 the two strokes start at x 2 and 8, meet their tips at x 6 and 12 on y 8, and run
    // from y 4 to 12.
    for (int x : {size / 8, size / 2}) {
        p.drawLine(x, size / 4, x + h / 2, h);
        p.drawLine(x + h / 2, h, x, size - size / 4);
    }
    return pixmap;
}

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        QIcon arrow;
        for (int size : {8, 16, 32})
            arrow.addPixmap(overflowArrow(size));
        return arrow;
    }
};

}  // namespace

// QApplication takes ownership of the style.
void InstallProgramStyle() { QApplication::setStyle(new ProgramStyle); }

}  // namespace corvanta
