#pragma once

namespace corvanta {

// Saves the practice record of the running activity when problems were attempted.
void SavePracticeRecord();
// Saves the record of a finished lesson or unit test.
void SaveTestRecord();
// Writes the diagnostic result at record position pos (-1 appends; updated).
void SaveDiagnosticRecord(int& pos);

}  // namespace corvanta
