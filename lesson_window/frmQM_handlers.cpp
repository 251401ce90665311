/*
 * Turns clicks, keys, menu picks and the close button into writes to the shared engine state,
 * where the flags that end a wait wake the waiting lesson. Buttons, lists and menus arrive through
 * signals, while the drawn surfaces get their clicks through the event filter. Section changes run
 * through picNav_Click to MoveToSection, and leaving by button, Esc or title bar runs through
 * confirmLeave to LeaveLessonNow. Many handlers first ask LessonWindowBusy and drop the click
 * while a pause or an animation runs.
 */
#include "lesson_window/frmQM.h"

#include "lesson_window/helpers.h"
#include "lesson_window/lesson_dialogs.h"
#include "lesson_window/lesson_mode.h"
#include "lesson_window/lesson_window_links.h"
#include "lesson_window/problem_seeds.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace corvanta {
namespace {
constexpr int kEsc = 27;

// True in the first tenth of a second of a pause. If the pause began at 12.00, a click at 12.05 is
// dropped and one at 12.20 counts. The monotonic clock keeps a change of the system time out of
// this.
bool tooSoonAfterWaitStart() { return monotonicSeconds() - engine().gWaitStartTime < 0.1; }

// "Do you want to end the test?" for the running kind of test; false on No.
bool confirmEndTest(const char* kind)
{
    const QString text = QStringLiteral("You are doing a %1.\n\nDo you want to end the test?").arg(QLatin1String(kind));
    return Dialogs::instance().message(text, MsgButtons::YesNo, MsgIcon::Exclamation, DialogTitle::none()) ==
           MsgResult::Yes;
}

// Calls the link that entry selects. Calling an empty std::function throws, so a link that is not
// set is passed over and the command does nothing.
void raiseLink(std::function<void()> LessonWindowLinks::*entry)
{
    if (const auto& f = lessonWindowLinks().*entry)
        f();
}

}  // namespace

void LeaveLessonNow()
{
    EngineState& e = engine();
    e.gContinue = 1;
    e.gLeaveLesson = 1;
    // This clears the lesson test and the unit test but not gDiagnostic; for a diagnostic test
    // confirmLeave sets gDiagnosticEndedEarly before it comes here.
    e.clearTestState();
    e.gNavBarHidden = 0;
}

void MoveToSection(int section)
{
    EngineState& e = engine();
    // frmQM() creates a window if there is none, so a call for any section but 1 always ends up
    // with one.
    if (section != 1)
        frmQM().picScreenBox->hide();
    // This must come before the section 4 block below, or it would wipe the test that has just
    // been started.
    e.clearTestState();
    e.gContinue = 1;
    e.gRerunLesson = 1;
    e.gScreenNum = 1;
    e.gSection = section;
    if (section == 4) {
        e.gLessonTest.Active = 1;
        e.gLessonTest.Problem = 1;
        MakeLessonTestSeeds();
    }
    e.gNavBarHidden = 0;
}

bool LessonWindowBusy()
{
    const EngineState& e = engine();
    return e.gDelaying == 1 || e.gAnimating == 1;
}

