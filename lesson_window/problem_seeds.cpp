/*
 * Seeds the program's random generator and keeps drawn seeds in the engine state, so that
 * reseeding with a kept number repeats the same draws.
 */
#include "lesson_window/problem_seeds.h"

#include "lesson_window/engine_state.h"
#include "platform/random.h"

namespace corvanta {
namespace {

int drawSeed() { return static_cast<int>(Random::program().next() * 32767.0f); }

}  // namespace

void NewProblemSeed()
{
    Random::program().seedFromClock();
    engine().gProblemSeed = drawSeed();
}

void UseProblemSeed(int seed) { Random::program().seed(static_cast<std::uint32_t>(seed)); }

void MakeLessonTestSeeds()
{
    auto& seeds = engine().gLessonTestSeeds;
    Random::program().seedFromClock();
    // One repeat discards all five; the generator runs on without reseeding, so the next round
    // draws different numbers.
    for (;;) {
        for (int i = 1; i <= 5; ++i)
            seeds[i] = drawSeed();
        bool distinct = true;
        for (int i = 1; i <= 5; ++i)
            for (int j = i + 1; j <= 5; ++j)
                distinct = distinct && seeds[i] != seeds[j];
        if (distinct)
            return;
    }
}

}  // namespace corvanta
