#pragma once
#include <array>
#include <functional>
#include <string_view>

// The progress grid of the signed-in student: one mark per unit and lesson
// entry, column 0 holding the unit's own mark.
namespace corvanta {

enum class ProgressMark : char { None = 0, Worked = 'W', Passed = 'C', Taken = 'T' };

class ProgressGrid {
public:
    static constexpr int kUnits = 20;
    static constexpr int kEntries = 20;

    static bool inGrid(int unit, int entry) { return unit >= 1 && unit <= kUnits && entry >= 0 && entry <= kEntries; }
    ProgressMark mark(int unit, int entry) const;
    void setMark(int unit, int entry, ProgressMark m);
    void clear() { cells_.fill(ProgressMark::None); }
    // Empties units 1-20, entries 1-20; the unit marks are left to summarize().
    void clearLessons();

    // A practice marks an empty cell "W"; a test replaces any mark.
    void notePractice(int unit, int entry);
    void noteTest(int unit, int entry, bool passed);

    // Column 0 of every unit from its entries 1 to entryCount(unit): empty
    // when none is marked, "C" when all are passed (the unit test too), else "W".
    void summarize(const std::function<int(int unit)>& entryCount);

private:
    std::array<ProgressMark, kUnits*(kEntries + 1)> cells_{};
};

struct ProgressLoadResult {
    int taken = 0;    // records of the student that set a mark
    int skipped = 0;  // records of the student too damaged to place
};

// Adds the mark of one 25-character activity record when it is the
// student's: in single-user mode every record of the student number counts;
// in network mode only this course's records of the class.
void AddRecordToGrid(ProgressGrid& grid, std::string_view record, int classNum, int studentNum, bool network,
                     int passingPercent, ProgressLoadResult& result);
// The same for every record of `contents` (RECORDS.DAT bytes) in file order.
ProgressLoadResult AddRecordsToGrid(ProgressGrid& grid, std::string_view contents, int classNum, int studentNum,
                                    bool network, int passingPercent);

}  // namespace corvanta
