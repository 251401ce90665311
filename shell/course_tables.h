#pragma once
#include "lesson_window/markup.h"

namespace corvanta {

// Fills the course tables (units, entry counts, long and short titles) of the
// engine state; the last entry of every unit is its "Unit Test".
void LoadPackageData();

// Fills the 30 diagnostic topics with their seeds, blanks the answer columns
// and marks the topics loaded (gDiagnosticState = 1).
void LoadDiagnosticTopics();

// The title of diagnostic topic `item` (1 to 30), loaded or not; empty outside.
Text DiagnosticTopicTitle(int item);

}  // namespace corvanta
