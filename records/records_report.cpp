/*
 * Prints student records as a paged landscape report. Both entry points gather display entries and
 * hand them to printEntries, which sorts them, asks for the printer, and prints line by line with
 * a fresh header and headings on each new page. The position limits and page count live in the
 * shared PrintState, which PrinterSetup has to fill before the first PrintPageHeader. Printing
 * steps run through PrinterOp, so a false result means that the user has been told and the
 * document abandoned, and callers simply return.
 */
#include "records/records_report.h"

#include "lesson_window/engine_state.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/print_device.h"
#include "records/activity_record.h"
#include "platform/cp1252.h"
#include "records/records_display.h"
#include "records/records_io.h"

#include <array>
#include <utility>

namespace corvanta {
namespace {

// Keys are in capitals because GetProgramTitle raises the code before comparing. The size has to
// match the rows: a larger one would leave null pointers that the lookup then compares as strings.
const std::array<std::pair<const char*, const char*>, 15> kProgramTitles{{
    {"R1", "Foundations of Arithmetic"},
    {"R2", "Pre-Algebra Essentials"},
    {"R3", "Algebra Step by Step"},
    {"R4", "Geometry Basics"},
    {"R5", "Consumer Mathematics"},
    {"R6", "Fractions Workshop"},
    {"R7", "Corvanta"},
    {"R8", "Practical Statistics"},
    {"W1", "Reading Numbers"},
    {"W2", "Word Problems Workshop"},
    {"W3", "Measurement Skills"},
    {"W4", "Decimals and Percents"},
    {"W5", "Ratios and Proportions"},
    {"W6", "Applied Math for Work"},
    {"W7", "Math Review for Adults"},
}};

// Laid out by character position, so the columns line up only in a fixed-pitch font such as the
// one PrinterSetup selects.
const char* const kHeadingLines[3] = {
    "                                                                             #     #     %   Practice  Pass     # ",
    "       Name        Date                Lesson                    Activity   Att   Cor   Cor    Grade   Test?  Mins",
    "----------------  ------  ------------------------------------  ----------- ---  ----  ----  --------  -----  ----",
};

std::string trimBlanks(std::string_view s)
{
    const auto first = s.find_first_not_of(' ');
    // Without this return, a text that is empty or all blanks would make substr throw. For "  Ann
    // " the first letter is at 2 and the last at 4, giving a length of 3.
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

bool printHeadingBlock(Printer& printer, std::string_view subject)
{
    for (const std::string& line : RecordsHeadingBlock(subject, engine().gTestPassingPercent))
        if (!PrintAtLeftMargin(printer, line))
            return false;
    return true;
}

}  // namespace

PrintState& printState()
{
    static PrintState state;
    return state;
}

std::string GetProgramTitle(std::string_view seriesCode)
{
    std::string code(seriesCode);
    // Raises a to z only and leaves other characters alone, so "r7" finds "R7".
    for (char& c : code)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (const auto& [key, title] : kProgramTitles)
        if (code == key)
            return title;
    return {};
}

// `op` may run several times, so it must set the print position itself on each run and not rely on
// where a failed attempt left it.
bool PrinterOp(Printer& printer, const std::function<PrinterError()>& op)
{
    Dialogs& dialogs = Dialogs::instance();
    for (;;) {
        const PrinterError err = op();
        if (!err)
            return true;
        // The two conditions the user can mend. OK goes round the loop again; Cancel falls through
        // to the abandoning below.
        if (err.code == kPrinterOff || err.code == kPrinterOutOfPaper) {
            dialogs.beep();
            const QString prompt = err.code == kPrinterOff
                                       ? QStringLiteral("Turn printer on, then click OK to continue.")
                                       : QStringLiteral("Printer is out of paper.\rInsert paper, then click OK to continue");
            if (dialogs.message(prompt, MsgButtons::OkCancel) == MsgResult::Ok)
                continue;
        } else if (err.code == kPrinterFailed) {
            dialogs.message(QStringLiteral("The report could not be printed.\r\n\r\n") + err.text, MsgButtons::Ok,
                            MsgIcon::Exclamation);
        } else {
            dialogs.message(QStringLiteral("Error = %1").arg(err.code));
        }
        // Reached by every failure that is not tried again, so callers need not abandon the
        // document themselves.
        printer.abortDoc();
        return false;
    }
}

// The orientation must be set before this call, because the bottom and the page-number column are
// taken from it. The font size does not change them.
void PrinterSetup(Printer& printer, double fontSize)
{
    printer.setFont(QStringLiteral("Courier New"), fontSize);
    PrintState& s = printState();
    double scaleHeight = 0;
    switch (printer.orientation()) {
    case kPortrait:
        s.gPageNumberX = 6;
        scaleHeight = 11;
        break;
    case kLandscape:
        s.gPageNumberX = 9;
        scaleHeight = 8.5;
        break;
    default: fatalEnd(QStringLiteral("Stop Point 022"));
    }
    // In inches: 8.5 - 0.5 = 8 for landscape, 11 - 0.5 = 10.5 for portrait.
    s.gPrintBottom = scaleHeight - 0.5;
    s.gPrintTopMargin = 0.5;
    s.gPrintLeftMargin = 0.5;
    // Makes the next PrintPageHeader use the page already open instead of asking for a new one.
    s.gPageCount = 0;
}

bool PrintPageHeader(Printer& printer)
{
    PrintState& s = printState();
    ++s.gPageCount;
    // The count is raised first, so the first header sees 1 and skips newPage; the second sees 2
    // and starts a page.
    if (s.gPageCount > 1 && !PrinterOp(printer, [&] { return printer.newPage(); }))
        return false;
    const QString title = QString::fromStdString(GetProgramTitle("R7"));
    if (!PrinterOp(printer, [&] {
            printer.currentY = s.gPrintTopMargin;
            printer.currentX = s.gPrintLeftMargin;
            return printer.print(title);
        }))
        return false;
    // Goes back to the top margin, so the page number lands on the title's line and not below it.
    return PrinterOp(printer, [&] {
        printer.currentY = s.gPrintTopMargin;
        printer.currentX = s.gPageNumberX;
        return printer.print(QStringLiteral("          Page %1").arg(printer.page()));
    });
}

bool PrintAtLeftMargin(Printer& printer, std::string_view line)
{
    const QString text = FromCp1252(line);
    // Kept outside the operation so that a retry prints on the same line even if the failed
    // attempt moved the position.
    const double y = printer.currentY;
    return PrinterOp(printer, [&] {
        printer.currentX = printState().gPrintLeftMargin;
        printer.currentY = y;
        return printer.print(text);
    });
}

std::vector<std::string> RecordsHeadingBlock(std::string_view subject, int passingPercent)
{
    std::vector<std::string> lines;
    // The subject may be a name field padded with blanks; trimming it keeps the gap before the
    // passing grade at ten blanks.
    lines.push_back("STUDENT RECORDS: " + trimBlanks(subject) + std::string(10, ' ') +
                    "Test Passing Grade: " + std::to_string(passingPercent) + "%");
    lines.emplace_back();
    for (const char* heading : kHeadingLines)
        lines.emplace_back(heading);
    return lines;
}

namespace {
// Prints the report of the entries read for `subject` (a name, or "All Students").
void printEntries(std::vector<std::string> entries, const std::string& subject)
{
    Dialogs& dialogs = Dialogs::instance();
    if (entries.empty()) {
        dialogs.message(QStringLiteral("No records found."));
        return;
    }
    // The key is the entry itself: name, date, series, unit and lesson.
    std::vector<std::string> keys = entries;
    // Follows the direction chosen in the records display: 2 prints from the last name to the
    // first. Either direction brings entries of the same name together, which the blank lines
    // between students below rely on.
    SortRecordList(keys, entries, recordsDisplay().sortDirection);

    const QString title = QStringLiteral("Printing Student Records");
    // Without the print module there is no printer to turn on: the user is
    // told why and asked nothing.
    if (!printModuleOrTell(title))
        return;
    dialogs.message(QStringLiteral("Turn printer on, then click OK"), MsgButtons::Ok, MsgIcon::None, title);
    std::unique_ptr<Printer> owned = choosePrinter(title);
    if (!owned)
        return;
    Printer& printer = *owned;
    // Comes before PrinterSetup, which reads the orientation back to work out the page limits.
    if (!PrinterOp(printer, [&] { return printer.setOrientation(kLandscape); }))
        return;
    PrinterSetup(printer, 10);
    if (!PrintPageHeader(printer) || !printHeadingBlock(printer, subject))
        return;

    const int passing = engine().gTestPassingPercent;
    std::string lastStudent;
    bool first = true;
    for (const std::string& entry : entries) {
        const std::string line = FormatPrintLine(entry, passing);
        // A change in the first 16 characters of the printed line marks the next student.
        const std::string student = line.substr(0, 16);
        if (first || student != lastStudent) {
            // One blank line between students, none before the first.
            if (!first && !PrintAtLeftMargin(printer, " "))
                return;
            lastStudent = student;
            first = false;
        }
        if (!PrintAtLeftMargin(printer, line))
            return;
        // Tested after the line is out, so the line that reaches the bottom still belongs to this
        // page. The headings are repeated because PrintPageHeader prints just the title and page
        // number.
        if (printer.currentY >= printState().gPrintBottom &&
            (!PrintPageHeader(printer) || !printHeadingBlock(printer, subject)))
            return;
    }
    if (!PrinterOp(printer, [&] { return printer.endDoc(); }))
        return;
    // The document has already ended here, so the result is not looked at and a failure does not
    // count against the report.
    printer.setOrientation(kPortrait);
}
}  // namespace

void PrintStudentRecords(int studentNumber)
{
    const RosterNames names = ReadRosterNames();
    // A number the roster does not know gives an empty subject; the report is still printed if
    // records are found.
    const std::string subject = studentNumber == -1 ? std::string("All Students") : names.GetStudentName(studentNumber);
    std::vector<std::string> entries;
    if (ReadDisplayEntries(studentNumber, names, entries))
        printEntries(std::move(entries), subject);
}

ListedAction PrintListedStudentRecords(const ListedStudent& who)
{
    std::vector<std::string> entries;
    const ListedAction read = ReadListedStudentEntries(who, entries, QStringLiteral("nothing was printed"));
    // With no entries the shown name merely fills the place, since printEntries stops at "No
    // records found." The name is copied out before the entries are moved away.
    if (read == ListedAction::Done) {
        // Named as the roster names them, as every entry is.
        const std::string subject = entries.empty() ? who.shownName : entries.front().substr(0, kNameWidth);
        printEntries(std::move(entries), subject);
    }
    // Tells how the reading went, not the printing: Done is returned even when the user cancelled
    // at the printer.
    return read;
}

}  // namespace corvanta
