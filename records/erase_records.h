#pragma once
#include "records/record_file.h"

#include <functional>
#include <string>

namespace corvanta {

constexpr const char* kRecordsWorkFileName = "RECORDS.TMP";

// Mode 1 removes the activity records of one student number (the kept
// records go to RECORDS.TMP first), mode 2 removes all; other modes change
// nothing. `whileHeld` as keepRecords runs it.
bool EraseRecordsFile(const std::string& folder, int studentNum, int mode, recfile::FileError& err,
                      const std::function<bool(recfile::FileError&)>& whileHeld = {});

// The same on the data folder, and the records of those students kept back
// by a failed save go too; a failure is reported and leaves RECORDS.DAT
// as it was. Afterwards the progress marks are rebuilt when record keeping
// is on and the menu is told to redraw them. Returns whether it erased.
bool EraseStudentRecords(int studentNum, int mode);

// Deletes the student of the number from the roster with their records
// (mode 1), or every student with all records (mode 2): the records are
// erased, and the roster line or lines taken out before any other copy can
// write to RECORDS.DAT again, so that no record of the number is left for
// the next student given it. A failure is reported; when the roster could
// not be changed the records are erased and the student stays on it.
// Returns whether the student is gone.
bool DeleteStudentAndRecords(int studentNum, int mode);

}  // namespace corvanta
