// Prints the time to build the progress marks from a RECORDS.DAT of
// 1,000,000 records (25 MB) and the process's peak memory (VmHWM) through
// making the file and loading it, with the part the loads added to the peak
// before them (the shared libraries alone hold most of the peak); the file
// is read record by record, so neither grows with it. Then the time for
// 100,000 records. Each time is the median of several runs.
#include "bench_support.h"
#include "lesson_window/engine_state.h"
#include "platform/clock.h"
#include "platform/shell_settings.h"
#include "records/activity_record.h"
#include "records/progress_marks.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

using namespace corvanta;

namespace {
// The most memory the process has held so far, in megabytes (VmHWM).
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Written a batch at a time, so that making the file does not raise the peak.
void writeRecords(const std::string& path, int count)
{
    constexpr int kBatch = 10000;
    const std::string batch = bench::syntheticRecords(kBatch, 1);
    std::ofstream out(path, std::ios::binary);
    for (int done = 0; done < count; done += kBatch)
        out.write(batch.data(), static_cast<std::streamsize>(std::min(kBatch, count - done)) *
                                    static_cast<std::streamsize>(kActivityRecordLength));
}

double medianLoadMs(int runs)
{
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        const double t0 = monotonicSeconds();
        LoadLessonProgress(99, 7);
        ms.push_back((monotonicSeconds() - t0) * 1000);
    }
    return bench::median(ms);
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    auto& e = engine();
    e.applyStartupDefaults(folder);
    for (int u = 1; u <= 8; ++u)
        e.gEntryCount[u] = 6;
    setRecordKeepingMode(RecordKeepingMode::SingleUser);

    writeRecords(folder + "RECORDS.DAT", 1000000);
    const double beforeLoads = peakMegabytes();
    std::printf("marks_load_1m_ms: %.1f ms\n", medianLoadMs(5));
    const double peak = peakMegabytes();
    std::printf("marks_load_1m_peak_mb: %.1f MB\n", peak);
    std::printf("marks_load_1m_added_mb: %.1f MB\n", peak - beforeLoads);

    std::ofstream(folder + "RECORDS.DAT", std::ios::binary) << bench::syntheticRecords(100000, 1);
    std::printf("marks_load_100k_ms: %.3f ms\n", medianLoadMs(9));
    return 0;
}
