#pragma once

namespace corvanta {

// The small windows of the program, shown modally and centred.
void ShowFrmHelp();
void ShowFrmTechSupport();
void ShowFrmAbout();
// The lesson-font character table.
void ShowFrmLorixCharsDisplay();

// The sign-in's windows: the welcome notice for an empty roster, and the logo
// window that opens every sign-in ("Click to Continue" closes it).
void ShowFrmWelcome();
void ShowFrmLogo();

}  // namespace corvanta
