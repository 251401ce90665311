#pragma once
#include "platform/random.h"

namespace corvanta {

// The draws a problem generator makes, each from the generator it is given:
// the lesson on screen passes Random::program(), a sweep or bench its own
// generator seeded with the seed it checks. The order of the calls is the
// order of the draws, so a seed rebuilds the same problem.

// One draw r, 0 <= r < 1.
double Draw(Random& rng);
// Int(n * r) from one draw: 0 to n - 1.
int DrawBelow(Random& rng, int n);
// A whole number from low to high, both included, in either order, from one
// draw. Bounds that are not whole numbers end the program.
double Rand(Random& rng, double low, double high);
// The same drawn from the program's generator.
double Rand(double low, double high);
// Rand as a whole number: low to high, both included.
int RandInt(Random& rng, int low, int high);
// One draw r as the single-precision value it is drawn as, for the problems
// whose arithmetic is single precision.
float DrawSingle(Random& rng);

}  // namespace corvanta
