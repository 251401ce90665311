// The hold under a wait: what the user does reaches no window until the last
// hold ends, while the program's own close() and quit go on. The user's
// input comes the way the window system brings it (QtTest's input drives
// the windows' QWindow), or the way its source sends it where that is a
// plain send to a widget.
#include "platform/busy_hold.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointingDevice>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace corvanta;

namespace {

// A shown, active window with a button, a line edit that has the focus and
// a Ctrl+S shortcut, counting what they do.
struct HeldForm {
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Go"), &window);
    QLineEdit* edit = new QLineEdit(&window);
    int clicks = 0;
    int shortcuts = 0;

    HeldForm()
    {
        auto* row = new QHBoxLayout(&window);
        row->addWidget(button);
        row->addWidget(edit);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        auto* save = new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), &window);
        QObject::connect(save, &QShortcut::activated, [this] { ++shortcuts; });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }
    QWindow* frame() const { return window.windowHandle(); }
    void clickButton() const
    {
        QTest::mouseClick(frame(), Qt::LeftButton, Qt::NoModifier, button->mapTo(&window, button->rect().center()));
    }
};

void commitText(QLineEdit* edit, const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(edit, &commit);
}

// Sends an event made of `args` to `to`.
template <class Event, class... Args>
void deliver(QObject* to, Args&&... args)
{
    Event event(std::forward<Args>(args)...);
    QCoreApplication::sendEvent(to, &event);
}

// Records the types of the events that reach it; takes any drop offered.
class EventRecorder : public QWidget {
public:
    EventRecorder()
    {
        setAcceptDrops(true);
        setAttribute(Qt::WA_AcceptTouchEvents);
        setMouseTracking(true);
        resize(100, 100);
        show();
    }
    bool saw(QEvent::Type type) const { return std::find(seen.begin(), seen.end(), type) != seen.end(); }
    std::vector<QEvent::Type> seen;

protected:
    bool event(QEvent* e) override
    {
        seen.push_back(e->type());
        return QWidget::event(e);
    }
    void dragEnterEvent(QDragEnterEvent* e) override { e->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* e) override { e->acceptProposedAction(); }
};

}  // namespace

// Each way the user acts does nothing under the hold and works after it.
TEST(BusyHold, NothingTheUserDoesActsUntilTheHoldEnds)
{
    const struct {
        const char* what;
        std::function<void(HeldForm&)> act;
        std::function<bool(const HeldForm&)> acted;
    } actions[] = {
        {"a click on the button", [](HeldForm& f) { f.clickButton(); }, [](const HeldForm& f) { return f.clicks > 0; }},
        {"a key", [](HeldForm& f) { QTest::keyClick(f.frame(), Qt::Key_A); },
         [](const HeldForm& f) { return f.edit->text() == QStringLiteral("a"); }},
        {"a shortcut", [](HeldForm& f) { QTest::keyClick(f.frame(), Qt::Key_S, Qt::ControlModifier); },
         [](const HeldForm& f) { return f.shortcuts > 0; }},
        {"input-method text", [](HeldForm& f) { commitText(f.edit, QStringLiteral("\u00e9t\u00e9")); },
         [](const HeldForm& f) { return f.edit->text() == QStringLiteral("\u00e9t\u00e9"); }},
        // The window system hands the frame's button to the window's QWindow
        // as a close event, which the QWindow passes on to its widget.
        {"the frame's close button",
         [](HeldForm& f) {
             QCloseEvent close;
             QCoreApplication::sendEvent(f.frame(), &close);
         },
         [](const HeldForm& f) { return !f.window.isVisible(); }},
    };
    for (const auto& a : actions) {
        HeldForm form;
        {
            const BusyHold hold;
            a.act(form);
            EXPECT_FALSE(a.acted(form)) << a.what << " acted under the hold";
        }
        a.act(form);
        EXPECT_TRUE(a.acted(form)) << a.what << " did nothing after the hold";
    }
}

