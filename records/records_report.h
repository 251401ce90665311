#pragma once
#include "platform/printer.h"
#include "records/listed_student.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The printed reports: printer set-up, page header, the student-records
// report, and the way a printer error is answered while a report prints.
namespace corvanta {

// Print state set by PrinterSetup, in inches.
struct PrintState {
    double gPrintTopMargin = 0.5;
    double gPrintLeftMargin = 0.5;
    double gPrintBottom = 10.5;  // a new page starts when a line leaves the position at or below it
    int gPageNumberX = 6;
    int gPageCount = 0;  // page headers printed since PrinterSetup
};
PrintState& printState();

// Title of the series program with the code (compared in capitals); empty for an unknown code.
std::string GetProgramTitle(std::string_view seriesCode);

// Runs one printer operation until it succeeds. Printer off or out of paper:
// a beep and a prompt whose OK tries again and whose Cancel ends the report.
// Any other failure is reported and ends the report. When the report ends
// the document is abandoned and false is returned; the program goes on.
bool PrinterOp(Printer& printer, const std::function<PrinterError()>& op);

// Courier New of the size, the page-number column and bottom for the
// orientation, margins of half an inch, no page headers yet.
void PrinterSetup(Printer& printer, double fontSize = 12);
// Starts a page (a new one from the second call on) and prints the title
// at the left and the page number towards the right of the first line.
bool PrintPageHeader(Printer& printer);
// Prints one line of Windows-1252 text at the left margin.
bool PrintAtLeftMargin(Printer& printer, std::string_view line);

// Prints the records of one student, or of all students for -1.
void PrintStudentRecords(int studentNumber);
// Prints the records of the student a window listed, only while the roster,
// read with RECORDS.DAT held, still shows them; otherwise nothing is printed
// and the user is told.
ListedAction PrintListedStudentRecords(const ListedStudent& who);

// The lines of the report before the records: the subject line, an empty
// line and the three column-heading lines.
std::vector<std::string> RecordsHeadingBlock(std::string_view subject, int passingPercent);

}  // namespace corvanta
