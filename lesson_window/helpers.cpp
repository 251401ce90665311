#include "lesson_window/helpers.h"

#include "lesson_window/engine_state.h"
#include "platform/event_wait.h"
#include "platform/fatal.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace corvanta {

void Delay(double seconds)
{
    if (!(seconds >= 0.002))
        seconds = 0.002;
    auto& e = engine();
    e.gDelaying = 1;
    sleepServingEvents(seconds);
    e.gDelaying = 0;
}

namespace {
QRect screenAreaOverride;

// Room kept for a title bar the window manager adds once the window shows.
constexpr int kTitleBarAllowance = 32;

QRect screenAreaOf(const QWidget* form)
{
    if (!screenAreaOverride.isEmpty())
        return screenAreaOverride;
    QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The window's outer size: its frame once shown, else its own size with room
// for the title bar it will get (a frameless window gets none).
QSize outerSize(const QWidget* form)
{
    const QRect frame = form->frameGeometry();
    if (form->isVisible() || frame.size() != form->size() || (form->windowFlags() & Qt::FramelessWindowHint))
        return frame.size();
    return form->size() + QSize(0, kTitleBarAllowance);
}

// A window that was never sized is laid out first, so that it is centred
// at the size it will show with.
void sizeFirst(QWidget* form)
{
    if (!form->testAttribute(Qt::WA_Resized))
        form->resize(ContentSize(form));
}
}  // namespace

QSize ContentSize(const QWidget* window)
{
    QSize size = window->sizeHint().expandedTo(window->minimumSizeHint());
    if (const QLayout* layout = window->layout(); layout && layout->hasHeightForWidth())
        size.setHeight(std::max(size.height(), layout->totalHeightForWidth(size.width())));
    return size.expandedTo(window->minimumSize());
}

void FixSizeToContents(QWidget* window)
{
    if (window)
        window->setFixedSize(ContentSize(window));
}

void setScreenAreaForTest(const QRect& area) { screenAreaOverride = area; }

QRect ScreenArea(const QWidget* form) { return form ? screenAreaOf(form) : QRect(); }

void KeepOnScreen(QWidget* form)
{
    if (!form)
        return;
    sizeFirst(form);
    const QRect area = screenAreaOf(form);
    if (area.isEmpty())
        return;
    const QSize outer = outerSize(form);
    // Right and bottom edges first, so that a window larger than the screen
    // keeps its title bar and top-left corner on screen.
    const int x = std::max(area.left(), std::min(form->x(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(form->y(), area.bottom() + 1 - outer.height()));
    if (x != form->x() || y != form->y())
        form->move(x, y);
}

void CenterForm(QWidget* form)
{
    if (!form)
        return;
    sizeFirst(form);
    const QRect area = screenAreaOf(form);
    if (area.isEmpty())
        return;
    const QSize outer = outerSize(form);
    form->move(area.left() + area.width() / 2 - outer.width() / 2, area.top() + area.height() / 2 - outer.height() / 2);
    KeepOnScreen(form);
}

}  // namespace corvanta
