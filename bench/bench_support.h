#pragma once
// What the benchmark programs share: their application, the median of their
// runs, the timing of a lesson's all-seeds sweep and a RECORDS.DAT of
// synthetic records.
#include "lesson_flow/choice_generation.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "records/activity_record.h"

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
    static int& OffscreenUnlessChosen(int& argc)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    QApplication app_;
};

// The CPU seconds the process has used so far.
inline double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The seconds (median of three) that a lesson's generator takes over every
// seed on the question path, with the answer step's own shuffle, and on the
// explanation path.
// What the sweeps add up, so that their work cannot be optimised away.
inline long long sweepSink = 0;

template <typename Generator>
double SeedSweepSeconds(const Generator& generator)
{
    Random rng;  // the bench's own generator
    std::vector<double> runs;
    ChoiceOrder order;
    for (int run = 0; run < 3; ++run) {
        const double t0 = monotonicSeconds();
        for (int seed = 0; seed <= 32766; ++seed) {
            rng.seed(static_cast<std::uint32_t>(seed));
            const auto q = generator.generate(rng);
            ShuffleAnswerOrder(rng, q.choices.ChoiceKind, order);
            rng.seed(static_cast<std::uint32_t>(seed));
            const auto p = generator.generateProblem(rng);
            sweepSink += static_cast<long long>(q.choices.ChoiceText[1].size()) + order[1] + (p == q.problem);
        }
        runs.push_back(monotonicSeconds() - t0);
    }
    return median(runs);
}

// Prints the figure "seed_sweep_s.<Lesson_Module>: <seconds> s".
template <typename Generator>
void ReportSeedSweep(const char* module, const Generator& generator)
{
    std::printf("seed_sweep_s.%s: %.3f s\n", module, SeedSweepSeconds(generator));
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
