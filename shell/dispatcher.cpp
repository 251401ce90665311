#include "shell/dispatcher.h"

#include "lesson_flow/diagnostic_start.h"
#include "lesson_flow/lesson_registry.h"
#include "lesson_flow/picture_viewer_link.h"
#include "lesson_flow/unit_test_driver.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_mode.h"
#include "lesson_window/lesson_wait.h"
#include "lesson_window/text_output.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "records/activity_records.h"
#include "shell/course_tables.h"
#include "shell/menu_links.h"
#include "shell/menu_window.h"
#include "shell/picture_viewer.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace corvanta {

// Every "Unit Test" entry of the lessons list runs the unit-test driver.
CORVANTA_REGISTER_LESSON("Unit Test", RunUnitTest);
// The documentation's "View Gallery Images" opens the shell's viewer.
[[maybe_unused]] static const bool pictureViewerInstalled = SetPictureViewerOpener(ShowFrmViewpicGalleryImages);

namespace {
bool running = false;

struct RunningGuard {
    RunningGuard() { running = true; }
    ~RunningGuard() { running = false; }
};

const Text kUnitTestKey = "UNIT TEST";
const Text kDiagnosticTitle = "DIAGNOSTIC TEST";
constexpr int kTableRows = 30;

Text selectedText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text().toLatin1().toStdString() : Text{};
}

// Column 1 of a unit-test row; a row outside the table is a state that
// cannot occur and ends the program instead of reading past it.
const Text& unitTestRowTitle(int row)
{
    if (row < 1 || row > kTableRows)
        fatalEnd(QStringLiteral("Unit test problem %1 is outside the problem list.").arg(row));
    return engine().gUnitTestTable(row, 1);
}

// Status 1: one row per problem, lessons in order, each with a fresh seed.
void BuildUnitTestList()
{
    auto& e = engine();
    const int perLesson = e.gUnitTestProblemsPerLesson;
    if (e.gUnitTestLessonCount < 1 || perLesson < 1 || e.gUnitTestLessonCount * perLesson > kTableRows)
        fatalEnd(QStringLiteral("The unit test cannot hold %1 lessons of %2 problems.")
                     .arg(e.gUnitTestLessonCount)
                     .arg(perLesson));
    Random& random = Random::program();
    random.seedFromClock();
    for (int i = 1; i <= e.gUnitTestLessonCount; ++i) {
        for (int j = 1; j <= perLesson; ++j) {
            const int r = (i - 1) * perLesson + j;
            const int seed = static_cast<int>(std::floor(static_cast<double>(random.next()) * 32767.0));
            e.gUnitTestTable(r, 1) = e.gCatalogTitle(e.gUnitNum, i);
            e.gUnitTestTable(r, 2) = std::to_string(seed);
            e.gUnitTestTable(r, 5) = e.gCatalogShortTitle(e.gUnitNum, i);
        }
    }
}

void callLesson(const LessonProcedure& procedure)
{
    try {
        procedure();
    } catch (const LessonUnwind&) {
        // The lesson ended its pass at a wait; gRerunLesson says what follows.
    }
}

void resetLessonWindowForPass()
{
    LessonWindow& qm = frmQM();
    qm.pnlLesson->cls();
    qm.pnlLesson->refresh();
    for (QPushButton* b : qm.cmdAnswer)
        b->hide();
    for (int i = 1; i <= 5; ++i)
        qm.picAnswer[i]->hide();
    qm.lblSelect->hide();
}

void dispatch(const Text& upperTitle)
{
    auto& e = engine();
    const LessonProcedure procedure = FindLesson(upperTitle);
    if (upperTitle == kUnitTestKey) {
        e.gNavBarHidden = -1;
        if (procedure)
            callLesson(procedure);
        if (e.gUnitTest.Active == 0)
            e.gNavBarHidden = 0;
        return;
    }
    if (procedure)
        callLesson(procedure);
}

QString quoted(const Text& title) { return QStringLiteral("\"%1\"").arg(TextToQString(title)); }

// Why the chosen activity cannot run in this build (a lesson, or a lesson of
// the unit a unit test draws from, that no module provides); empty when it
// can. The diagnostic test dispatches topic titles that need no module.
QString missingActivity(const Text& upperTitle, int unitNum)
{
    const auto& e = engine();
    if (upperTitle == kDiagnosticTitle)
        return {};
    if (upperTitle == kUnitTestKey) {
        if (unitNum < 1 || unitNum > 20)
            return QStringLiteral("This Unit Test is not available.");
        for (int i = 1; i < e.gEntryCount[unitNum]; ++i) {
            const Text& title = e.gCatalogTitle(unitNum, i);
            if (!FindLesson(UpperCaseTitle(title)))
                return QStringLiteral("The Unit Test of Unit %1 cannot be started yet:\r\n"
                                      "its lesson %2 is not available in this version.")
                    .arg(unitNum)
                    .arg(quoted(title));
        }
        return {};
    }
    if (FindLesson(upperTitle))
        return {};
    if (upperTitle == UpperCaseTitle(kDocumentationTitle))
        return QStringLiteral("The developer documentation is not available in this version.");
    return QStringLiteral("The lesson %1 is not available in this version.").arg(quoted(engine().gDispatchTitle));
}