// The rest of what the user does, as it reaches a widget: held, all but a
// move with no button down, which only hovers.
TEST(BusyHold, PointerPenTouchMenuAndDropsAreHeldButHoveringIsNot)
{
    const QPointF at(10, 10);
    QMimeData text;
    text.setText(QStringLiteral("dropped"));
    const QPointingDevice* device = QPointingDevice::primaryPointingDevice();
    const struct {
        const char* what;
        QEvent::Type type;
        std::function<void(EventRecorder&)> send;
        bool held;
    } cases[] = {
        {"a drag", QEvent::MouseMove,
         [&](EventRecorder& w) {
             deliver<QMouseEvent>(&w, QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
         },
         true},
        {"the wheel", QEvent::Wheel,
         [&](EventRecorder& w) {
             deliver<QWheelEvent>(&w, at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                  false);
         },
         true},
        {"the menu key", QEvent::ContextMenu,
         [&](EventRecorder& w) {
             deliver<QContextMenuEvent>(&w, QContextMenuEvent::Keyboard, at.toPoint(), at.toPoint());
         },
         true},
        {"a press on the frame", QEvent::NonClientAreaMouseButtonPress,
         [&](EventRecorder& w) {
             deliver<QMouseEvent>(&w, QEvent::NonClientAreaMouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
         },
         true},
        {"a pen", QEvent::TabletPress,
         [&](EventRecorder& w) {
             deliver<QTabletEvent>(&w, QEvent::TabletPress, device, at, at, 0.5, 0.f, 0.f, 0.f, 0.0, 0.f,
                                   Qt::NoModifier, Qt::LeftButton, Qt::LeftButton);
         },
         true},
        {"a touch", QEvent::TouchBegin,
         [&](EventRecorder& w) {
             deliver<QTouchEvent>(&w, QEvent::TouchBegin, device, Qt::NoModifier,
                                  QList<QEventPoint>{QEventPoint(1, QEventPoint::Pressed, at, at)});
         },
         true},
        // Drops from other programs come through the window's QWindow.
        {"a drop", QEvent::Drop,
         [&](EventRecorder& w) {
             deliver<QDragEnterEvent>(w.windowHandle(), at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton,
                                      Qt::NoModifier);
             deliver<QDragMoveEvent>(w.windowHandle(), at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton,
                                     Qt::NoModifier);
             deliver<QDropEvent>(w.windowHandle(), at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
         },
         true},
        {"hovering", QEvent::MouseMove,
         [&](EventRecorder& w) {
             deliver<QMouseEvent>(&w, QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
         },
         false},
    };
    for (const auto& c : cases) {
        EventRecorder widget;
        {
            const BusyHold hold;
            c.send(widget);
            EXPECT_EQ(!c.held, widget.saw(c.type)) << c.what << (c.held ? " reached the widget" : " was held");
        }
        c.send(widget);
        EXPECT_TRUE(widget.saw(c.type)) << c.what << " did not reach the widget after the hold";
    }
}

// The program's own close() of a shown window, and its quit, which closes
// every shown window, go on under the hold.
TEST(BusyHold, TheProgramsOwnCloseAndQuitGoOn)
{
    QWidget closed;
    closed.show();
    {
        const BusyHold hold;
        closed.close();
    }
    EXPECT_FALSE(closed.isVisible());

    QWidget open;
    open.show();
    QTimer::singleShot(0, [] {
        const BusyHold hold;
        QCoreApplication::quit();
    });
    QTimer refused;  // a quit that is refused fails the test instead of hanging it
    refused.setSingleShot(true);
    QObject::connect(&refused, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    refused.start(5000);
    EXPECT_EQ(0, QApplication::exec());
    EXPECT_FALSE(open.isVisible());
}

// The busy pointer shows for the hold; a hold inside another ends without
// letting the input through, which comes back with the outer one's end.
TEST(BusyHold, TheBusyPointerAndTheHoldLastUntilTheOutermostHoldEnds)
{
    ScriptedDialogs dialogs;
    Dialogs::install(&dialogs);
    HeldForm form;
    {
        const BusyHold outer;
        EXPECT_TRUE(dialogs.waitCursor);
        { const BusyHold inner; }
        EXPECT_TRUE(dialogs.waitCursor);
        form.clickButton();
        EXPECT_EQ(0, form.clicks);
    }
    EXPECT_FALSE(dialogs.waitCursor);
    form.clickButton();
    EXPECT_EQ(1, form.clicks);
}
