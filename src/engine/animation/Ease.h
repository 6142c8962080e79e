#pragma once

namespace Engine {

/// How a motion is paced. In starts slowly, Out ends slowly; Back and Elastic overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    /// One flash, which builds up and dies down.
    InOutFlash,
    /// Holds the start value, and jumps at the end.
    Step
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The progress at `time`, which is clamped to [0, 1]. Exactly 0 and 1 at the ends.
float EvaluateEase(Ease ease, float time);

} // namespace Engine
