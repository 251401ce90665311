#pragma once
#include "records/listed_student.h"
#include "records/record_file.h"
#include "records/roster_file.h"

#include <functional>
#include <string>
#include <string_view>

namespace corvanta {

constexpr const char* kRecordsWorkFileName = "RECORDS.TMP";

// Mode 1 removes the activity records of one student number (the kept
// records go to RECORDS.TMP first), mode 2 removes all; other modes change
// nothing.
bool EraseRecordsFile(const std::string& folder, int studentNum, int mode, recfile::FileError& err);

// The same on the data folder, and the records of those students kept back
// by a failed save go too; a failure is reported ("nothing was erased") and
// leaves RECORDS.DAT, the kept records and the progress marks as they were.
// Mode 1 erases only while the roster, read with RECORDS.DAT held, still
// shows `shownName` at the number (ListedStudentStands): another copy may
// have deleted the student the window listed and given the number to someone
// else. After an erase the progress marks are rebuilt when record keeping is
// on and the menu is told to redraw them.
ListedAction EraseStudentRecords(int studentNum, int mode, std::string_view shownName);

// Deletes the student shown as `nameField` at the number from the roster,
// with their activity records and diagnostic results (mode 1), or every
// student with all records and results (mode 2). RECORDS.DAT, Diag.dat and
// STUDENTS.DAT are held, in that order, before anything changes, and stay
// held until the end: the name is checked on the held roster, and the
// records, the results and the roster's line go in that order, so no other
// copy can write a record for the student or change the roster between the
// check and the removal. When the number no longer carries the name (another
// copy deleted or renamed the student), nothing changes and the user is told
// the list changed. A file that cannot be held changes nothing; a rewrite
// that fails part-way is reported in words that say what was done.
enum class Deletion {
    Done,          // the student (every student) and their work are gone
    NotDone,       // nothing was changed (the list changed meanwhile, or a file could not be held or written)
    RosterUnread,  // nothing was changed: the roster could not be held or read
    NameStays,     // the records (and results) were erased; the roster could not be changed
};
Deletion DeleteStudentAndRecords(int studentNum, int mode, std::string_view nameField = {});

// Adds a student to the single-user roster at the lowest number that no
// student has and that holds no activity record and no diagnostic result;
// when every free number holds some, at the lowest free number, whose old
// records and result are erased first, as a deletion erases them. Failures
// are reported; Full is left to the caller to tell.
AddResult AddStudentAtCleanNumber(std::string_view name, int& number);

}  // namespace corvanta
