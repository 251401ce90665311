#pragma once
// The timing of a unit's all-seeds sweeps: pure code, so that a unit's sweep
// program links its problem generators and no widget code.
#include "lesson_flow/choice_generation.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace corvanta::bench {

// Chooses the offscreen platform unless the caller chose one; gives back argc
// for the application's constructor.
inline int& OffscreenUnlessChosen(int& argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

// The application of a sweep program: no windows, but the fonts that the
// generators measure their texts with.
class SweepApplication {
public:
    SweepApplication(int& argc, char** argv) : app_(OffscreenUnlessChosen(argc), argv) {}

private:
    QGuiApplication app_;
};

// The median of a benchmark's runs.
inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// What the sweeps add up, so that their work cannot be optimised away.
inline long long sweepSink = 0;

// The seconds (median of three) that a lesson's generator takes over every
// seed on the question path, with the answer step's own shuffle, and on the
// explanation path.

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

}  // namespace corvanta::bench