void LessonWindow::connectHandlers()
{
    for (int i = 0; i < 11; ++i)
        connect(cmdNavigate[i], &QPushButton::clicked, this, [this, i] { cmdNavigate_Click(i); });
    for (int i = 0; i < 5; ++i)
        connect(cmdAnswer[i], &QPushButton::clicked, this, [this, i] { cmdAnswer_Click(i); });
    // A change of speed toggles two buttons, the one switched off and the one switched on. Only
    // the second counts, so the handler runs once. toggled also fires when code calls
    // setChecked().
    for (int i = 1; i <= 3; ++i)
        connect(optAnimSpeed[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optAnimSpeed_Click(i);
        });
    connect(cmdShowRulesandReminders, &QPushButton::clicked, this, [this] { cmdShowRulesandReminders_Click(); });
    connect(cmdShowRulesAndHints, &QPushButton::clicked, this, [this] { cmdShowRulesAndHints_Click(); });
    connect(lstRules1, &QListWidget::itemClicked, this, [this] { lstRules1_Click(); });
    connect(lstRules1, &QListWidget::itemDoubleClicked, this, [this] { lstRules1_Click(); });
    // A pick from the list is any move of its highlight (arrow keys, a click
    // or a drag); a press on the highlighted entry picks it again. A press that
    // moves the highlight sends both in one event, which wakes the wait once.
    connect(lstDrawingSubs, &QListWidget::currentRowChanged, this, [this] { lstDrawingSubs_Click(); });
    connect(lstDrawingSubs, &QListWidget::itemPressed, this, [this] { lstDrawingSubs_Click(); });
    connect(mnuFileRestart, &QAction::triggered, this, [this] { mnuFileRestart_Click(); });
    connect(mnuFileReturn, &QAction::triggered, this, [this] { mnuFileReturn_Click(); });
    connect(mnuFileExit, &QAction::triggered, this, [this] { mnuFileExit_Click(); });
    connect(mnuHelpProgramOverview, &QAction::triggered, this, [this] { mnuHelpProgramOverview_Click(); });
    connect(mnuHelpTechSupport, &QAction::triggered, this, [this] { mnuHelpTechSupport_Click(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { mnuHelpAbout_Click(); });

    // These surfaces are handled by mouse release in eventFilter. The rules list is watched for
    // the focus it receives.
    pnlLesson->installEventFilter(this);
    for (int i = 1; i <= 4; ++i)
        picNav[i]->installEventFilter(this);
    for (int i = 1; i <= 9; ++i)
        picScreenNum[i]->installEventFilter(this);
    for (int i = 1; i <= 5; ++i)
        picAnswer[i]->installEventFilter(this);
    lstRules1->installEventFilter(this);
}

// Makes clicks out of mouse releases on the watched surfaces. Returning true ends the event here;
// false or the base class lets it go on to the widget.
bool LessonWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == lstRules1) {
        // The list gives the focus away as soon as it gets it, but still receives the event
        // itself.
        cmdHidden->setFocus();
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // A release counts only with the left button and inside the widget. Pressing on a surface and
    // dragging off it before letting go is therefore no click.
    if (mouse->button() != Qt::LeftButton || !widget || !widget->rect().contains(mouse->position().toPoint()))
        return QMainWindow::eventFilter(watched, event);
    if (watched == pnlLesson) {
        pnlLesson_Click();
        return true;
    }
    for (int i = 1; i <= 4; ++i)
        if (watched == picNav[i]) {
            picNav_Click(i);
            return true;
        }
    for (int i = 1; i <= 9; ++i)
        if (watched == picScreenNum[i]) {
            picScreenNum_Click(i);
            return true;
        }
    for (int i = 1; i <= 5; ++i)
        if (watched == picAnswer[i]) {
            picAnswer_Click(i);
            return true;
        }
    return QMainWindow::eventFilter(watched, event);
}

// May run several times for one window, when it is shown and at each activation. Every run wakes
// the waits again, because WakeInt does so even if the value stays 1.
void LessonWindow::Form_Activate()
{
    engine().gLessonWindowReady = 1;
    lblSelect->setText(QStringLiteral("\r\nClick\r\nthe box\r\ncontaining\r\nthe best\r\nanswer"));
}

void LessonWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Activation does not always come (offscreen), so being shown is ready.
    Form_Activate();
}

void LessonWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

// Asks once for each kind of test that is running. Nothing is written before the last possible No,
// so a refusal leaves the state as it was. Returns true when the lesson is being left.
bool LessonWindow::confirmLeave()
{
    EngineState& e = engine();
    if (e.gUnitTest.Active == 1 && !confirmEndTest("Unit Test"))
        return false;
    if (e.gLessonTest.Active == 1 && !confirmEndTest("Lesson Test"))
        return false;
    if (e.gDiagnostic.Active == 1) {
        if (!confirmEndTest("Diagnostic Test"))
            return false;
        e.gDiagnosticEndedEarly = 1;
    }
    LeaveLessonNow();
    return true;
}

