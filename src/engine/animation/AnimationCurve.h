#pragma once

#include "engine/animation/Ease.h"

#include <initializer_list>
#include <vector>

namespace Engine {

/// A point of a curve, with the slopes at which the curve arrives and leaves.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
};

/// A smooth function through keyframes: `AnimationCurve{{0, 0}, {0.7f, 1.1f}, {1, 1}}`.
/// It holds its first and last value outside them, and is 0 without any.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    /// These run from time 0 to time 1.
    static AnimationCurve Linear(float from = 0, float to = 1);
    static AnimationCurve Eased(Ease ease, float from = 0, float to = 1);
    static AnimationCurve Constant(float value) { return Linear(value, value); }

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

} // namespace Engine
