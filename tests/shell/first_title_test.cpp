// The lesson window appears with the title of its first screen. A window
// manager can miss a change of title made just after a window maps, and the
// title bar then keeps the old one for the whole lesson; so from the moment
// the window is shown until the activity first waits, its title must not
// change. Every lesson of the menu, a unit test and the documentation start
// and leave at their first wait.
#include "../support/lesson_harness.h"

#include "lesson_flow/lesson_registry.h"

#include <QKeyEvent>

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

// Follows the lesson window's title from its first showing.
class TitleWatch : public QObject {
public:
    TitleWatch() { qApp->installEventFilter(this); }
    ~TitleWatch() override { qApp->removeEventFilter(this); }

    void reset()
    {
        shown = waited = false;
        atShow.clear();
        changedBeforeWait.clear();
    }

    bool shown = false;
    bool waited = false;
    QString atShow;
    QStringList changedBeforeWait;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* w = qobject_cast<LessonWindow*>(object);
        if (!w)
            return false;
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            atShow = w->windowTitle();
        } else if (event->type() == QEvent::WindowTitleChange && shown && !waited) {
            changedBeforeWait << w->windowTitle();
        }
        return false;
    }
};

class FirstTitleDrive : public LessonDriveTest {
protected:
    // Starts the activity and leaves it at its first wait; the title it
    // showed with and any change before that wait are reported.
    void StartAndLeave(const std::function<void()>& start, const QString& what, bool waits = true)
    {
        watch.reset();
        QString atWait;
        Autopilot pilot({[&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal && !AtPause() && !AtAnswerWait())
                return StepResult::NotYet;
            watch.waited = true;
            atWait = frmQM().windowTitle();
            if (modal)
                modal->close();  // the unit test's start window: Cancel
            else
                frmQM().cmdNavigate_Click(3);  // Return to Menu
            return StepResult::Acted;
        }});
        start();
        EXPECT_TRUE(watch.shown) << what.toStdString();
        EXPECT_EQ(watch.waited, waits) << what.toStdString();
        EXPECT_NE(watch.atShow.toStdString(), "Animation Test") << what.toStdString();
        EXPECT_TRUE(watch.changedBeforeWait.isEmpty())
            << what.toStdString() << ": shown as \"" << watch.atShow.toStdString() << "\", then \""
            << watch.changedBeforeWait.join(QStringLiteral("\", \"")).toStdString() << "\"";
        if (!atWait.isEmpty()) {
            EXPECT_EQ(atWait.toStdString(), watch.atShow.toStdString()) << what.toStdString();
        }
    }

    TitleWatch watch;
};

}  // namespace

TEST_F(FirstTitleDrive, EveryActivityIsShownWithItsFirstScreensTitle)
{
    auto& e = engine();
    for (int unit = 1; unit <= e.gUnitCount; ++unit)
        for (int k = 1; k < e.gEntryCount[unit]; ++k) {
            const QString title = QString::fromLatin1(e.gCatalogTitle(unit, k).c_str());
            StartAndLeave([&] { RunFromMenu(title, unit); }, title);
        }

    // A unit test shows its opening screen (the start window stays closed here).
    e.gChapterTestType = 1;
    StartAndLeave([&] { RunFromMenu(QStringLiteral("Unit Test"), 3); }, QStringLiteral("Unit Test"));
    EXPECT_EQ(watch.atShow.toStdString(), "Unit Test - Unit 3");

    // The documentation first asks for a topic; the answer leaves.
    dialogs.inputs.push_back(QStringLiteral("16"));
    StartAndLeave(
        [] {
            frmMenu().show();
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(kDocumentationKeyCode)));
            QCoreApplication::sendEvent(frmMenu().lstLesson, &key);
            for (int i = 0; i < 3 && !frmMenu().isVisible(); ++i)
                QCoreApplication::processEvents();
            serveEvents();
        },
        QStringLiteral("the documentation"), false);
    EXPECT_TRUE(dialogs.inputs.empty()) << "the topic menu asked";
}
