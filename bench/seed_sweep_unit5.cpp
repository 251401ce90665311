// Prints the seconds that each unit 5 lesson takes to generate every seed on
// the question path (with the answer boxes' shuffle) and the explanation path.
// A lesson is added by one Report line.
#include "bench_support.h"
#include "lesson_flow/choice_generation.h"
#include "lessons/unit5/Federal_Income_Tax.h"
#include "lessons/unit5/Social_Security_Tax.h"
#include "lessons/unit5/State_Income_Tax.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <QApplication>
#include <cstdio>
#include <vector>

using namespace corvanta;
using namespace corvanta::unit5;

namespace {

long long sink = 0;

template <typename Generator>
double SweepSeconds(const Generator& generator)
{
    std::vector<double> runs;
    ChoiceOrder order;
    for (int run = 0; run < 3; ++run) {
        const double t0 = monotonicSeconds();
        for (int seed = 0; seed <= 32766; ++seed) {
            Random::program().seed(static_cast<std::uint32_t>(seed));
            const auto q = generator.generate();
            ShuffleAnswerOrder(q.choices.ChoiceKind, order);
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
    Report("Federal_Income_Tax", FederalGenerator{});
    Report("State_Income_Tax", StateGenerator{});
    Report("Social_Security_Tax", SocialSecurityGenerator{});
    return sink == 42 ? 1 : 0;
}
