#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace Engine {

/// The one way from floating point to an integer: cuts towards zero, saturates, and makes NaN 0.
template <std::integral To>
constexpr To SaturatingCast(double value)
{
    if (value != value)
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<To>::max()))
        return std::numeric_limits<To>::max();
    if (value <= static_cast<double>(std::numeric_limits<To>::min()))
        return std::numeric_limits<To>::min();
    return static_cast<To>(value);
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value)
{
    return SaturatingCast<int>(std::nearbyint(value));
}

inline int FloorToInt(double value)
{
    return SaturatingCast<int>(std::floor(value));
}

inline int CeilToInt(double value)
{
    return SaturatingCast<int>(std::ceil(value));
}

/// Unlike std::clamp, defined when `low` is above `high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high)
{
    return value < low ? low : value > high ? high : value;
}

/// NaN becomes 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Wraps into [0, length).
inline float Repeat(float value, float length)
{
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

inline float MoveTowards(float current, float target, float maxDelta)
{
    return std::abs(target - current) <= maxDelta ? target : current + std::copysign(maxDelta, target - current);
}

inline bool Approximately(float a, float b)
{
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

} // namespace Engine
