#include "records/sign_in.h"

#include "records/activity_record.h"
#include "records/diag_file.h"
#include "records/login_windows.h"
#include "records/modal.h"
#include "records/progress_marks.h"
#include "records/records_io.h"
#include "records/roster_file.h"
#include "records/roster_window.h"
#include "records/settings.h"

namespace corvanta {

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
    progressGrid().clear();
    // The logo is the first window: it comes before the sign-in window is
    // built, so that start-up's first picture waits for nothing else.
    showSignInLogo();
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
    window.load();
    runModal(window);
}

void ShowStudents()
{
    RosterWindow window;
    window.load();
    runModal(window);
}

}  // namespace corvanta
