#include "lesson_flow/random_select.h"

#include "platform/fatal.h"
#include "platform/random.h"

#include <cmath>

namespace corvanta {

void RandomSelect(int n, int k, std::vector<int>& result) { RandomSelect(Random::program(), n, k, result); }

void RandomSelect(Random& random, int n, int k, std::vector<int>& result)
{
    if (k > n)
        fatalEnd(QStringLiteral("RandomSelect was asked for %1 distinct numbers from 1 to %2").arg(k).arg(n));
    std::vector<int> pool;
    for (int i = 1; i <= n; ++i)
        pool.push_back(i);
    result.assign(static_cast<std::size_t>(k) + 1, 0);
    for (int b = 1; b <= k; ++b) {
        const float r = random.next();
        const int j = static_cast<int>(std::floor(static_cast<double>(r) * (n - b + 1))) + 1;
        result[static_cast<std::size_t>(b)] = pool[static_cast<std::size_t>(j - 1)];
        pool.erase(pool.begin() + (j - 1));
    }
}

}  // namespace corvanta
