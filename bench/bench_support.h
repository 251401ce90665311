#pragma once
// What the benchmark programs share: the median of their runs and a
// RECORDS.DAT of synthetic activity records.
#include "records/activity_record.h"

#include <algorithm>
#include <string>
#include <vector>

namespace corvanta::bench {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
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
