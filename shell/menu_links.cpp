#include "shell/menu_links.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/lesson_window_links.h"
#include "panels/rules_and_hints.h"
#include "records/diag_windows.h"
#include "records/progress_draw.h"
#include "records/progress_marks.h"
#include "records/records_links.h"
#include "records/records_window.h"
#include "records/session_window.h"
#include "records/sign_in.h"
#include "shell/dispatcher.h"
#include "shell/help_windows.h"
#include "shell/menu_window.h"
#include "shell/program_exit.h"

#include <QLabel>

namespace corvanta {

MenuLinks& menuLinks()
{
    static MenuLinks links;
    return links;
}

namespace {
// What the records change is shown only on a menu that has its controls: the
// sign-in's windows come before they are built, and the rest of the menu's
// start-up shows what they left.
void showSignedInStudent()
{
    if (frmMenuBuilt())
        frmMenu().ShowSignedInStudent();
}
}  // namespace

void InstallRecordsMenuLinks()
{
    MenuLinks& links = menuLinks();
    links.loadLessonProgress = [](int classNum, int studentNum, const std::function<void()>& waiting) {
        LoadLessonProgress(classNum, studentNum, waiting);
    };
    links.summarizeUnitProgress = [] { SummarizeUnitProgress(); };
    links.drawProgressMarks = [](int unit) {
        if (frmMenuBuilt())
            DrawProgressMarks(*frmMenu().picProgress2, *frmMenu().picProgress1, unit);
    };
    links.showStudents = [] {
        const bool signedIn = !engine().gStudentName.empty();
        ShowStudents();
        // A corrected name and a deletion show on the menu as they are made;
        // a deleted signed-in student is followed by who signs in next.
        if (signedIn && engine().gStudentName.empty()) {
            SignInAgain();
            showSignedInStudent();
        }
    };
    links.showSessionRecords = [] { ShowSessionRecords(); };
    links.showRecords = [] { ShowRecords(); };
    links.showDiagnosticResults = [] { ShowDiagnosticResults(); };
    links.startDiagnosticTest = [] { RunDiagnosticTest(); };
    setProgressChangedHandler([] {
        if (frmMenuBuilt())
            frmMenu().DisplayLessonData();
    });

    RecordsLinks& records = recordsLinks();
    records.showLogo = [] { ShowFrmLogo(); };
    records.showWelcome = [] { ShowFrmWelcome(); };
    records.testPassPercentChanged = [] {
        if (frmMenuBuilt())
            frmMenu().lblTestPassPercent->setText(
                QStringLiteral("Test Passing Percent: %1%").arg(engine().gTestPassingPercent));
    };
    records.studentSignedOut = [] { showSignedInStudent(); };
    records.studentRenamed = [] { showSignedInStudent(); };
}

void InstallLessonWindowLinks()
{
    LessonWindowLinks& links = lessonWindowLinks();
    links.exitProgram = [] { RequestProgramExit(); };
    links.showHelp = [] { ShowFrmHelp(); };
    links.showTechSupport = [] { ShowFrmTechSupport(); };
    links.showAbout = [] { ShowFrmAbout(); };
    links.showHintsPicture = [] { picRulesAndHintsShow(1, 0); };
}

}  // namespace corvanta
