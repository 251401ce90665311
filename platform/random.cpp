#include "platform/random.h"

#include <QRandomGenerator>

namespace corvanta {
namespace {
std::function<std::uint32_t()>& entropySource()
{
    static std::function<std::uint32_t()> source;
    return source;
}
}  // namespace

void Random::seed(std::uint32_t value)
{
    // Spread small seeds over the whole state so that neighbouring seeds do not
    // start with neighbouring first draws.
    std::uint32_t z = value + 0x9E3779B9u;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    state_ = z ^ (z >> 16);
}

void Random::seedFromClock()
{
    auto& source = entropySource();
    state_ = source ? source() : QRandomGenerator::system()->generate();
}

float Random::next()
{
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

Random& Random::program()
{
    static Random generator;
    return generator;
}

void Random::setEntropySource(std::function<std::uint32_t()> source)
{
    entropySource() = std::move(source);
}

}  // namespace corvanta
