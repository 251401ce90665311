#include "platform/busy_hold.h"

#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSinglePointEvent>
#include <QObject>

namespace corvanta {
namespace {

// Takes what the user does away from every window while a hold lasts;
// painting, timers and the program's own requests go on.
class InputHold : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::TabletMove:
            // A move only hovers unless a button is down (a drag).
            if (static_cast<QSinglePointEvent*>(event)->buttons() == Qt::NoButton)
                return false;
            return take(event);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::NativeGesture:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        // The input method hands its text to the focus widget by a plain
        // send, so this is held whatever its origin.
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
            return take(event);
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            // Refused, so that the program the drag came from keeps its data.
            event->ignore();
            return true;
        case QEvent::Close:
            // The frame's close button reaches the window's QWindow and then
            // its widget, both times as a spontaneous event. The program's
            // close() of a shown window or its quit also passes through the
            // QWindow as a spontaneous event, but reaches the widget as a
            // plain one. So the QWindow's event goes on, and the widget's is
            // refused (the window stays open) only when it is spontaneous.
            if (watched->isWidgetType() && event->spontaneous()) {
                event->ignore();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    // Marked as taken, so that nothing makes mouse events of a held pen or
    // touch event.
    static bool take(QEvent* event)
    {
        event->accept();
        return true;
    }
};

InputHold& inputHold()
{
    static InputHold hold;
    return hold;
}

int holds = 0;

}  // namespace

BusyHold::BusyHold()
{
    if (holds++ > 0)
        return;
    Dialogs::instance().setWaitCursor(true);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(&inputHold());
}

BusyHold::~BusyHold()
{
    if (--holds > 0)
        return;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(&inputHold());
    Dialogs::instance().setWaitCursor(false);
}

}  // namespace corvanta
