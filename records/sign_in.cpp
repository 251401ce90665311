#include "records/sign_in.h"

#include "lesson_flow/diagnostic_start.h"
#include "records/activity_records.h"
#include "records/activity_record.h"
#include "records/diag_file.h"
#include "records/diag_windows.h"
#include "records/login_windows.h"
#include "records/modal.h"
#include "records/progress_draw.h"
#include "records/progress_marks.h"
#include "records/records_io.h"
#include "records/roster_file.h"
#include "records/records_window.h"
#include "records/roster_window.h"
#include "records/session_window.h"
#include "records/settings.h"
#include "shell/menu_links.h"
#include "shell/menu_window.h"

namespace corvanta {

void InstallRecordsMenuLinks()
{
    MenuLinks& links = menuLinks();
    links.loadLessonProgress = [](int classNum, int studentNum) { LoadLessonProgress(classNum, studentNum); };
    links.summarizeUnitProgress = [] { SummarizeUnitProgress(); };
    links.drawProgressMarks = [](int unit) {
        MenuWindow& menu = frmMenu();
        if (menu.picProgress1 && menu.picProgress2)
            DrawProgressMarks(*menu.picProgress2, *menu.picProgress1, unit);
    };
    links.showStudents = [] {
        ShowStudents();
        if (TakeEndedSession()) {
            SignInAgain();
            if (frmMenuLoaded())
                frmMenu().ShowSignedInStudent();
        }
    };
    links.showSessionRecords = [] { ShowSessionRecords(); };
    links.showRecords = [] { ShowRecords(); };
    links.showDiagnosticResults = [] { ShowDiagnosticResults(); };
    links.startDiagnosticTest = [] { StartDiagnosticTest(); };
    setProgressChangedHandler([] {
        if (frmMenuLoaded())
            frmMenu().DisplayLessonData();
    });
}

void RemoveStaleDataCopies()
{
    const std::string folder = dataFolder();
    for (const char* name : {kRecordsFileName, kRosterFileName, kDiagFileName}) {
        recfile::FileError err;
        recfile::removeStaleCopies(folder, name, err);  // a file in use is tidied by its next rewrite
    }
}

void ShowSignIn()
{
    RemoveStaleDataCopies();
    InstallRecordsMenuLinks();
    progressGrid().clear();
    if (networkMode()) {
        NetworkLoginWindow window;
        window.load();
        runModal(window);
    } else {
        LoginWindow window;
        window.load();
        runModal(window);
    }
}

void SignInAgain()
{
    progressGrid().clear();
    LoginWindow window;
    window.load(false);
    runModal(window);
}

void ShowStudents()
{
    RosterWindow window;
    window.load();
    runModal(window);
}

}  // namespace corvanta
