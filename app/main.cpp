#include <QApplication>

#include "shell/menu_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvanta"));
    corvanta::frmMenu().show();
    return app.exec();
}
