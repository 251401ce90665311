/*
 * Carries out one step of a unit test per call, chosen by gChapterTestStatus: 0 begins the test, 3
 * shows its results, and other values end the program after a message. The two windows are modal
 * and report back through flags in the shared engine state rather than through return values.
 */
#include "lesson_flow/unit_test_driver.h"

#include "drawing/graph.h"
#include "lesson_flow/header.h"
#include "lesson_flow/unit_test_windows.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_mode.h"
#include "lesson_window/lesson_wait.h"
#include "lesson_window/number_format.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"

#include <QFrame>
#include <QGroupBox>

namespace corvanta {
namespace {

// The point number tells which check failed: 4 for an unexpected test type, 5 for an unexpected
// status.
[[noreturn]] void stopPoint(int point)
{
    const auto& e = engine();
    const QString text = QStringLiteral("Stop Point %1\r\ngChapterTestStatus% = %2gChapterTestType% = %3")
                             .arg(point)
                             .arg(QString::fromStdString(NumberText(e.gChapterTestStatus)))
                             .arg(QString::fromStdString(NumberText(e.gChapterTestType)));
    Dialogs::instance().message(text, MsgButtons::Ok, MsgIcon::None, QStringLiteral("Error"));
    fatalEnd();
}

}  // namespace

void ShowFrmChapterTestStart() { ShowTestWindow<FrmChapterTestStart>(); }

void ShowFrmChapterTestResults() { ShowTestWindow<FrmChapterTestResults>(); }

Text UnitTestWindowTitle(int unit) { return "Unit Test - Unit " + std::to_string(unit); }

void RunUnitTest()
{
    auto& e = engine();
    WaitForLessonWindowReady();
    e.gLessonTitle = UnitTestWindowTitle(e.gUnitNum);
    Header(e.gLessonTitle);
    frmQM().fraAnimSpeed->hide();
    frmQM().fraNav->hide();

    switch (e.gChapterTestStatus) {
    case 0:
        if (e.gChapterTestType == 1) {
            ShowFrmChapterTestStart();
        } else if (e.gChapterTestType == 2) {
            // Type 2 begins without asking: it sets the same flags as
            // FrmChapterTestStart::cmdStart_Click but leaves the problem counts as the engine
            // state already holds them.
            e.gUnitTest.Active = 1;
            e.gChapterTestStatus = 1;
            e.gSection = static_cast<int>(Section::UnitTest);
            e.gLeaveLesson = 0;
            e.gRerunLesson = 1;
        } else {
            stopPoint(4);
        }
        break;
    case 3:
        ShowFrmChapterTestResults();
        break;
    default:
        stopPoint(5);
    }
    e.gExamplesInARow = 0;
    ReleaseCtrl();
}

}  // namespace corvanta
