// Prints the time to build and sort the records display of 100,000 records
// (all students, sorted by name, with their display lines), the median of
// several runs.
#include "bench_support.h"
#include "lesson_window/engine_state.h"
#include "platform/clock.h"
#include "records/activity_record.h"
#include "records/records_display.h"
#include "records/records_io.h"
#include "records/roster_file.h"
#include "shell/course_tables.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

using namespace corvanta;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The stride 7 shares no factor with 30, so successive records jump between students (1, 8,
    // 15, 22, 29, 6) and any 30 in a row cover them all.
    const std::string file = bench::syntheticRecords(100000, 7);
    std::string roster;
    for (int s = 1; s <= 30; ++s)
        roster += MakeStudentRecord("Student " + std::to_string(31 - s), s);
    const std::string folder = dir.path().toStdString() + "/";
    // Each temporary stream closes at the end of its statement, so both files are complete before
    // anything reads them.
    std::ofstream(folder + "RECORDS.DAT", std::ios::binary) << file;
    std::ofstream(folder + "STUDENTS.DAT", std::ios::binary) << roster;

    engine().applyStartupDefaults(folder);
    LoadPackageData();
    std::vector<double> ms;
    std::size_t lines = 0;
    for (int run = 0; run < 9; ++run) {
        // Cleared before the clock starts, so that the reset is not timed.
        resetRecordsDisplay();
        const double t0 = monotonicSeconds();
        std::string contents;
        recfile::FileError err;
        recfile::readFile(dataFolder(), kRecordsFileName, contents, err);
        BuildRecordsDisplay(contents, ReadRosterNames(), -1);
        for (const std::string& entry : recordsDisplay().entries)
            lines += FormatRecordLine(entry, 60).size() == 98 ? 1 : 0;
        ms.push_back((monotonicSeconds() - t0) * 1000);
    }
    // Nine runs of 100,000 lines must give 900,000 of 98 characters; otherwise no figure is
    // printed.
    if (lines != 9 * 100000u)
        return 1;
    std::printf("display_sort_100k_ms: %.3f ms\n", bench::median(ms));
    return 0;
}
