#include "shell/program_exit.h"

#include "records/activity_records.h"
#include "shell/dispatcher.h"
#include "shell/shell_settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace corvanta {
namespace {
std::function<void()> endOverride;
std::function<bool(const QString&)> startOverride;

bool startLauncher(const QString& path)
{
    if (startOverride)
        return startOverride(path);
    // No shell: the path is the program, with no arguments.
    return QProcess::startDetached(path, {}, QFileInfo(path).absolutePath());
}
}  // namespace

void setProgramEndForTest(std::function<void()> end) { endOverride = std::move(end); }
void setLauncherStartForTest(std::function<bool(const QString&)> start) { startOverride = std::move(start); }

QString seriesLauncherPath()
{
    return QDir::cleanPath(QDir(programFolder()).filePath(QStringLiteral("../PendrelMenu")));
}

bool launcherIsSafe(const QString& path, QString* reason)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) {
        if (reason)
            *reason = QStringLiteral("not present");
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        if (reason)
            *reason = QStringLiteral("not a regular file");
        return false;
    }
    if (st.st_mode & (S_IWGRP | S_IWOTH)) {
        if (reason)
            *reason = QStringLiteral("writable by group or others");
        return false;
    }
    if (::access(native.constData(), X_OK) != 0) {
        if (reason)
            *reason = QStringLiteral("not executable");
        return false;
    }
    return true;
}

void EndProgram()
{
    if (endOverride) {
        endOverride();
        return;
    }
    static bool ending = false;
    if (ending)
        return;
    ending = true;
    if (ActivityRunning()) {
        // A lesson waits in nested event loops that cannot be unwound from
        // here; its records are written and synced when saved.
        std::fflush(nullptr);
        std::quick_exit(0);
    }
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void RequestProgramExit()
{
    if (ActivityRunning())
        SavePracticeRecord();
    const QString launcher = seriesLauncherPath();
    QString reason;
    if (launcherIsSafe(launcher, &reason)) {
        if (!startLauncher(launcher))
            std::fprintf(stderr, "corvanta: the series launcher %s could not be started\n",
                         QFile::encodeName(launcher).constData());
    } else if (reason != QLatin1String("not present")) {
        std::fprintf(stderr, "corvanta: the series launcher %s is not started: %s\n",
                     QFile::encodeName(launcher).constData(), reason.toLocal8Bit().constData());
    }
    EndProgram();
}

}  // namespace corvanta
