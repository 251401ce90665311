#include "records/erase_records.h"

#include "lesson_window/engine_state.h"
#include "records/activity_records.h"
#include "records/activity_record.h"
#include "records/progress_marks.h"
#include "records/records_io.h"
#include "records/roster_file.h"

namespace corvanta {

bool EraseRecordsFile(const std::string& folder, int studentNum, int mode, recfile::FileError& err,
                      const std::function<bool(recfile::FileError&)>& whileHeld)
{
    if (mode == 2)
        return recfile::keepRecords(folder, kRecordsFileName, {}, kActivityRecordLength,
                                    [](std::string_view) { return false; }, err, whileHeld);
    if (mode != 1)
        return true;
    return recfile::keepRecords(folder, kRecordsFileName, kRecordsWorkFileName, kActivityRecordLength,
                                [&](std::string_view r) { return recfile::fieldInt(r.substr(4, 2)) != studentNum; },
                                err, whileHeld);
}

namespace {
// Erases with the retry; a failure is reported. The records kept back by a
// failed save go with the rest, and the progress marks follow.
bool eraseAndReport(int studentNum, int mode, const std::function<bool(recfile::FileError&)>& whileHeld)
{
    recfile::FileError err;
    const std::string folder = dataFolder();
    const bool ok = withRetry(
        [&](recfile::FileError& e) { return EraseRecordsFile(folder, studentNum, mode, e, whileHeld); }, err);
    if (!ok)
        reportWriteFailure(QStringLiteral("RECORDS.DAT"), err);
    else
        ForgetPendingRecords(studentNum, mode);
    EngineState& e = engine();
    if (e.gRecordKeepingEnabled == 1)
        LoadLessonProgress(e.gClassNum, e.gStudentNum);
    SummarizeUnitProgress();
    notifyProgressChanged();
    return ok;
}
}  // namespace

bool EraseStudentRecords(int studentNum, int mode) { return eraseAndReport(studentNum, mode, {}); }

bool DeleteStudentAndRecords(int studentNum, int mode)
{
    // The roster line goes while the new RECORDS.DAT is still locked: no save
    // of another copy lands between the erase and the roster's change, and it
    // finds the student gone once it gets the file. A crash leaves the
    // student on the roster or nothing behind.
    recfile::FileError rosterErr;
    bool rosterChanged = false;
    const bool erased = eraseAndReport(studentNum, mode, [&](recfile::FileError&) {
        const std::string folder = dataFolder();
        rosterChanged = withRetry(
            [&](recfile::FileError& e) { return FileDeleteStudent(folder, studentNum, mode, e); }, rosterErr);
        return true;  // the records are erased whatever the roster did
    });
    if (erased && !rosterChanged)
        reportWriteFailure(QString::fromLatin1(kRosterFileName), rosterErr);
    return erased && rosterChanged;
}

}  // namespace corvanta
