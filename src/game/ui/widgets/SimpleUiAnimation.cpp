/*
 * Turns the base's normalized time into a pose of one rectangle and its fade. The base calls
 * OnInitAnimate once, OnStartAnimate when a delay is over, and OnAnimate with a time from 0 to 1
 * for each pose; the flags in support pick the channels that take part. The driven values are
 * computed from the stored start values and not from the previous pose, so times can be set in any
 * order.
 */
#include "game/ui/widgets/SimpleUiAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

using Support = SimpleUiAnimation::Support;

constexpr unsigned AnyPosition = Support::Position | Support::PositionX | Support::PositionY;
constexpr unsigned AnyScale = Support::Scale | Support::ScaleX | Support::ScaleY;

} // namespace

// Start values are read once, before the first pose overwrites them. An absolute channel keeps its
// authored start, or counts from 0 for rotation and alpha.
void SimpleUiAnimation::OnInitAnimate()
{
    if (Supports(AnyPosition) && !distanceAbsolute)
        startPosition = Target().AnchoredPosition();
    if (Supports(Support::RotationZ) && !rotationAbsolute)
        _startRotation = EulerAngles(Target().Object().Rotation()).z;
    if (Supports(AnyScale) && !scaleAbsolute)
        startScale = Target().Object().LocalScale();
    if (Supports(Support::Alpha) && !alphaAbsolute && HasAlphaTarget())
        _startAlpha = canvasGroup ? canvasGroup->Alpha() : image->Alpha();
}

void SimpleUiAnimation::OnStartAnimate()
{
    // An animation that serves as another's backwardsAnimation is itself played forwards, so its
    // effects do start.
    if (Backwards())
        return;
    if (Supports(Support::Audio) && audioSource)
        audioSource->Play();
    if (Supports(Support::Animator) && animator && !trigger.empty())
        animator->SetTrigger(AnimatorId(trigger));
    if (Supports(Support::Particles) && particleSystem)
        particleSystem->Play();
}

void SimpleUiAnimation::OnAnimate(float normalizedTime)
{
    if (Supports(AnyPosition))
        AnimatePosition(normalizedTime);
    if (Supports(Support::RotationZ))
        AnimateRotation(normalizedTime);
    if (Supports(AnyScale))
        AnimateScale(normalizedTime);
    if (Supports(Support::Alpha) && HasAlphaTarget())
        AnimateAlpha(normalizedTime);
}

bool SimpleUiAnimation::HasAlphaTarget() const
{
    if (canvasGroup || image)
        return true;
    Log::Error("Alpha animation either needs an image or CanvasGroup assigned");
    return false;
}

void SimpleUiAnimation::AnimatePosition(float time)
{
    const Vector2 progress{normalizedDistanceCurveX.Evaluate(time), normalizedDistanceCurveY.Evaluate(time)};
    Vector2 moved = startPosition + progress * distance;
    // The factor applies to the start as well: on a canvas twice the reference width, start 10 and
    // distance 100 end at 220 for a curve value of 1.
    if (scaleDistanceByCanvasScaler)
        moved *= canvasRectTransform->Size() / canvasScaler->Settings().ReferenceResolution;

    Vector2 position = Target().AnchoredPosition();
    if (Supports(Support::Position | Support::PositionX))
        position.x = moved.x;
    if (Supports(Support::Position | Support::PositionY))
        position.y = moved.y;
    Target().SetAnchoredPosition(position);
}

void SimpleUiAnimation::AnimateRotation(float time)
{
    SceneObject& object = Target().Object();
    Vector3 angles = EulerAngles(object.Rotation());
    angles.z = normalizedRotationCurveZ.Evaluate(time) * rotationZ + (rotationAbsolute ? 0 : _startRotation);
    object.SetRotation(Euler(angles));
}

void SimpleUiAnimation::AnimateScale(float time)
{
    const Vector2 progress{normalizedScaleCurveX.Evaluate(time), normalizedScaleCurveY.Evaluate(time)};
    // An absolute scale is the value at curve 1, a relative one is added to the start: from 1 with
    // scale 1.5, they end at 1.5 and 2.5.
    const Vector2 scaled = startScale + (scaleAbsolute ? scale - startScale : scale) * progress;

    Vector3 local = Target().Object().LocalScale();
    // A locked scale takes both axes from the x curve, even when ScaleY is the only flag.
    if (scaleLocked || Supports(Support::Scale | Support::ScaleX))
        local.x = scaled.x;
    if (scaleLocked)
        local.y = scaled.x;
    else if (Supports(Support::Scale | Support::ScaleY))
        local.y = scaled.y;
    Target().Object().SetLocalScale(local);
}

void SimpleUiAnimation::AnimateAlpha(float time)
{
    const float alpha = relAlphaCurve.Evaluate(time) * alphaMultiplier + (alphaAbsolute ? 0 : _startAlpha);
    if (canvasGroup)
        canvasGroup->SetAlpha(alpha);
    else
        image->SetAlpha(alpha);
}

} // namespace Zavrinto::Game
