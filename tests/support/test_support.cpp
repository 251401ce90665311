/*
 * Gives tests a picture folder, made on demand, and a process's mapped files, both looked up
 * afresh on each call.
 */
#include "test_support.h"

#include "platform/surface.h"

#include <QDir>
#include <QFile>

namespace corvanta {

QString testOutputDir()
{
    QString dir = qEnvironmentVariable("CORVANTA_PNG_DIR");
    // A variable set to nothing counts as unset.
    if (dir.isEmpty())
        dir = QDir::current().absoluteFilePath(QStringLiteral("test-output"));
    QDir().mkpath(dir);
    return dir;
}

QString savePicture(const Surface& surface, const QString& name)
{
    const QString path = QDir(testOutputDir()).absoluteFilePath(name + QStringLiteral(".png"));
    surface.savePng(path);
    return path;
}

QString mappedFiles(long long pid)
{
    QFile maps(pid ? QStringLiteral("/proc/%1/maps").arg(pid) : QStringLiteral("/proc/self/maps"));
    // A list that cannot be opened gives an empty string, not an error.
    return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
}

}  // namespace corvanta