void LessonWindow::cmdNavigate_Click(int index)
{
    if (LessonWindowBusy() || tooSoonAfterWaitStart())
        return;
    EngineState& e = engine();
    switch (index) {
    case 0: {
        // At the first step of a screen this goes back one screen, otherwise to the start of the
        // current one: from screen 4 to 3, or to 4 again. The number is worked out first and
        // stored after picNav_Click, because MoveToSection sets gScreenNum to 1.
        const int n = e.gAtFirstStep == 1 ? e.gScreenNum - 1 : e.gScreenNum;
        picNav_Click(1);
        e.gScreenNum = n;
        break;
    }
    case 1: {
        const int n = e.gScreenNum + 1;
        picNav_Click(1);
        e.gScreenNum = n;
        break;
    }
    case 4:
        picNav_Click(1);
        e.gScreenNum = 1;
        break;
    case 2: e.gContinue = 1; break;
    case 3: confirmLeave(); break;
    case 5: case 6: case 7: case 8: case 9: case 10: {
        e.gContinue = 1;
        // The six flags are separate fields, so a table of pointers picks one: button 7 takes
        // entry 2, gNavOption7. They are -1-flags, hence -1 and not 1.
        int* options[] = {&e.gNavOption5, &e.gNavOption6, &e.gNavOption7,
                          &e.gNavOption8, &e.gNavOption9, &e.gNavOption10};
        *options[index - 5] = -1;
        break;
    }
    default: break;
    }
}

void LessonWindow::picNav_Click(int index)
{
    if (LessonWindowBusy())
        return;
    EngineState& e = engine();
    if (index != 1)
        picScreenBox->hide();
    // MoveToSection clears both test runs, so the questions have to come before it.
    if (e.gUnitTest.Active == 1 && !confirmEndTest("Unit Test"))
        return;
    if (e.gLessonTest.Active == 1 && !confirmEndTest("Lesson Test"))
        return;
    MoveToSection(index);
}

void LessonWindow::picScreenNum_Click(int index)
{
    if (LessonWindowBusy() || tooSoonAfterWaitStart())
        return;
    picNav_Click(1);
    // Stored after picNav_Click for the same reason as in cmdNavigate_Click: MoveToSection would
    // put it back to 1.
    engine().gScreenNum = index;
}

void LessonWindow::pnlLesson_Click()
{
    if (!LessonWindowBusy())
        engine().gContinue = 1;
}

void LessonWindow::cmdAnswer_Click(int index)
{
    if (!LessonWindowBusy())
        engine().gAnswerChoice = index + 1;
}

void LessonWindow::picAnswer_Click(int index)
{
    if (!LessonWindowBusy())
        engine().gAnswerChoice = index;
}

int LessonWindow::Form_KeyPress(int keyAscii)
{
    if (keyAscii != kEsc)
        return keyAscii;
    // When the user refuses to leave, the key code comes back and keyPressEvent hands the event on
    // to the base class.
    return confirmLeave() ? 0 : keyAscii;
}

void LessonWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && Form_KeyPress(kEsc) == 0) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void LessonWindow::closeEvent(QCloseEvent* event)
{
    // The title bar's close is Return to Menu; the dispatcher unloads the
    // window when the lesson has ended. While the program ends it goes.
    if (QCoreApplication::closingDown()) {
        QMainWindow::closeEvent(event);
        return;
    }
    // The window stays open even after a Yes, since the lesson run still needs it. Leaving happens
    // through the flags alone.
    event->ignore();
    confirmLeave();
}

