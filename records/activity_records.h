#pragma once
#include <QDate>
#include <functional>
#include <string>
#include <vector>

namespace corvanta {

// Saves the practice record of the running activity when problems were attempted.
void SavePracticeRecord();
// Saves the record of a finished lesson or unit test.
void SaveTestRecord();
// Writes the diagnostic result of the running test (diag_file.h); pos is
// the record it replaces (-1 appends) and becomes the record written.
void SaveDiagnosticRecord(int& pos);

// Whether a save reaches the data files: record keeping on and a student
// signed in (in network mode with a class).
bool SaveGateOpen();
// The day written into records.
QDate RecordDate();

// Appends one activity record of the signed-in student to RECORDS.DAT,
// retrying for 45 seconds. When it still cannot be written the user is told
// and may try again; otherwise the record is kept and written before the
// next one, so nothing is lost. A record whose student has left the roster
// when it is written (roster_check.h) is not written, and the student is told
// once for each departure; one whose student the roster does not show for
// certain is kept back, untold, and tried again with the next save.
void AppendRecord(const std::string& record);
// The program is ending: from now on a record that cannot be written is not
// kept for a later save; the user is asked to try again or told it is lost.
void RecordsEnding();
// Writes the records kept back by failed saves before the program ends
// (RecordsEnding first), with the same Retry or Cancel question; Cancel
// tells the user plainly that the records were not saved, as does the end
// of a record still kept back by the roster check.
void SaveKeptRecordsBeforeEnd();
// Records kept back by a failed save, oldest first.
std::vector<std::string> pendingRecords();
// Drops the kept records of a student number (mode 1) or of everyone
// (mode 2), as erasing their records in RECORDS.DAT does.
void ForgetPendingRecords(int studentNum, int mode);

// The roster gave the student of the number a new name field: the signed-in
// student of that number and the records kept for it follow, so that their
// work goes on being saved, and the menu shows the signed-in one's new name at
// once.
void StudentRenamed(int studentNum, const std::string& nameField);

// No one is signed in and no records are kept: the identity is emptied and
// record keeping turned off. Skip Login on either sign-in window.
void SignOutStudent();
// The signed-in student has left the roster: signed out as by Skip Login
// until the next sign-in, and the menu shows it at once; the progress marks
// are cleared, so no later save is theirs and no later student inherits them.
void EndStudentSession();

// The session entries of this run, oldest first: the 25-character record,
// "P" or "T", and the save's whole seconds since midnight in five digits.
// The menu's "Clear Session Records" may clear them or set gSessionRecordCount to 0.
const std::vector<std::string>& sessionEntries();
void ClearSessionRecords();

// The day written into records; tests install a fixed one (empty restores today).
void setRecordDateSource(std::function<QDate()> source);

// Back to the state of program start (session entries, pending records, the
// end of the run, progress grid); for tests.
void resetRecordsState();

}  // namespace corvanta
