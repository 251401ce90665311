#pragma once
#include "platform/busy_hold.h"
#include "records/record_file.h"

#include <QString>
#include <functional>
#include <string>

// How the records routines reach the data files of the run: the data folder
// gDataPath, the 45-second retry that serves events while it pauses, and
// the messages for files that cannot be read or written.
namespace corvanta {

// 45 seconds of attempts, serving events in the pauses between them (tests shorten it).
recfile::RetryPolicy& recordsRetryPolicy();
// The end (monotonic seconds) of the waits of a piece of file work that
// starts now: a save, a deletion, an add; each of its waits ends there.
double DataWaitEnd();
// gDataPath of the engine state.
std::string dataFolder();
// Runs a file operation until it succeeds or the retry time is over; a
// failure that waiting cannot mend (anything but a lock or a shared folder
// that is briefly away: recfile::worthWaitingFor) ends it at once. While it
// waits, a FileWait holds, and `waiting`, when given, runs once before the
// first pause (a window not yet shown can show itself, so that the wait has
// a picture). A `limitSeconds` of 0 or more replaces the retry time (0: one
// attempt, no wait).
bool withRetry(const std::function<bool(recfile::FileError&)>& op, recfile::FileError& err,
               const std::function<void()>& waiting = {}, double limitSeconds = -1);

// Held while a data file is waited for: the windows keep painting under the
// busy pointer, and nothing the user does reaches them (busy_hold.h), so that
// no window acts or closes under the wait.
using FileWait = BusyHold;

// "We have tried to save your data, " and why it is still not possible: after
// the 45 seconds of trying, or at once for a failure no wait could mend;
// after a wait that ended on another holder's lock, that the file was in use;
// then the failure's number and description.
QString saveFailedText(const recfile::FileError& err);
// What a wait that ended on another holder's lock adds to a failure's words
// (" The file was still in use by another copy ... try again in a moment.");
// nothing after any other failure.
QString inUseAdvice(const recfile::FileError& err);
// "<number> - <description>" of a failure.
QString fileErrorText(const recfile::FileError& err);
// Passes the whole records of a data file of the data folder to `visit`,
// with the retry; `restart` runs before every attempt, so that records of a
// read that failed part-way are not counted twice. `waiting` is withRetry's.
bool visitDataRecords(const std::string& name, std::size_t length, const std::function<void()>& restart,
                      const recfile::RecordVisitor& visit, recfile::FileError& err,
                      const std::function<void()>& waiting = {});
// Tells the user that a file of the data folder could not be written; nothing was changed.
void reportWriteFailure(const QString& shownName, const recfile::FileError& err);
// "Failed in attempt to <action> file <name>; <outcome>.", after a wait
// that ended on another holder's lock that the file was in use and to try
// again in a moment, and the failure.
void reportFailure(const QString& action, const QString& shownName, const QString& outcome,
                   const recfile::FileError& err);
// Why a file that was held could not be rewritten: not writable at all (no
// wait mends it), in a folder out of reach, or the write failed.
QString whyNotWritten(const recfile::FileError& err);
// Tells the user that a window's list no longer shows the student it showed
// (`shownName` at the number, of the class `classNum` in network mode, -1
// otherwise; an empty name: nobody, and `numberTaken` tells whether somebody
// has the number now), and what was left undone, as reportFailure's outcome
// ("nothing was deleted"); OK leads back to the list as it is now.
void tellListChanged(const QString& shownName, int number, int classNum, bool numberTaken,
                     const QString& nothingDone);
// Tells the user that a file of the data folder could not be read.
void reportReadFailure(const QString& shownName, const recfile::FileError& err);

// The erase questions of the records windows: Yes and No, a warning icon and
// an empty title bar; true for Yes.
bool confirmErase(const QString& question);

}  // namespace corvanta
