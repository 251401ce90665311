#pragma once

namespace corvanta {

// The small windows of the program, shown modally and centred.
void ShowFrmHelp();
void ShowFrmTechSupport();
void ShowFrmAbout();
// The lesson-font character table.
void ShowFrmLorixCharsDisplay();

}  // namespace corvanta
