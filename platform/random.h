#pragma once
#include <cstdint>
#include <functional>

namespace corvanta {

// The program's one random generator. Every problem is rebuilt from a 15-bit
// seed, so the sequence after seed() depends on the seed alone, on every build
// and machine: a 32-bit linear congruential generator of our own whose top
// 24 bits give single-precision fractions k / 2^24 in [0, 1).
class Random {
public:
    void seed(std::uint32_t value);
    // Fresh, unpredictable state (two calls in quick succession differ).
    void seedFromClock();
    float next();

    std::uint32_t state() const { return state_; }

    // The generator every lesson, seed routine and Rand draws from.
    static Random& program();
    // Entropy for seedFromClock(); tests install a scripted source.
    static void setEntropySource(std::function<std::uint32_t()> source);

private:
    std::uint32_t state_ = 0x50000u;
};

}  // namespace corvanta
