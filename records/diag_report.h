#pragma once
#include "platform/printer.h"
#include "records/records_display.h"

#include <string>
#include <string_view>
#include <vector>

// The diagnostic results report of one 72-character result: answer table,
// score, skill-area analysis and a plan of study, built from the tables of
// the result's series (R1, R2; this course's K1 results ask the R1 topics).
namespace corvanta {

struct DiagnosticReport {
    std::vector<std::string> lines;
    int areaCount = 0;      // f: skill areas of the series
    bool analysed = false;  // false for a series without tables: table and score only
};

// `studentName` is the roster name of the record's student (empty when none).
DiagnosticReport BuildDiagnosticReportLines(std::string_view record, std::string_view studentName);

// The printed pages of a report: page 1 with the table and the analysis,
// page 2 with the student block and the plan; the first line of each page
// carries "Page p of 2". A report without analysis prints on one page.
std::vector<std::vector<std::string>> DiagnosticReportPages(const DiagnosticReport& report);

// The four lines between two reports on screen.
std::vector<std::string> DiagnosticSeparatorLines();
// The screen lines of the reports of the records, separated by those lines.
std::vector<std::string> DiagnosticScreenLines(const std::vector<std::string>& records, const RosterNames& names);

// Prints the reports of the records one after the other, each starting on a
// new page. Returns false when a printer error ended the report.
bool PrintDiagnosticReport(Printer& printer, const std::vector<std::string>& records, const RosterNames& names);

}  // namespace corvanta
