#pragma once
#include "records/progress_grid.h"

#include <functional>

// The signed-in student's progress grid for the menu window.
namespace corvanta {

ProgressGrid& progressGrid();

// Rebuilds the lesson marks from RECORDS.DAT for the student, then the unit
// marks. Which records count is decided by the record-keeping mode. While
// another copy holds the file locked the read waits (records_io.h), and
// `waiting`, when given, runs once before the first pause.
void LoadLessonProgress(int classNum, int studentNum, const std::function<void()>& waiting = {});
// Recomputes the unit marks from the entry counts of the course tables.
void SummarizeUnitProgress();
// The mark the menu shows beside entry `entry` of `unit` (the unit's own mark for entry 0).
ProgressMark LessonProgressMark(int unit, int entry);

// The menu window installs what redraws its marks after records were erased.
void setProgressChangedHandler(std::function<void()> handler);
void notifyProgressChanged();

}  // namespace corvanta
