#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>

namespace Engine {

/// A small, repeatable generator. Not for secrets. Copy it to save its state.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The generator that the whole game shares, seeded by the Runtime.
    static Random& Shared();

    void InitState(std::uint64_t seed) { _state = seed; }
    std::uint64_t Next();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);
    /// In [0, 1].
    float Value();
    Vector2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

} // namespace Engine
