/*
 * Turns one 64-bit state into repeatable numbers: every other method draws from Next, so the same
 * seed and the same order of calls give the same results.
 */
#include "engine/math/Random.h"

#include "engine/runtime/Runtime.h"

#include <random>

namespace Engine {
namespace {

struct SharedRandom {
    Random Generator{Runtime::Current().Options().RandomSeed.value_or(std::random_device()())};
};

} // namespace

Random& Random::Shared()
{
    return Global<SharedRandom>().Generator;
}

std::uint64_t Random::Next()
{
    // SplitMix64: the standard distributions may differ between libraries, and layouts must repeat exactly.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // The span is taken in 64 bits because it can exceed an int: from -2147483648 to 2147483647 it
    // is 4294967295.
    const auto count = static_cast<std::uint64_t>(std::int64_t(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float Random::Value()
{
    // The top 24 bits, at most 0xFFFFFF, fit a float exactly, so both 0 and 1 can come out.
    return static_cast<float>(Next() >> 40) / 0xFFFFFF;
}

Vector2 Random::InsideUnitCircle()
{
    // Without the square root the points would crowd around the centre.
    const float radius = std::sqrt(Value());
    const float angle = Range(0.0f, glm::two_pi<float>());
    return Vector2(std::cos(angle), std::sin(angle)) * radius;
}

} // namespace Engine
