#pragma once
#include "records/record_file.h"

#include <string>

namespace corvanta {

constexpr const char* kRecordsWorkFileName = "RECORDS.TMP";

// Mode 1 removes the activity records of one student number (the kept
// records go to RECORDS.TMP first), mode 2 removes all; other modes change nothing.
bool EraseRecordsFile(const std::string& folder, int studentNum, int mode, recfile::FileError& err);

// The same on the data folder, and the records of those students kept back
// by a failed save go too; a failure is reported and leaves RECORDS.DAT
// as it was. Afterwards the progress marks are rebuilt when record keeping
// is on and the menu is told to redraw them. Returns whether it erased.
bool EraseStudentRecords(int studentNum, int mode);

}  // namespace corvanta
