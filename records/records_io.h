#pragma once
#include "records/record_file.h"

#include <QString>
#include <functional>
#include <string>

// How the records routines reach the data files of the run: the data folder
// gDataPath, the 45-second retry that serves events while it pauses, and
// the messages for files that cannot be read or written.
namespace corvanta {

// 45 seconds of attempts, pausing through Delay between them (tests shorten it).
recfile::RetryPolicy& recordsRetryPolicy();
// gDataPath of the engine state.
std::string dataFolder();
// Runs a file operation until it succeeds or the retry time is over.
bool withRetry(const std::function<bool(recfile::FileError&)>& op, recfile::FileError& err);
// "<number> - <description>" of a failure.
QString fileErrorText(const recfile::FileError& err);
// Passes the whole records of a data file of the data folder to `visit`,
// with the retry; `restart` runs before every attempt, so that records of a
// read that failed part-way are not counted twice.
bool visitDataRecords(const std::string& name, std::size_t length, const std::function<void()>& restart,
                      const recfile::RecordVisitor& visit, recfile::FileError& err);
// Tells the user that a file of the data folder could not be written; nothing was changed.
void reportWriteFailure(const QString& shownName, const recfile::FileError& err);
// Tells the user that a file of the data folder could not be read.
void reportReadFailure(const QString& shownName, const recfile::FileError& err);
// Reads a data file of the data folder whole with the retry; a file that
// still cannot be read is reported, leaves `contents` empty and gives false.
bool readDataFileOrReport(const std::string& name, const QString& shownName, std::string& contents);

// The erase questions of the records windows: Yes and No, a warning icon and
// an empty title bar; true for Yes.
bool confirmErase(const QString& question);

}  // namespace corvanta
