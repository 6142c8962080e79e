#pragma once

#include "engine/animation/Tween.h"
#include "zavcore/ui/IUiPresenterAnimation.h"
#include "zavcore/ui/UiPresenter.h"

namespace Zavrinto::Game {

/// Blocks input at once, but fades in only after a moment, so that a short wait shows nothing.
/// It is its own open and close animation.
class LoadingSpinnerPresenter final : public Core::UiPresenter, public Core::IUiPresenterAnimation {
public:
    static constexpr float FadeInDelay = 0.5f;
    static constexpr float FadeInDuration = 0.5f;
    static constexpr float FadeOutDuration = 0.3f;

    Engine::Handle<Engine::CanvasGroup> canvasGroup;

    void PlayOpenAnimation(Engine::Callback<> onComplete) override;
    void PlayCloseAnimation(Engine::Callback<> onComplete) override;

private:
    void OnClosed() override { _fade.Kill(); }

    Engine::Tween _fade;
};

} // namespace Zavrinto::Game
