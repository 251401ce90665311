#include "records/erase_records.h"

#include "lesson_window/engine_state.h"
#include "records/activity_record.h"
#include "records/progress_marks.h"
#include "records/records_io.h"

namespace corvanta {

bool EraseRecordsFile(const std::string& folder, int studentNum, int mode, recfile::FileError& err)
{
    if (mode == 2)
        return recfile::rewriteFile(folder, kRecordsFileName, {}, [](std::string& contents) {
            contents.clear();
            return true;
        }, err);
    if (mode != 1)
        return true;
    return recfile::rewriteFile(folder, kRecordsFileName, kRecordsWorkFileName, [&](std::string& contents) {
        std::string kept;
        const std::size_t count = recfile::recordCount(contents, kActivityRecordLength);
        kept.reserve(count * kActivityRecordLength);
        for (std::size_t n = 1; n <= count; ++n) {
            const auto r = recfile::recordAt(contents, kActivityRecordLength, n);
            if (recfile::fieldInt(r.substr(4, 2)) != studentNum)
                kept += r;
        }
        contents = std::move(kept);
        return true;
    }, err);
}

bool EraseStudentRecords(int studentNum, int mode)
{
    recfile::FileError err;
    const std::string folder = dataFolder();
    const bool ok =
        withRetry([&](recfile::FileError& e) { return EraseRecordsFile(folder, studentNum, mode, e); }, err);
    if (!ok)
        reportWriteFailure(QStringLiteral("RECORDS.DAT"), err);
    EngineState& e = engine();
    if (e.gRecordKeepingEnabled == 1)
        LoadLessonProgress(e.gClassNum, e.gStudentNum);
    SummarizeUnitProgress();
    notifyProgressChanged();
    return ok;
}

}  // namespace corvanta
