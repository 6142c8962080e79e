/*
 * Maps linear progress to eased progress. Each curve is written once as its In form, and Out and
 * InOut derive the others by mirroring it. EvaluateEase clamps the time, settles both ends itself
 * and picks the curve.
 */
#include "engine/animation/Ease.h"

#include "engine/math/Numbers.h"

#include <numbers>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Sine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

float Back(float t)
{
    constexpr float TenPercentOvershoot = 1.70158f;
    // Dips to about -0.1 near t = 0.42 before it rises to 1.
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

float Elastic(float t)
{
    constexpr float Period = 0.3f;
    constexpr float Damping = 10;
    return std::exp2(Damping * (t - 1)) * std::cos((1 - t) * 2 * Pi / Period);
}

/// Arcs under one gravity, each half as long as the one that follows it.
float Bounce(float t)
{
    constexpr float Span = 2.75f;
    const float fromEnd = (1 - t) * Span;
    float halfWidth = 1;
    float apex = 0;
    // Seen from the end, the arcs span 0 to 1, 1 to 2, 2 to 2.5 and 2.5 to 2.75. At t = 0.5,
    // fromEnd is 1.375, which falls in the arc around 1.5 and gives 0.25 - 0.015625, about 0.234.
    while (fromEnd > apex + halfWidth && apex + halfWidth < Span) {
        apex += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return Quad(halfWidth) - Quad(fromEnd - apex);
}

float Out(float (*easeIn)(float), float t)
{
    return 1 - easeIn(1 - t);
}

float InOut(float (*easeIn)(float), float t)
{
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

} // namespace

float EvaluateEase(Ease ease, float time)
{
    const float t = Clamp01(time);
    // Elastic is about -0.0005 at 0, and Step is 0 throughout, so the exact ends have to come from
    // here.
    if (t == 0 || t == 1)
        return t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad:
    case Ease::InOutFlash: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::OutBounce: return Out(Bounce, t);
    case Ease::Step: return 0;
    }
    return t;
}

} // namespace Engine
