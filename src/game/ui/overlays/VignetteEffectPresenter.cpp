/*
 * Fades in a dark image with a window around a target. The opening data chooses where the target's
 * rectangle comes from, ShowMask starts the animation at once or after a delay, and Update then
 * advances it and measures the target again, so the window follows. The current scale links the
 * two halves: UpdateScaleAndOpacity sets it and UpdateTargetBounds reads it, so they run in that
 * order.
 */
#include "game/ui/overlays/VignetteEffectPresenter.h"

#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

Rect GetScreenRect(const std::array<Vector3, 4>& corners)
{
    // Corners 0 and 2 must be opposite ones: (10, 20) and (110, 70) give a rectangle at (10, 20)
    // of size 100 by 50.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

} // namespace

void VignetteEffectPresenter::OnLoaded()
{
    // Cloned so that the bounds and mask written later do not change a material shared with other
    // images.
    _material = targetImage->GetMaterial()->Clone();
    targetImage->SetMaterial(_material);
    _maxOpacity = targetImage->Alpha();
}

void VignetteEffectPresenter::OnSetInitialData()
{
    const VignetteEffectUiData& data = UiData();
    const TexturePtr mask = data.MaskTexture ? data.MaskTexture : defaultMaskTexture;
    // A RectTransform wins over a corner supplier. Its handle is checked at each measurement, so a
    // target that has gone leaves an empty rectangle.
    if (const Handle<RectTransform> target = data.RectTransform)
        ShowMask([target] { return target ? target->ScreenRect() : Rect{}; }, mask, data.DelayBeforeShow);
    else if (const auto corners = data.ScreenCornersSupplier)
        ShowMask([corners] { return GetScreenRect(corners()); }, mask, data.DelayBeforeShow);
    else
        ShowMask(nullptr, defaultMaskTexture, 0);
}

void VignetteEffectPresenter::Update()
{
    if (_isAnimating) {
        const float time = static_cast<float>(Time::GameTime() - _animationStartTime) / animationDuration;
        _isAnimating = time < 1;
        // Clamped so that the curves end exactly at 1: with a duration of 0.5, a frame at 0.6
        // seconds gives 1.2.
        UpdateScaleAndOpacity(std::min(time, 1.0f));
    }
    if (HasUiData())
        UpdateTargetBounds();
}

void VignetteEffectPresenter::ShowMask(std::function<Rect()> screenRect, TexturePtr maskTexture, float delayBeforeShow)
{
    _screenRectSupplier = std::move(screenRect);
    // A delayed show still waiting would otherwise replace this mask later.
    _delayCoroutine.Stop();
    if (delayBeforeShow > 0)
        _delayCoroutine = StartCoroutine(ShowDelayed(delayBeforeShow, std::move(maskTexture)));
    else
        ShowInternal(std::move(maskTexture));
}

void VignetteEffectPresenter::HideMask()
{
    _isAnimating = false;
    _delayCoroutine.Stop();
    targetImage->SetAlpha(0);
}

Routine VignetteEffectPresenter::ShowDelayed(float delay, TexturePtr maskTexture)
{
    co_yield WaitForSeconds{delay};
    ShowInternal(maskTexture);
}

void VignetteEffectPresenter::ShowInternal(TexturePtr maskTexture)
{
    // Without a duration the end state is shown at once, and Update never divides by zero.
    _isAnimating = animationDuration > 0;
    UpdateScaleAndOpacity(_isAnimating ? 0 : 1);
    UpdateTargetBounds();
    _material->SetMainTexture(std::move(maskTexture));
    _animationStartTime = Time::GameTime();
}

void VignetteEffectPresenter::UpdateScaleAndOpacity(float normalizedTime)
{
    targetImage->SetAlpha(opacityAnimationCurve.Evaluate(normalizedTime) * _maxOpacity);
    _currentScale = scaleAnimationCurve.Evaluate(normalizedTime);
}

void VignetteEffectPresenter::UpdateTargetBounds()
{
    const Rect target = _screenRectSupplier ? _screenRectSupplier() : Rect{};
    // A 200 by 100 target at scale 1.5 and multiplier 2 gives half sizes of 300 and 150.
    const Vector2 half = target.Size() * (0.5f * _currentScale * UiData().MaskSizeMultiplier);
    _material->SetVector("_TargetBounds", Vector4(target.Center() - half, target.Center() + half));
}

} // namespace Zavrinto::Game
