#pragma once

namespace corvanta {

// Gives the application its style: the platform's own, with the menu bar's
// overflow arrow drawn in code. The arrow shows only when a menu bar is too
// narrow for its menus (the program's never are), yet every menu bar asks for
// it as it is built, and reading the stock arrow image loads every image
// format the system has; drawing it keeps the menu window's memory down.
void InstallProgramStyle();

}  // namespace corvanta
