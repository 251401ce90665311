/*
 * Keeps the marks in one flat array and turns activity records into them. Each record is matched
 * to the student, checked for a valid place and then noted as a test or a practice; summarize()
 * afterwards derives column 0 from the lesson cells. Records must arrive in file order, because a
 * later test overrides an earlier one.
 */
#include "records/progress_grid.h"

#include "records/activity_record.h"
#include "records/record_file.h"

#include <algorithm>

namespace corvanta {
namespace {
std::size_t cellIndex(int unit, int entry)
{
    // Each unit takes 21 cells, column 0 first: unit 2, entry 3 is cell 24, and unit 20, entry 20
    // is cell 419, the last. Callers keep both numbers within the grid.
    return static_cast<std::size_t>((unit - 1) * (ProgressGrid::kEntries + 1) + entry);
}
}  // namespace

ProgressMark ProgressGrid::mark(int unit, int entry) const
{
    return inGrid(unit, entry) ? cells_[cellIndex(unit, entry)] : ProgressMark::None;
}

void ProgressGrid::setMark(int unit, int entry, ProgressMark m)
{
    if (inGrid(unit, entry))
        cells_[cellIndex(unit, entry)] = m;
}

void ProgressGrid::clearLessons()
{
    for (int u = 1; u <= kUnits; ++u)
        for (int e = 1; e <= kEntries; ++e)
            cells_[cellIndex(u, e)] = ProgressMark::None;
}

void ProgressGrid::notePractice(int unit, int entry)
{
    if (mark(unit, entry) == ProgressMark::None)
        setMark(unit, entry, ProgressMark::Worked);
}

void ProgressGrid::noteTest(int unit, int entry, bool passed)
{
    // The latest test decides, so a failed retake turns Passed back into Taken.
    setMark(unit, entry, passed ? ProgressMark::Passed : ProgressMark::Taken);
}

void ProgressGrid::summarize(const std::function<int(int unit)>& entryCount)
{
    for (int u = 1; u <= kUnits; ++u) {
        const int n = std::min(entryCount(u), kEntries);
        int marked = 0, passed = 0;
        for (int e = 1; e <= n; ++e) {
            const ProgressMark m = mark(u, e);
            marked += m != ProgressMark::None;
            passed += m == ProgressMark::Passed;
        }
        // The marked == 0 case must come first: with no entries, passed == n would hold as 0 == 0
        // and show a check. Three entries marked C, C and T give passed 2 of 3, hence Worked.
        setMark(u, 0, marked == 0 ? ProgressMark::None
                      : passed == n ? ProgressMark::Passed
                                    : ProgressMark::Worked);
    }
}

// `raw` needs at least 4 characters, or substr() throws. The student field is compared as a
// number, so " 7" and "07" both match student 7.
void AddRecordToGrid(ProgressGrid& grid, std::string_view raw, int classNum, int studentNum, bool network,
                     int passingPercent, ProgressLoadResult& result)
{
    // Cheap look at the student field first: most records belong to others.
    if (recfile::fieldInt(raw.substr(4, 2)) != studentNum)
        return;
    const ParsedRecord r = ParseActivityRecord(raw);
    if (network && (r.product != kProductCode || r.classNum != classNum))
        return;
    // A record that cannot be placed is skipped; loading goes on.
    if (r.unit < 1 || r.unit > ProgressGrid::kUnits || r.lesson < 1 || r.lesson > ProgressGrid::kEntries ||
        (r.isTest() && r.attempted <= 0)) {
        ++result.skipped;
        return;
    }
    // Counted even when notePractice() then leaves an existing mark alone.
    ++result.taken;
    if (r.isTest())
        grid.noteTest(r.unit, r.lesson, TestPasses(r.correct, r.attempted, passingPercent));
    else
        grid.notePractice(r.unit, r.lesson);
}

ProgressLoadResult AddRecordsToGrid(ProgressGrid& grid, std::string_view contents, int classNum, int studentNum,
                                    bool network, int passingPercent)
{
    // The grid is neither cleared before nor summarized after; both are left to the caller.
    ProgressLoadResult result;
    const std::size_t count = recfile::recordCount(contents, kActivityRecordLength);
    for (std::size_t n = 1; n <= count; ++n)
        AddRecordToGrid(grid, recfile::recordAt(contents, kActivityRecordLength, n), classNum, studentNum, network,
                        passingPercent, result);
    return result;
}

}  // namespace corvanta
