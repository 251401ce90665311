#include <QApplication>

#include "shell/menu_window.h"
#include "shell/program_style.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvanta"));
    corvanta::InstallProgramStyle();
    corvanta::frmMenu().show();
    return app.exec();
}