void LessonWindow::optAnimSpeed_Click(int index)
{
    EngineState& e = engine();
    if (LessonWindowBusy()) {
        // The click is dropped: the selection shows the speed in force.
        if (e.gAnimSpeed >= 1 && e.gAnimSpeed <= 3) {
            // Without the blocker, checking the button again would send toggled and call this
            // handler a second time.
            const QSignalBlocker block(optAnimSpeed[e.gAnimSpeed]);
            optAnimSpeed[e.gAnimSpeed]->setChecked(true);
        }
        return;
    }
    e.gAnimSpeed = index;
    // Each speed has its own delay per step: 0.005 for "Slower", 0.002 for "Faster" and none for
    // "Turbo".
    e.gAnimStepDelay = index == 1 ? 0.005 : index == 2 ? 0.002 : 0.0;
}

void LessonWindow::cmdShowRulesandReminders_Click()
{
    EngineState& e = engine();
    // The caption names what the next click will do, so it changes together with the flag. The
    // lesson is then run again with the new setting.
    if (e.gRulesShown != 0) {
        e.gRulesShown = 0;
        cmdShowRulesandReminders->setText(QStringLiteral("Show Rules and Reminders"));
    } else {
        e.gRulesShown = -1;
        cmdShowRulesandReminders->setText(QStringLiteral("Hide Rules and Reminders"));
    }
    e.gContinue = 1;
    e.gRerunLesson = 1;
    e.gTryAgain = 1;
}

void LessonWindow::cmdShowRulesAndHints_Click()
{
    raiseLink(&LessonWindowLinks::showHintsPicture);
    RulesAndHintsDialog& d = frmRulesAndHints();
    Surface& pic = d.picRulesAndHints();
    // The size is read after the link has run, so that a picture it changes still fits. The strip
    // below the picture is 60 pixels high, and the close button starts 53 above the lower edge, 7
    // below the picture.
    const int w = pic.width(), h = pic.height() + twips(900);
    d.setFixedSize(w, h);
    d.cmdClose->move((w - d.cmdClose->width()) / 2, h - twips(800));
    CenterForm(&d);
    d.show();
    cmdShowRulesAndHints->setEnabled(false);
}

// The rules are there to be read, not picked: each click takes the highlight away again and moves
// the focus off the list.
void LessonWindow::lstRules1_Click()
{
    if (lstRules1->currentRow() != -1)
        lstRules1->setCurrentRow(-1);
    lstRules1->clearSelection();
    cmdHidden->setFocus();
}

void LessonWindow::lstDrawingSubs_Click()
{
    EngineState& e = engine();
    e.gContinue = 1;
    // Rows count from 0, so the third entry stores 2, and -1 means that no row is current. Code
    // that moves the highlight ends up here too, as if the user had picked.
    e.gDrawingSubIndex = lstDrawingSubs->currentRow();
}

void LessonWindow::mnuFileRestart_Click()
{
    if (LessonWindowBusy())
        return;
    EngineState& e = engine();
    e.gContinue = 1;
    e.clearTestState();
    e.gRerunLesson = 1;
    // Unlike MoveToSection, a restart leaves gScreenNum and gNavBarHidden as they are.
    e.gSection = static_cast<int>(Section::ConceptScreens);
}

void LessonWindow::mnuFileReturn_Click()
{
    if (LessonWindowBusy())
        return;
    EngineState& e = engine();
    e.gContinue = 1;
    e.clearTestState();
    e.gLeaveLesson = 1;
}

// Exit and the help items leave the work to the functions in LessonWindowLinks and change no flags
// themselves.
void LessonWindow::mnuFileExit_Click()
{
    if (!LessonWindowBusy())
        raiseLink(&LessonWindowLinks::exitProgram);
}

void LessonWindow::mnuHelpProgramOverview_Click()
{
    if (!LessonWindowBusy())
        raiseLink(&LessonWindowLinks::showHelp);
}

void LessonWindow::mnuHelpTechSupport_Click()
{
    if (!LessonWindowBusy())
        raiseLink(&LessonWindowLinks::showTechSupport);
}

void LessonWindow::mnuHelpAbout_Click()
{
    if (!LessonWindowBusy())
        raiseLink(&LessonWindowLinks::showAbout);
}

}  // namespace corvanta
