#pragma once
// What the benchmark programs share: their application, the median of their
// runs (seed_sweep.h), the process's CPU time and a RECORDS.DAT of synthetic
// records.
#include "records/activity_record.h"
#include "seed_sweep.h"

#include <QApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace corvanta::bench {

// The application the program's code needs, on the offscreen platform unless
// the caller chose one.
class HeadlessApplication {
public:
    HeadlessApplication(int& argc, char** argv) : app_(OffscreenUnlessChosen(argc), argv) {}

private:
    QApplication app_;
};

// The CPU seconds the process has used so far.
inline double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// `count` records of 30 students in class 99, every kind of activity: record
// i belongs to student 1 + (i x studentStride) mod 30.
inline std::string syntheticRecords(int count, int studentStride)
{
    std::string file;
    file.reserve(static_cast<std::size_t>(count) * kActivityRecordLength);
    for (int i = 0; i < count; ++i) {
        ActivityFields f;
        f.classNum = 99;
        f.studentNum = 1 + (i * studentStride) % 30;
        f.month = 1 + i % 12;
        f.day = 1 + i % 28;
        f.year = 2005 + i % 10;
        f.unit = 1 + i % 8 + (i % 11 == 0 ? 50 : 0);
        f.lesson = 1 + i % 5 + (i % 7 == 0 ? 50 : 0);
        f.attempted = 5 + i % 20;
        f.correct = i % 5;
        f.minutes = 1 + i % 40;
        file += *FormatActivityRecord(f);
    }
    return file;
}

}  // namespace corvanta::bench
