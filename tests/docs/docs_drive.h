#pragma once
// Runs the developer documentation headless from the menu window's reserved
// key. The topic menu's answers come from a script; a timer plays the
// developer at every pause (by default it presses Continue) and may look at
// the screen first. Timed pauses and animation steps take no time.
#include "../support/lesson_harness.h"

#include "docs/docs_kit.h"
#include "drawing/anim_pacing.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "shell/menu_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <functional>

namespace corvanta::docs::testing {

// What the developer saw when the topic menu asked.
struct MenuAsked {
    QString caption;
    QString menuText;
    QString screenLabel;
    std::optional<QPoint> at;
    int lessonTestActive = 0;
};

// Scripted answers for the topic menu. A script that runs out answers 16
// (leave), so that a broken flow fails instead of asking forever.
class DocsDialogs : public ScriptedDialogs {
public:
    std::optional<QString> input(const QString& prompt, const DialogTitle& title, const QString& initial,
                                 bool password, std::optional<QPoint> topLeft) override
    {
        MenuAsked seen;
        if (frmQMLoaded()) {
            LessonWindow& w = frmQM();
            seen.caption = w.windowTitle();
            seen.menuText = w.lblNotes[1]->isVisibleTo(&w) ? w.lblNotes[1]->text() : QString();
            seen.screenLabel = w.lblScreenNumber->text();
        }
        seen.at = topLeft;
        if (onAsk)
            onAsk();
        seen.lessonTestActive = engine().gLessonTest.Active;
        asked.push_back(seen);
        if (inputs.empty()) {
            ranOut = true;
            inputs.push_back(QStringLiteral("16"));
        }
        return ScriptedDialogs::input(prompt, title, initial, password, topLeft);
    }

    std::vector<MenuAsked> asked;
    bool ranOut = false;
    std::function<void()> onAsk;  // runs at every question, before the answer
};

// A pause as the developer meets it: which menu answer led to it (1 for the
// first) and its number within that topic's run (from 1).
struct PauseAt {
    int menuVisit = 0;
    int pause = 0;
};

enum class AtPause { Continue, Acted };

// The lessons' drive fixture (menu, program folder, a clock that jumps,
// animations that do not wait) with the menu's scripted answers.
class DocsDriveTest : public lessons::drive::LessonDriveTest {
protected:
    void SetUp() override
    {
        LessonDriveTest::SetUp();
        Dialogs::install(&docsDialogs);
    }

    // Types the reserved key in the menu window with the menu answers queued;
    // returns once the documentation has returned to the menu window.
    // onPause runs at every pause; returning Continue presses Continue.
    void RunDocs(std::vector<std::optional<QString>> answers,
                 std::function<AtPause(const PauseAt&)> onPause = {})
    {
        for (auto& a : answers)
            docsDialogs.inputs.push_back(std::move(a));
        const int baseLevel = QThread::currentThread()->loopLevel();
        int lastVisit = 0;
        // Stuck: waiting 10 s where the developer cannot act (a modal window,
        // a wait that is no pause), counted from the start of that wait; or,
        // what only a hang reaches, a minute without a pause or a question.
        QElapsedTimer sinceProgress, waiting;
        sinceProgress.start();
        std::size_t askedBefore = 0;
        QTimer pilot;
        pilot.setInterval(1);
        QObject::connect(&pilot, &QTimer::timeout, [&] {
            if (docsDialogs.asked.size() != askedBefore) {
                askedBefore = docsDialogs.asked.size();
                sinceProgress.restart();
            }
            const bool stuck = waiting.isValid() && waiting.elapsed() > 10000;
            if (stuck || sinceProgress.elapsed() > 60000) {
                ADD_FAILURE() << "the documentation " << (stuck ? "waited 10 s" : "made no progress for 60 s")
                              << " where the developer cannot act";
                sinceProgress.restart();
                waiting.invalidate();
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
                else if (frmQMLoaded())
                    engine().gLeaveLesson = 1;
                return;
            }
            if (!AtAPause(baseLevel)) {
                if (!InAWait(baseLevel))
                    waiting.invalidate();
                else if (!waiting.isValid())
                    waiting.start();
                return;
            }
            waiting.invalidate();
            const int visit = static_cast<int>(docsDialogs.asked.size());
            if (visit != lastVisit) {
                lastVisit = visit;
                pauseInVisit = 0;
            }
            ++pauseInVisit;
            ++pausesSeen;
            lessons::drive::DumpPausePicture();
            sinceProgress.restart();
            if (!onPause || onPause({visit, pauseInVisit}) == AtPause::Continue)
                frmQM().cmdNavigate_Click(2);
        });
        pilot.start();
        frmMenu().show();
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(kDocumentationKeyCode)));
        QCoreApplication::sendEvent(frmMenu().lstLesson, &key);
        serveEvents();
        pilot.stop();
        EXPECT_FALSE(docsDialogs.ranOut) << "the menu asked more often than the script answered";
    }

    // Inside a loop of the documentation's (a wait or a modal window's),
    // with nothing busy: it does not go on by itself from here.
    static bool InAWait(int baseLevel)
    {
        const auto& e = engine();
        return QThread::currentThread()->loopLevel() > baseLevel && e.gDelaying == 0 && e.gAnimating == 0;
    }

    // A pause the developer can act in: inside the documentation's wait,
    // nothing busy, no end of the pass asked for, Continue on show.
    static bool AtAPause(int baseLevel)
    {
        if (QThread::currentThread()->loopLevel() <= baseLevel || !frmQMLoaded() ||
            QApplication::activeModalWidget())
            return false;
        const auto& e = engine();
        return e.gDelaying == 0 && e.gAnimating == 0 && e.gContinue == 0 && e.gLeaveLesson == 0 &&
               e.gRerunLesson == 0 && frmQM().cmdNavigate[2]->isVisible();
    }

    // The whole lesson window as a picture, for a person to look at.
    static void Snap(const QString& name)
    {
        frmQM().grab().save(QDir(testOutputDir()).filePath(name + QStringLiteral(".png")));
    }

    DocsDialogs docsDialogs;
    int pausesSeen = 0;
    int pauseInVisit = 0;
};

// A cell of the lesson panel in pixels.
using lessons::drive::CellRect;

// Pixels of the colour within a rectangle of a surface.
inline int CountColour(const Surface& s, const QRect& r, Colour c)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += s.pixel(x, y) == c ? 1 : 0;
    return n;
}

// Pixels within a small distance of the colour (glyph edges are blended).
inline int CountNearColour(const Surface& s, const QRect& r, Colour c)
{
    const QRgb want = toRgb(c);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = toRgb(s.pixel(x, y));
            n += std::abs(qRed(p) - qRed(want)) + std::abs(qGreen(p) - qGreen(want)) +
                         std::abs(qBlue(p) - qBlue(want)) < 60
                     ? 1
                     : 0;
        }
    return n;
}

}  // namespace corvanta::docs::testing