// The title the activity's first screen gives the lesson window.
Text firstWindowTitle(const Text& upperTitle, int unitNum)
{
    if (upperTitle == kUnitTestKey)
        return UnitTestWindowTitle(unitNum);
    if (upperTitle == kDiagnosticTitle)
        return LessonWindowTitle(UpperCaseTitle(DiagnosticTopicTitle(engine().gDiagnostic.Problem)));
    return LessonWindowTitle(upperTitle);
}

// The unit test is over however it ended: the next activity must not be
// dispatched as this test.
void endUnitTest()
{
    auto& e = engine();
    if (e.gUnitTest.Active == 0)
        return;
    e.gUnitTest.Active = 0;
    e.gUnitTest.Problem = 0;
    e.gUnitTest.ReviewProblem = 0;
    e.gUnitTest.ReviewExplain = 0;
    e.gNavBarHidden = 0;
}

// One pass's choice of the title; false when the diagnostic test is over.
bool choosePassTitle()
{
    auto& e = engine();
    if (e.gUnitTest.Active == 1) {
        if (e.gUnitTest.ReviewProblem > 0) {
            e.gDispatchTitle = unitTestRowTitle(e.gUnitTest.ReviewProblem);
            return true;
        }
        switch (e.gChapterTestStatus) {
        case 0:
        case 3: e.gDispatchTitle = kUnitTestKey; break;
        case 1:
            BuildUnitTestList();
            e.gChapterTestStatus = 2;
            e.gUnitTest.Problem = 1;
            e.gDispatchTitle = unitTestRowTitle(1);
            break;
        case 2: e.gDispatchTitle = unitTestRowTitle(e.gUnitTest.Problem); break;
        default: fatalEnd(MustCloseText(QStringLiteral("the unit test has no step %1").arg(e.gChapterTestStatus)));
        }
    }
    if (e.gDiagnostic.Active == 1) {
        switch (e.gDiagnosticState) {
        case 0: LoadDiagnosticTopics(); [[fallthrough]];
        case 1:
            if (e.gDiagnostic.Problem < 1 || e.gDiagnostic.Problem > kTableRows)
                fatalEnd(QStringLiteral("Diagnostic item %1 is outside the topic list.").arg(e.gDiagnostic.Problem));
            e.gDispatchTitle = e.gDiagnosticTable(e.gDiagnostic.Problem, 1);
            e.gSection = static_cast<int>(Section::Diagnostic);
            break;
        case 2: return false;
        default: fatalEnd(MustCloseText(QStringLiteral("the diagnostic test has no step %1").arg(e.gDiagnosticState)));
        }
    }
    return true;
}
}  // namespace

bool ActivityRunning() { return running; }

void RunActivityPasses()
{
    auto& e = engine();
    do {
        resetLessonWindowForPass();
        e.beforeLessonCall();
        if (!choosePassTitle())
            break;
        dispatch(UpperCaseTitle(e.gDispatchTitle));
    } while (e.gRerunLesson == 1);
}

void StartLesson()
{
    if (running)
        return;
    auto& e = engine();
    MenuWindow& menu = frmMenu();

    if (e.gOpenDocs == 0 && e.gDiagnostic.Active != 1)
        e.gDispatchTitle = selectedText(menu.lstLesson);
    else if (e.gOpenDocs == -1)
        e.gDispatchTitle = kDocumentationTitle;
    else if (e.gDiagnostic.Active == 1)
        e.gDispatchTitle = kDiagnosticTitle;
    else
        fatalEnd(MustCloseText(QStringLiteral("the menu asked for an activity it does not have")));

    const Text upper = UpperCaseTitle(e.gDispatchTitle);
    // An activity that cannot run says so and leaves everything as it was.
    if (const QString missing = missingActivity(upper, menu.lstChapter->currentRow() + 1); !missing.isEmpty()) {
        Dialogs::instance().message(missing, MsgButtons::Ok, MsgIcon::Information);
        return;
    }

    RunningGuard guard;
    const FatalEndActivity activity(quoted(e.gDispatchTitle));
    // The window appears with the title of its first screen: a window
    // manager can miss a change of title made just after a window maps.
    frmQM().setWindowTitle(TextToQString(firstWindowTitle(upper, menu.lstChapter->currentRow() + 1)));
    frmQM().show();
    menu.hide();
    e.startActivity(menu.lstChapter->currentRow() + 1, menu.lstLesson->currentRow() + 1,
                    std::lround(secondsSinceMidnight()), upper == kUnitTestKey, upper == kDiagnosticTitle);

    RunActivityPasses();
    endUnitTest();

    SavePracticeRecord();
    if (const auto& draw = menuLinks().drawProgressMarks)
        draw(e.gUnitNum);
    menu.show();
    unloadFrmQM();
}

void RunDiagnosticTest()
{
    if (!StartDiagnosticTest())
        return;
    StartLesson();
    EndDiagnosticTest();
}

void PostStartLesson(void (*before)(), void (*after)())
{
    QTimer::singleShot(0, [before, after] {
        if (running)
            return;
        if (before)
            before();
        StartLesson();
        if (after)
            after();
    });
}

}  // namespace corvanta
