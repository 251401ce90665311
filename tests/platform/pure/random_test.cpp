/*
 * Checks the seeded generator by replaying it: two Random objects given the same seed must stay in
 * step, draw for draw. The tests look at the values themselves, at their spread over nearby seeds,
 * and at the integer and float helpers built on top. The entropy source is static and so shared by
 * all generators, which is why the test that replaces it also puts it back.
 */
#include "platform/draws.h"
#include "platform/random.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <vector>

using namespace corvanta;

TEST(Random, SameSeedGivesTheSameSequence)
{
    for (std::uint32_t seed : {0u, 1u, 2u, 12345u, 32766u}) {
        Random a, b;
        a.seed(seed);
        for (int i = 0; i < 7; ++i)
            a.next();  // draws in between do not matter after a reseed
        a.seed(seed);
        b.seed(seed);
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(a.next(), b.next()) << "seed " << seed;
    }
}

TEST(Random, ValuesAreFractionsOfTwoToThe24InTheUnitInterval)
{
    Random r;
    r.seed(99);
    for (int i = 0; i < 100000; ++i) {
        const float v = r.next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        // Scaling by 2^24 is exact in a float, so a value survives the trip through int only if it
        // was a whole multiple of 2^-24.
        ASSERT_EQ(v * 16777216.0f, static_cast<float>(static_cast<int>(v * 16777216.0f)));
    }
}

TEST(Random, NeighbouringSeedsStartDifferently)
{
    std::set<float> firsts;
    Random r;
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
        r.seed(seed);
        firsts.insert(r.next());
    }
    // A few seeds may share a first value, but at least 991 of the 1000 must differ.
    EXPECT_GT(firsts.size(), 990u);
}

TEST(Random, ClockSeedsTakeEntropy)
{
    Random a, b;
    a.seedFromClock();
    b.seedFromClock();
    EXPECT_NE(a.state(), b.state());
    Random::setEntropySource([] { return 42u; });
    a.seedFromClock();
    EXPECT_EQ(a.state(), 42u);
    Random::setEntropySource({});
}

// The whole-number and single-precision draws are Rand and Draw as the
// generators wrote them inline: one draw each, the same value, so a seed
// keeps its problem.
TEST(Random, WholeAndSinglePrecisionDrawsAreRandAndDrawOfOneDraw)
{
    struct Bounds {
        int low, high;
    };
    // The last range is reversed, hence the min and max below.
    for (const Bounds b : {Bounds{1, 4}, Bounds{425, 800}, Bounds{0, 59}, Bounds{6, 1}}) {
        Random a, ref;
        a.seed(7);
        ref.seed(7);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int whole = RandInt(a, b.low, b.high);
            ASSERT_EQ(whole, static_cast<int>(Rand(ref, b.low, b.high)));
            seen.insert(whole);
            ASSERT_EQ(DrawSingle(a), static_cast<float>(Draw(ref)));
        }
        EXPECT_EQ(*seen.begin(), std::min(b.low, b.high));
        EXPECT_EQ(*seen.rbegin(), std::max(b.low, b.high));
        // Equal next values show that both generators used up the same number of draws.
        EXPECT_EQ(a.next(), ref.next());
    }
}
