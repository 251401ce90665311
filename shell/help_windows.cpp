#include "shell/help_windows.h"

namespace corvanta {

// Placeholders until the shell's windows are built.
void ShowFrmHelp() {}
void ShowFrmTechSupport() {}
void ShowFrmAbout() {}
void ShowFrmLorixCharsDisplay() {}

}  // namespace corvanta
