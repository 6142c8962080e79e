#pragma once

#include "engine/container/Inject.h"
#include "game/ui/dialogs/generic/InfoPopupUiData.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class Animator;
class Button;
} // namespace Engine

namespace Zavrinto::Game {

/// Steps through an explaining animation, by itself or by taps; the tap after the last step closes it.
/// Without an animation to show, the first tap does.
class InfoPopupPresenter final : public Core::TypedUiPresenter<InfoPopupUiData> {
public:
    Engine::Handle<Engine::Button> continueButton;
    Engine::Handle<Engine::SceneObject> animationRoot;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;

    Engine::Routine LoadAnimationObject();
    void OnAnimationLoaded(const Engine::AssetLoad<Engine::Template>& load);
    Engine::Routine GoForwardUntilAllStepsAreDone(float stepSeconds);
    void OnContinueClick();
    void GoToNextStep();
    bool AllStepsAreDone() const;
    void OnLastStepDone();
    void DestroyAnimation();

    Engine::Inject<InfoAnimationsCatalogue> _infoAnimationsCatalogue;
    InfoAnimationRegistration _currentAnimationRegistration;
    Engine::Handle<Engine::SceneObject> _currentInfoAnimationInstance;
    Engine::Handle<Engine::Animator> _animator;
    int _animationCounter = 0;
};

} // namespace Zavrinto::Game
