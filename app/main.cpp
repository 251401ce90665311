#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "shell/menu_window.h"

namespace {
// Resident memory of this process in kilobytes, from /proc.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// For the start-up benchmark only: modal windows of the start-up are
// dismissed, and once the menu is up the program reports it and quits.
void reportWhenMenuShown(QApplication& app)
{
    auto* dismiss = new QTimer(&app);
    QObject::connect(dismiss, &QTimer::timeout, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->reject();
    });
    dismiss->start(1);
}
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvanta"));
    const bool benchmark = qEnvironmentVariableIsSet("CORVANTA_QUIT_WHEN_MENU_SHOWN");
    if (benchmark)
        reportWhenMenuShown(app);

    corvanta::MenuWindow& menu = corvanta::frmMenu();
    menu.show();
    if (benchmark) {
        QTimer::singleShot(0, &app, [] {
            std::printf("menu_shown rss_kb=%ld\n", residentKilobytes());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return app.exec();
}
