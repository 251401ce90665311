#pragma once
#include <functional>

namespace corvanta {

// Entry points of the records subsystem (and the diagnostic start of the
// lesson flow) that the menu window and the dispatcher call. They are
// installed at start-up by their owners; an entry left empty does nothing.
struct MenuLinks {
    std::function<void(int classNum, int studentNum)> loadLessonProgress;
    std::function<void()> summarizeUnitProgress;
    std::function<void(int unit)> drawProgressMarks;
    std::function<void()> showStudents;           // Records > Manage Student Names
    std::function<void()> showRecords;            // Records > Manage Student Records
    std::function<void()> showSessionRecords;     // Records > See Session Records
    std::function<void()> startDiagnosticTest;    // Diagnostics > Diagnostic Test
    std::function<void()> showDiagnosticResults;  // Diagnostics > Manage Diagnostic Test Results
};

MenuLinks& menuLinks();

}  // namespace corvanta
