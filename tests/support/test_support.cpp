#include "test_support.h"

#include "platform/surface.h"

#include <QDir>

namespace corvanta {

QString testOutputDir()
{
    QString dir = qEnvironmentVariable("CORVANTA_PNG_DIR");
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

}  // namespace corvanta
