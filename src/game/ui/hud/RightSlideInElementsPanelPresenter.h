#pragma once

#include "engine/animation/Ease.h"
#include "game/features/loot/LootFeedbackResource.h"
#include "zavcore/ui/UiPresenter.h"

namespace Zavrinto::Game {

class LootFeedbackRegistrationComponent;

/// The storage display beside a full-screen popup. It waits beyond the right edge until loot sets out for it.
class RightSlideInElementsPanelPresenter final : public Core::UiPresenter {
public:
    Engine::Handle<Engine::SceneObject> storageSliderRoot;
    Engine::Handle<LootFeedbackRegistrationComponent> lootFeedbackRegistration;
    float waitTimeToSlideOut = 2.5f;
    /// The sliding part's local x.
    float storageSlideInPosition = -20;
    float storageSlideOutPosition = 500;
    Engine::Ease easeInEffect = Engine::Ease::Linear;
    Engine::Ease easeOutEffect = Engine::Ease::Linear;

    /// Slides in, and out again after a while.
    void StartSlideIn();

private:
    void OnLoaded() override;
    void OnOpened() override;
    void OnClosed() override { StopSlideOutCoroutine(); }

    void OnLootFeedbackStarted(const LootFeedbackResourcePtr& payload);
    void SlideIn() { SlideTo(storageSlideInPosition, easeInEffect); }
    void SlideOut() { SlideTo(storageSlideOutPosition, easeOutEffect); }
    void SlideTo(float x, Engine::Ease ease);
    void StartSlideOutCoroutine();
    void StopSlideOutCoroutine() { _slideOutCoroutine.Stop(); }
    Engine::Routine HideBar();

    Engine::RoutineHandle _slideOutCoroutine;
};

} // namespace Zavrinto::Game
