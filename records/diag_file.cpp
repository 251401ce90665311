/*
 * Saves and erases diagnostic results, held as fixed-length records found by class and student
 * number. A save runs from SaveDiagnosticRecord, which builds the record, through
 * WriteDiagnosticRecord, which has the roster checked, to WriteDiagnosticFile, which replaces the
 * student's first matching record or appends one. The record's position is handed along by
 * reference and reaches the caller only after a successful write. Erasing filters the same file
 * through KeepOthersResults, for one student or for everyone.
 */
#include "records/diag_file.h"

#include "lesson_window/engine_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "records/activity_records.h"
#include "records/records_io.h"
#include "records/roster_check.h"
#include "records/settings.h"

#include <cstdio>

namespace corvanta {
namespace {
bool isOwnRecord(std::string_view r, int classNum, int studentNum)
{
    return r.substr(0, 2) == "K1" && recfile::fieldInt(r.substr(2, 2)) == classNum &&
           recfile::fieldInt(r.substr(4, 2)) == studentNum;
}
}  // namespace

std::optional<std::string> MakeDiagnosticRecord(int classNum, int studentNum, int month, int day, int year,
                                                std::string_view chosen, std::string_view correct)
{
    char head[32];
    const int n = std::snprintf(head, sizeof head, "K1%02d%02d%02d%02d%02d", classNum, studentNum, month, day,
                                ((year % 100) + 100) % 100);
    std::string record(head, static_cast<std::size_t>(std::max(n, 0)));
    record += chosen;
    record += correct;
    if (record.size() != kDiagRecordLength)
        return std::nullopt;
    return record;
}

bool WriteDiagnosticFile(const std::string& folder, std::string_view record, int& position, recfile::FileError& err,
                         const std::function<bool()>& mayWrite)
{
    const int classNum = recfile::fieldInt(record.substr(2, 2));
    const int studentNum = recfile::fieldInt(record.substr(4, 2));
    int written = -1;
    const bool ok = recfile::rewriteFile(folder, kDiagFileName, {}, [&](std::string& contents) {
        // Asked inside the rewrite, so the answer comes just before the contents are changed;
        // false abandons the write. An empty mayWrite sets no condition.
        if (mayWrite && !mayWrite())
            return false;
        const std::size_t count = recfile::recordCount(contents, kDiagRecordLength);
        // Must come before the append below: leftover bytes would push the new record off its
        // boundary.
        contents.resize(count * kDiagRecordLength);  // a trailing partial record is not kept
        for (std::size_t n = 1; n <= count; ++n)
            if (isOwnRecord(recfile::recordAt(contents, kDiagRecordLength, n), classNum, studentNum)) {
                // Positions count from 1, so record 3 starts two record lengths in. The new record
                // has to be exactly one record long, or those after it would shift.
                contents.replace((n - 1) * kDiagRecordLength, kDiagRecordLength, record);
                written = static_cast<int>(n);
                return true;
            }
        contents += record;
        written = static_cast<int>(count + 1);
        return true;
    }, err);
    // After a refusal or failure the caller's position keeps its old value.
    if (ok)
        position = written;
    return ok;
}

// A studentNum of -1 takes out everyone's results, and a negative classNum matches the student
// number in any class. Unlike isOwnRecord, the product code is not looked at. The count reaches
// erased only when the file was written.
bool KeepOthersResults(recfile::HeldFile& results, int studentNum, int classNum, recfile::FileError& err,
                       int* erased)
{
    int out = 0;
    const bool ok = results.keep(kDiagRecordLength, [&](std::string_view r) {
        const bool theirs = studentNum == -1 || (recfile::fieldInt(r.substr(4, 2)) == studentNum &&
                                                 (classNum < 0 || recfile::fieldInt(r.substr(2, 2)) == classNum));
        out += theirs;
        return !theirs;
    }, kDiagWorkFileName, err);
    if (ok && erased)
        *erased = out;
    return ok;
}

bool EraseDiagnosticFile(const std::string& folder, int studentNum, int classNum, recfile::FileError& err)
{
    return recfile::holdFile(folder, kDiagFileName, [&](recfile::HeldFile& results, recfile::FileError& e) {
        return KeepOthersResults(results, studentNum, classNum, e);
    }, err);
}

namespace {
// Set afresh by each SaveDiagnosticRecord: true when the save gate was open but no result was
// written, false when the gate was closed or the write succeeded.
bool keptOut = false;
}  // namespace

bool WriteDiagnosticRecord(const std::string& record, int& position)
{
    recfile::FileError err;
    const std::string folder = dataFolder();
    const std::string_view r(record);
    const RecordOwner owner{recfile::fieldInt(r.substr(2, 2)), recfile::fieldInt(r.substr(4, 2)),
                            engine().gStudentName};
    // A working copy that WriteDiagnosticFile may change; position takes it over only on the
    // Written outcome.
    int written = position;
    // A result has no kept list to wait on: while the roster leaves its
    // student in doubt, it is tried again until the save's wait ends.
    const double saveEnd = DataWaitEnd();
    for (;;) {
        switch (WriteForStudent(owner, [&](recfile::FileError& e, const std::function<bool()>& mayWrite) {
            return WriteDiagnosticFile(folder, record, written, e, mayWrite);
        }, err, {}, saveEnd)) {
        case CheckedWrite::Written: position = written; return true;
        case CheckedWrite::Failed: fatalEnd(saveFailedText(err));
        case CheckedWrite::KeptBack:
            // continue restarts the outer loop with the same saveEnd, so repeated tries share one
            // time limit instead of each starting a new wait.
            if (monotonicSeconds() < saveEnd)
                continue;
            // No later save takes it up: the student hears that it was lost, and why.
            Dialogs::instance().message(
                QStringLiteral("Your work was not saved: your diagnostic test result was not written to Diag.dat, "
                               "because the student list (STUDENTS.DAT) did not show your name at your number while "
                               "it was being saved."),
                MsgButtons::Ok, MsgIcon::Exclamation);
            // Leaves only the switch; the return false after it ends the loop.
            break;
        case CheckedWrite::KeptOut:
        case CheckedWrite::NotWanted: break;
        }
        return false;
    }
}

bool DiagnosticResultKeptOut() { return keptOut; }

void SaveDiagnosticRecord(int& position)
{
    EngineState& e = engine();
    std::string chosen, correct;
    // The record holds the thirty entries of column 3 first, then the thirty of column 4, not
    // pairs item by item.
    for (int item = 1; item <= 30; ++item) {
        chosen += e.gDiagnosticTable(item, 3);
        correct += e.gDiagnosticTable(item, 4);
    }
    const QDate d = RecordDate();
    // Built before the gate is asked, so a record of the wrong length ends the program even when
    // nothing would be saved.
    const auto record = MakeDiagnosticRecord(e.gClassNum, e.gStudentNum, d.month(), d.day(), d.year(), chosen, correct);
    if (!record)
        fatalEnd(QStringLiteral("Incorrect Record Length."));
    // A result is written only for a student who is still on the roster.
    keptOut = SaveGateOpen() && !WriteDiagnosticRecord(*record, position);
    // Cleared whether or not a result was written, so these counts do not run into the next
    // activity.
    e.gProblemsAttempted = 0;
    e.gProblemsCorrect = 0;
}

ListedAction EraseDiagnosticRecords(int studentNum, int classNum, std::string_view shownName)
{
    // Lets through -1 for everyone and numbers from 1 up; 0 or -2 ends the program.
    if (studentNum != -1 && studentNum < 1)
        fatalEnd(QStringLiteral("Student number not correct"));
    const QString fileShown = QStringLiteral("Diag.dat");
    // One student's erasure goes through the roster with the name that was shown; erasing
    // everyone's has no single name to check and takes the plain retry path below.
    if (studentNum >= 1)
        return ChangeForListedStudent(
            kDiagFileName, fileShown, {studentNum, classNum, std::string(shownName)},
            [&](recfile::HeldFile& results, recfile::FileError& err) {
                // With no results file there is nothing to erase, which counts as success.
                return !results.existed() || KeepOthersResults(results, studentNum, classNum, err);
            },
            nothingErased());
    recfile::FileError err;
    const std::string folder = dataFolder();
    if (withRetry([&](recfile::FileError& e) { return EraseDiagnosticFile(folder, studentNum, classNum, e); }, err))
        return ListedAction::Done;
    reportFailure(QStringLiteral("write"), fileShown, nothingErased(), err);
    return ListedAction::Failed;
}

}  // namespace corvanta
