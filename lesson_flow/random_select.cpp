/*
 * Draws distinct random numbers by removing each pick from a pool of 1 to n. The vector forms size
 * the result and hand over to the pointer form, which does the drawing.
 */
#include "lesson_flow/random_select.h"

#include "platform/fatal.h"
#include "platform/random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace corvanta {

void RandomSelect(int n, int k, std::vector<int>& result) { RandomSelect(Random::program(), n, k, result); }

void RandomSelect(Random& random, int n, int k, std::vector<int>& result)
{
    result.assign(static_cast<std::size_t>(std::max(k, 0)) + 1, 0);
    RandomSelect(random, n, k, result.data());
}

void RandomSelect(Random& random, int n, int k, int* out)
{
    if (k > n)
        fatalEnd(QStringLiteral("RandomSelect was asked for %1 distinct numbers from 1 to %2").arg(k).arg(n));
    // A small pool stays on the stack.
    constexpr int kSmallPool = 16;
    std::array<int, kSmallPool> small{};
    std::vector<int> large;
    int* pool = small.data();
    if (n > kSmallPool) {
        large.resize(static_cast<std::size_t>(n));
        pool = large.data();
    }
    for (int i = 0; i < n; ++i)
        pool[i] = i + 1;
    // With n = 4, a draw of 0.5 gives j = 3, so 3 is taken and the pool closes up to 1, 2, 4;
    // another 0.5 gives floor(1.5) + 1 = 2.
    for (int b = 1; b <= k; ++b) {
        const float r = random.next();
        const int j = static_cast<int>(std::floor(static_cast<double>(r) * (n - b + 1))) + 1;
        out[b] = pool[j - 1];
        std::copy(pool + j, pool + (n - b + 1), pool + (j - 1));
    }
}

}  // namespace corvanta
