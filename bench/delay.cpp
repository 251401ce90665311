// Prints the CPU share of a 2-second Delay and the mean length of Delay(0.002).
#include "bench_support.h"
#include "lesson_window/helpers.h"
#include "platform/clock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace corvanta;

int main(int argc, char** argv)
{
    bench::HeadlessApplication app(argc, argv);

    std::vector<double> cpu;
    for (int run = 0; run < 3; ++run) {
        const double c0 = bench::processCpuSeconds(), t0 = monotonicSeconds();
        Delay(2.0);
        // Divides by the measured wall time, not the nominal 2 seconds, so a delay that overruns
        // does not distort the share: 0.01 CPU seconds over 2.0 gives 0.5.
        cpu.push_back(100.0 * (bench::processCpuSeconds() - c0) / (monotonicSeconds() - t0));
    }
    std::vector<double> mean;
    for (int run = 0; run < 5; ++run) {
        const double t0 = monotonicSeconds();
        for (int i = 0; i < 200; ++i)
            Delay(0.002);
        // Timing 200 calls together keeps the clock's own cost out of the mean: 0.44 s in all
        // gives 2.2 ms.
        mean.push_back((monotonicSeconds() - t0) / 200 * 1000);
    }
    std::printf("delay_cpu_percent: %.3f %%\n", bench::median(cpu));
    std::printf("delay_2ms_mean_ms: %.3f ms\n", bench::median(mean));
    return 0;
}
