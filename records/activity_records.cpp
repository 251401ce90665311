#include "records/activity_records.h"

#include "lesson_window/engine_state.h"

namespace corvanta {

// Placeholders until the records are built: they only reset the counters.
void SavePracticeRecord()
{
    engine().gProblemsAttempted = 0;
    engine().gProblemsCorrect = 0;
}

void SaveTestRecord()
{
    engine().gProblemsAttempted = 0;
    engine().gProblemsCorrect = 0;
}

void SaveDiagnosticRecord(int&) {}

}  // namespace corvanta
