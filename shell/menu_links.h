#pragma once
#include <functional>

namespace corvanta {

// Entry points of the records subsystem (and the diagnostic test) that the
// menu window and the dispatcher call. InstallRecordsMenuLinks installs them
// at start-up; an entry left empty does nothing (tests leave some empty).
struct MenuLinks {
    // `waiting` runs once before the read pauses for a locked RECORDS.DAT.
    std::function<void(int classNum, int studentNum, const std::function<void()>& waiting)> loadLessonProgress;
    std::function<void()> summarizeUnitProgress;
    std::function<void(int unit)> drawProgressMarks;
    std::function<void()> showStudents;           // Records > Manage Student Names
    std::function<void()> showRecords;            // Records > Manage Student Records
    std::function<void()> showSessionRecords;     // Records > See Session Records
    std::function<void()> startDiagnosticTest;    // Diagnostics > Diagnostic Test
    std::function<void()> showDiagnosticResults;  // Diagnostics > Manage Diagnostic Test Results
};

MenuLinks& menuLinks();

// The start-up's links, made before the sign-in: the menu window's entries
// to the records and the diagnostic test, and what the records ask of the
// shell (the sign-in's windows, the menu's refreshes).
void InstallRecordsMenuLinks();

// What the lesson window's menu and Rules and Hints button ask of the shell
// and the panels (lesson_window/lesson_window_links.h), made at start-up.
void InstallLessonWindowLinks();

}  // namespace corvanta
