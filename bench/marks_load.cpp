// Prints the time to build the progress marks from a RECORDS.DAT of 100,000
// records (all kinds, several students), the median of several runs.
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
    std::string file;
    file.reserve(100000 * kActivityRecordLength);
    for (int i = 0; i < 100000; ++i) {
        ActivityFields f;
        f.classNum = 99;
        f.studentNum = 1 + i % 30;
        f.unit = 1 + i % 8 + (i % 11 == 0 ? 50 : 0);
        f.lesson = 1 + i % 5 + (i % 7 == 0 ? 50 : 0);
        f.attempted = 5 + i % 20;
        f.correct = i % 5;
        f.minutes = 1 + i % 40;
        file += *FormatActivityRecord(f);
    }
    std::ofstream(dir.path().toStdString() + "/RECORDS.DAT", std::ios::binary) << file;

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
    std::sort(ms.begin(), ms.end());
    std::printf("marks_load_100k_ms: %.3f ms\n", ms[ms.size() / 2]);
    return 0;
}
