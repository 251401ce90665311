/*
 * Owns the single progress grid that the rest of the program shares, and the one callback for
 * changes to it. Loading clears the lesson cells, adds the student's records one by one and then
 * derives the unit marks; lookups read the grid as it stands, without touching the file.
 */
#include "records/progress_marks.h"

#include "lesson_window/engine_state.h"
#include "platform/fatal.h"
#include "records/activity_record.h"
#include "records/records_io.h"
#include "records/settings.h"

#include <QtGlobal>

namespace corvanta {
namespace {
std::function<void()>& changedHandler()
{
    static std::function<void()> handler;
    return handler;
}
}  // namespace

ProgressGrid& progressGrid()
{
    static ProgressGrid grid;
    return grid;
}

void LoadLessonProgress(int classNum, int studentNum, const std::function<void()>& waiting)
{
    ProgressGrid& grid = progressGrid();
    ProgressLoadResult r;
    const bool network = networkMode();
    // Read once, so one passing limit judges the whole load.
    const int passing = engine().gTestPassingPercent;
    recfile::FileError err;
    // Record by record: the file may be far larger than what is kept of it.
    if (!visitDataRecords(
            kRecordsFileName, kActivityRecordLength,
            [&] {
                // Grid and tally are reset together, so `r` describes just the records added
                // since.
                grid.clearLessons();
                r = {};
            },
            [&](std::string_view record) {
                AddRecordToGrid(grid, record, classNum, studentNum, network, passing, r);
            },
            err, waiting))
        fatalEnd(QStringLiteral("Failed in attempt to read file RECORDS.DAT"));
    if (r.skipped > 0)
        qWarning("RECORDS.DAT: %d damaged record(s) of student %d skipped", r.skipped, studentNum);
    // Must follow the reading: clearLessons() leaves column 0 alone, so until here it holds the
    // earlier unit marks.
    SummarizeUnitProgress();
}

void SummarizeUnitProgress()
{
    const EngineState& e = engine();
    progressGrid().summarize([&e](int unit) { return e.gEntryCount[unit]; });
}

ProgressMark LessonProgressMark(int unit, int entry) { return progressGrid().mark(unit, entry); }

void setProgressChangedHandler(std::function<void()> handler) { changedHandler() = std::move(handler); }

void notifyProgressChanged()
{
    // Calling an empty std::function throws, so with no handler installed nothing happens.
    if (changedHandler())
        changedHandler()();
}

}  // namespace corvanta
