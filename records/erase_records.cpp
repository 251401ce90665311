#include "records/erase_records.h"

#include "lesson_window/engine_state.h"
#include "records/activity_records.h"
#include "records/activity_record.h"
#include "records/progress_marks.h"
#include "records/records_io.h"

namespace corvanta {

bool EraseRecordsFile(const std::string& folder, int studentNum, int mode, recfile::FileError& err)
{
    if (mode == 2)
        return recfile::keepRecords(folder, kRecordsFileName, {}, kActivityRecordLength,
                                    [](std::string_view) { return false; }, err);
    if (mode != 1)
        return true;
    return recfile::keepRecords(folder, kRecordsFileName, kRecordsWorkFileName, kActivityRecordLength,
                                [&](std::string_view r) { return recfile::fieldInt(r.substr(4, 2)) != studentNum; },
                                err);
}

bool EraseStudentRecords(int studentNum, int mode)
{
    recfile::FileError err;
    const std::string folder = dataFolder();
    const bool ok =
        withRetry([&](recfile::FileError& e) { return EraseRecordsFile(folder, studentNum, mode, e); }, err);
    if (!ok)
        reportWriteFailure(QStringLiteral("RECORDS.DAT"), err);
    else
        ForgetPendingRecords(studentNum, mode);  // kept back by a failed save, they go with the rest
    EngineState& e = engine();
    if (e.gRecordKeepingEnabled == 1)
        LoadLessonProgress(e.gClassNum, e.gStudentNum);
    SummarizeUnitProgress();
    notifyProgressChanged();
    return ok;
}

}  // namespace corvanta
