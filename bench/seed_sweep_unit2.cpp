// Prints the seconds that each unit 2 lesson takes to generate every seed on
// the question path (with the answer boxes' shuffle) and the explanation path.
#include "bench_support.h"
#include "lesson_flow/random_select.h"
#include "lessons/unit2/Percent_Problems_Using_Proportions.h"
#include "lessons/unit2/Percents_and_Decimal_Numbers.h"
#include "lessons/unit2/Using_the_Percent_Equation.h"
#include "lessons/unit2/Word_Problems_Involving_Percent.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <QApplication>
#include <cstdio>
#include <vector>

using namespace corvanta;
using namespace corvanta::unit2;

namespace {

long long sink = 0;

template <typename Generator>
double SweepSeconds(const Generator& generator)
{
    std::vector<double> runs;
    std::vector<int> order;
    for (int run = 0; run < 3; ++run) {
        const double t0 = monotonicSeconds();
        for (int seed = 0; seed <= 32766; ++seed) {
            Random::program().seed(static_cast<std::uint32_t>(seed));
            const auto q = generator.generate();
            const int n = q.choices.ChoiceKind == 3 ? 5 : 4;
            RandomSelect(n, n, order);
            Random::program().seed(static_cast<std::uint32_t>(seed));
            const auto p = generator.generateProblem();
            sink += static_cast<long long>(q.choices.ChoiceText[1].size()) + order[1] + (p == q.problem);
        }
        runs.push_back(monotonicSeconds() - t0);
    }
    return bench::median(runs);
}

template <typename Generator>
void Report(const char* module, const Generator& generator)
{
    std::printf("seed_sweep_s.%s: %.3f s\n", module, SweepSeconds(generator));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Report("Percents_and_Decimal_Numbers", PercentsDecimalsGenerator{});
    Report("Using_the_Percent_Equation", PercentEquationGenerator{});
    Report("Percent_Problems_Using_Proportions", PercentProportionsGenerator{});
    Report("Word_Problems_Involving_Percent", WordProblemGenerator{});
    return sink == 42 ? 1 : 0;
}
