#pragma once

#include "engine/animation/AnimationCurve.h"
#include "game/ui/overlays/VignetteEffectUiData.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class Image;
class Material;
} // namespace Engine

namespace Zavrinto::Game {

/// Darkens the screen but for a window, which follows its target.
class VignetteEffectPresenter final : public Core::TypedUiPresenter<VignetteEffectUiData> {
public:
    /// Covers the screen; its material cuts the window, and its alpha is the darkest that it gets.
    Engine::Handle<Engine::Image> targetImage;
    Engine::TexturePtr defaultMaskTexture;
    /// Both over the times 0 to 1.
    Engine::AnimationCurve scaleAnimationCurve;
    Engine::AnimationCurve opacityAnimationCurve;
    float animationDuration = 0;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;
    void OnClosing() override { HideMask(); }
    void OnClosed() override { _screenRectSupplier = nullptr; }
    void Update() override;

    void ShowMask(std::function<Engine::Rect()> screenRect, Engine::TexturePtr maskTexture, float delayBeforeShow);
    void HideMask();
    Engine::Routine ShowDelayed(float delay, Engine::TexturePtr maskTexture);
    void ShowInternal(Engine::TexturePtr maskTexture);
    void UpdateScaleAndOpacity(float normalizedTime);
    void UpdateTargetBounds();

    std::shared_ptr<Engine::Material> _material;
    std::function<Engine::Rect()> _screenRectSupplier;
    Engine::RoutineHandle _delayCoroutine;
    bool _isAnimating = false;
    double _animationStartTime = 0;
    float _currentScale = 0;
    float _maxOpacity = 0;
};

} // namespace Zavrinto::Game
