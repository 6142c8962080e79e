#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Geometry.h"
#include "game/ui/widgets/SimpleUiAnimationBase.h"

namespace Engine {
class Animator;
class AudioSource;
class CanvasGroup;
class CanvasScaler;
class Image;
class ParticleSystem;
} // namespace Engine

namespace Zavrinto::Game {

/// Moves, turns, scales and fades one rectangle along curves. A value that is not absolute counts from what the
/// target had when the animation was first used.
class SimpleUiAnimation final : public SimpleUiAnimationBase {
public:
    /// Flags for what it drives. The last three start when it does, and only forwards.
    struct Support {
        enum : unsigned {
            None = 0,
            Position = 1,
            RotationZ = 2,
            Scale = 4,
            Alpha = 8,
            PositionX = 16,
            PositionY = 32,
            ScaleX = 64,
            ScaleY = 128,
            Audio = 256,
            Animator = 512,
            Particles = 1024
        };
    };

    unsigned support = Support::None;

    bool distanceAbsolute = true;
    Engine::Vector2 startPosition{0, 0};
    Engine::Vector2 distance{0, 0};
    Engine::AnimationCurve normalizedDistanceCurveX;
    Engine::AnimationCurve normalizedDistanceCurveY;
    /// Stretches positions by the canvas's size over the scaler's reference resolution.
    bool scaleDistanceByCanvasScaler = false;
    Engine::Handle<Engine::CanvasScaler> canvasScaler;
    Engine::Handle<Engine::RectTransform> canvasRectTransform;

    bool rotationAbsolute = true;
    float rotationZ = 0;
    Engine::AnimationCurve normalizedRotationCurveZ;

    bool scaleAbsolute = true;
    /// The height follows the width.
    bool scaleLocked = false;
    Engine::Vector2 startScale{0, 0};
    Engine::Vector2 scale{0, 0};
    Engine::AnimationCurve normalizedScaleCurveX;
    Engine::AnimationCurve normalizedScaleCurveY;

    bool alphaAbsolute = true;
    /// The image is faded only without a group.
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Image> image;
    Engine::AnimationCurve relAlphaCurve;
    float alphaMultiplier = 1;

    Engine::Handle<Engine::AudioSource> audioSource;
    Engine::Handle<Engine::Animator> animator;
    std::string trigger;
    Engine::Handle<Engine::ParticleSystem> particleSystem;

private:
    void OnInitAnimate() override;
    void OnStartAnimate() override;
    void OnAnimate(float normalizedTime) override;
    bool AnimationValid() const override { return support != Support::None; }

    bool Supports(unsigned flags) const { return (support & flags) != 0; }
    bool HasAlphaTarget() const;
    void AnimatePosition(float time);
    void AnimateRotation(float time);
    void AnimateScale(float time);
    void AnimateAlpha(float time);

    float _startRotation = 0;
    float _startAlpha = 0;
};

} // namespace Zavrinto::Game
