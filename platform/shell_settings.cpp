/*
 * Works out which folder the program runs from, whether records are kept for one user or on a
 * network, and where the data files lie. The folder override and the current mode are process-wide
 * state. readRecordKeepingMode only returns what it finds, so its caller must pass the result to
 * setRecordKeepingMode before recordKeepingMode reports it.
 */
#include "platform/shell_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace corvanta {
namespace {
QString& folderOverride()
{
    static QString folder;
    return folder;
}
RecordKeepingMode currentMode = RecordKeepingMode::SingleUser;
}  // namespace

QString programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { folderOverride() = folder; }

// Writes to problem only when there is a fault to describe, so a caller that tests it afterwards
// must pass in an empty string.
RecordKeepingMode readRecordKeepingMode(const QString& folder, QString* problem)
{
    const QString path = QDir(folder).filePath(QStringLiteral("corvanta.ini"));
    if (!QFile::exists(path))
        return RecordKeepingMode::SingleUser;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        if (problem)
            *problem = QStringLiteral("The settings file %1 could not be read; single-user mode is used.").arg(path);
        return RecordKeepingMode::SingleUser;
    }
    // Trimming and lower-casing let "Network " and "NETWORK" both match "network".
    const QString value = ini.value(QStringLiteral("RecordKeepingMode")).toString().trimmed().toLower();
    if (value.isEmpty() || value == QLatin1String("single"))
        return RecordKeepingMode::SingleUser;
    if (value == QLatin1String("network"))
        return RecordKeepingMode::Network;
    if (problem)
        *problem = QStringLiteral("The setting RecordKeepingMode in %1 must be \"single\" or \"network\"; "
                                  "single-user mode is used.")
                       .arg(path);
    return RecordKeepingMode::SingleUser;
}

RecordKeepingMode recordKeepingMode() { return currentMode; }
void setRecordKeepingMode(RecordKeepingMode mode) { currentMode = mode; }

QString dataFolderFor(const QString& folder, RecordKeepingMode mode)
{
    QString path = QDir::fromNativeSeparators(folder);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // The parent step stays unresolved in the text: "/opt/app" becomes "/opt/app/../".
    if (mode == RecordKeepingMode::Network)
        path += QStringLiteral("../");
    return path;
}

}  // namespace corvanta
