#pragma once
#include "records/listed_student.h"
#include "records/record_file.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The diagnostic results file Diag.dat: one 72-character record per student
// and series (code, class, student, mmddyy, 30 chosen letters, 30 correct
// letters), written by the diagnostic test and erased through Diag.TMP.
namespace corvanta {

constexpr std::size_t kDiagRecordLength = 72;
constexpr const char* kDiagFileName = "Diag.dat";
constexpr const char* kDiagWorkFileName = "Diag.TMP";

// The record of the letters, or nothing when it does not come to 72 characters.
std::optional<std::string> MakeDiagnosticRecord(int classNum, int studentNum, int month, int day, int year,
                                                std::string_view chosen, std::string_view correct);

// Writes the record over this course's record of the same class and student,
// looked up under the file's lock when writing, or appends it when there is
// none. `position` becomes the record number written. `mayWrite`, when
// given, is asked under the lock: when it says no, nothing is written.
bool WriteDiagnosticFile(const std::string& folder, std::string_view record, int& position, recfile::FileError& err,
                         const std::function<bool()>& mayWrite = {});

// Keeps every record of the held Diag.dat except those of the student (-1:
// keeps none); with classNum >= 0 only the student's records of that class
// go. The kept records are written whole to Diag.TMP first and replace
// Diag.dat atomically. `erased`, when given, counts the records taken out.
bool KeepOthersResults(recfile::HeldFile& results, int studentNum, int classNum, recfile::FileError& err,
                       int* erased = nullptr);
// The same on the file in the folder.
bool EraseDiagnosticFile(const std::string& folder, int studentNum, int classNum, recfile::FileError& err);

// WriteDiagnosticFile on the data folder with the 45-second retry, for the
// signed-in student while the roster still has them (roster_check.h); a
// record that still cannot be written ends the program with the failure's
// number and text. False when nothing was written: the student has left the
// roster, or it did not show them for certain before the save's wait ended;
// either way they hear of it (a departure once).
bool WriteDiagnosticRecord(const std::string& record, int& position);

// Whether the last diagnostic result was kept out of Diag.dat because its
// student had left the roster or was not shown on it for certain (the
// closing words must not say it was saved).
bool DiagnosticResultKeptOut();

// Erases the results of all students (-1), or of the one the results window
// listed as `shownName` at the number (blank: a number without a student on
// the list): only while the roster, read with Diag.dat held, still shows the
// number so (in network mode, in the class `classNum`, whose results alone
// go; listed_student.h). Any other number ends the program. A failed erase is
// reported and leaves Diag.dat as it was.
ListedAction EraseDiagnosticRecords(int studentNum, int classNum = -1, std::string_view shownName = {});

}  // namespace corvanta
