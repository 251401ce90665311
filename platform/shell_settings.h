#pragma once
#include <QString>

namespace corvanta {

enum class RecordKeepingMode { SingleUser, Network };

// The folder the program runs from (the executable's; tests set their own).
QString programFolder();
void setProgramFolder(const QString& folder);  // empty restores the executable's folder

// Reads RecordKeepingMode from corvanta.ini in the folder (single-user when
// the file or the key is missing). A value that is neither "single" nor
// "network" gives single-user mode and a description of the fault in problem.
RecordKeepingMode readRecordKeepingMode(const QString& folder, QString* problem = nullptr);

// The mode of this run, as the start-up read it.
RecordKeepingMode recordKeepingMode();
void setRecordKeepingMode(RecordKeepingMode mode);

// The data folder with its trailing separator: the program's folder, or the
// folder above it in network mode.
QString dataFolderFor(const QString& programFolder, RecordKeepingMode mode);

}  // namespace corvanta
