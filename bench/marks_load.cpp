// Prints the time to build the progress marks from a RECORDS.DAT of 100,000
// records (all kinds, several students), the median of several runs.
#include "bench_support.h"
#include "lesson_window/engine_state.h"
#include "platform/clock.h"
#include "records/activity_record.h"
#include "records/progress_marks.h"
#include "shell/shell_settings.h"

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
    std::ofstream(dir.path().toStdString() + "/RECORDS.DAT", std::ios::binary) << bench::syntheticRecords(100000, 1);

    auto& e = engine();
    e.applyStartupDefaults(dir.path().toStdString() + "/");
    for (int u = 1; u <= 8; ++u)
        e.gEntryCount[u] = 6;
    setRecordKeepingMode(RecordKeepingMode::SingleUser);

    std::vector<double> ms;
    for (int run = 0; run < 9; ++run) {
        const double t0 = monotonicSeconds();
        LoadLessonProgress(99, 7);
        ms.push_back((monotonicSeconds() - t0) * 1000);
    }
    std::printf("marks_load_100k_ms: %.3f ms\n", bench::median(ms));
    return 0;
}
