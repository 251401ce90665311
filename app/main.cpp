/*
 * Sets up the style and the fatal-end message box before the menu window appears, then runs Qt's
 * event loop.
 */
#include <QApplication>

#include "platform/dialogs.h"
#include "shell/menu_window.h"
#include "shell/program_style.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvanta"));
    corvanta::InstallProgramStyle();
    corvanta::installFatalEndMessageBox();
    corvanta::frmMenu().show();
    return app.exec();
}
