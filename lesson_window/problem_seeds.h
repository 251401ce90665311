#pragma once

namespace corvanta {

// The seeds the lesson modes run their problems on. The Lesson Test tab of
// the lesson window makes the test's seeds itself, so they live here.

// Draws a new seed 0-32766 into gProblemSeed from a clock-seeded generator.
void NewProblemSeed();

// Restarts the program's generator so that what follows depends on the seed alone.
void UseProblemSeed(int seed);

// Fills gLessonTestSeeds 1-5 with five distinct seeds (the Lesson Test tab).
void MakeLessonTestSeeds();

}  // namespace corvanta
