/*
 * Turns the generator's fractions into numbers of the type or range asked for, one draw a call.
 */
#include "platform/draws.h"

#include "platform/fatal.h"

#include <cmath>
#include <utility>

namespace corvanta {

double Draw(Random& rng) { return static_cast<double>(rng.next()); }

int DrawBelow(Random& rng, int n) { return static_cast<int>(std::floor(Draw(rng) * n)); }

double Rand(Random& rng, double low, double high)
{
    if (std::floor(low) != low || std::floor(high) != high)
        fatalEnd(QStringLiteral("Parameters for Rand() are not integers"));
    long long a = static_cast<long long>(low), b = static_cast<long long>(high);
    if (b < a)
        std::swap(a, b);
    const float r = rng.next();
    // 3 to 7 has 5 values, so r = 0.99 gives 4 + 3 = 7. The product is double because in float an
    // r just under 1 could round up to 5 and give 8.
    return std::floor(static_cast<double>(r) * static_cast<double>(b - a + 1)) + static_cast<double>(a);
}

double Rand(double low, double high) { return Rand(Random::program(), low, high); }

int RandInt(Random& rng, int low, int high) { return static_cast<int>(Rand(rng, low, high)); }

float DrawSingle(Random& rng) { return static_cast<float>(Draw(rng)); }

}  // namespace corvanta
