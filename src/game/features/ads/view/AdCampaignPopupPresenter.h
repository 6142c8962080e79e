#pragma once

#include "engine/time/DateTime.h"
#include "game/integration/ui/UiPresenterKestro.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Text;
}

namespace Zavrinto::Modules {
class ITickProvider;
}

namespace Zavrinto::Game {

struct AdDefinition;
class ActionLocator;
class DefaultButton;
class DefaultProgressBar;

/// The ads tab: explains the income boost that a video gives, shows how long it still runs, and lets the player
/// extend it until it is nearly at its longest.
class AdCampaignPopupPresenter final : public UiPresenterKestro<> {
public:
    enum class State { None = 0, AdBoostActive = 1, LimitReached = 2 };

    static constexpr std::int64_t MinuteInSeconds = 60;

    Engine::Handle<Engine::Text> headerText;
    Engine::Handle<DefaultButton> okayButton;
    Engine::Handle<DefaultButton> watchButton;
    Engine::Handle<DefaultButton> watchToAddTimeButton;
    Engine::Handle<Engine::Text> addTimeButtonValueText;
    Engine::Handle<Engine::Text> addTimeButtonUnitText;
    Engine::Handle<Engine::Text> claimText;
    Engine::Handle<Engine::SceneObject> explanationContainer;
    Engine::Handle<Engine::Text> explanationValueText;
    Engine::Handle<Engine::Text> explanationDurationText;
    Engine::Handle<Engine::SceneObject> progressContainer;
    Engine::Handle<DefaultProgressBar> progressBar;
    Engine::Handle<Engine::Text> progressValueText;
    Engine::Handle<Engine::SceneObject> watchHint;
    Engine::Handle<Engine::SceneObject> maxedHint;
    std::vector<Engine::Handle<Engine::SceneObject>> adLoadingSpinners;

    State CurrentState() const { return _adState; }

private:
    void OnLoaded() override;
    void OnOpening() override;
    void OnClosed() override;

    static const AdDefinition* Ad();
    void Watch();
    void UpdateStateAndLayout();
    /// Whole seconds, never below 0; a full bar once the limit is reached.
    std::int64_t RemainingSeconds(Engine::DateTime now) const;
    void ShowRemaining(std::int64_t seconds);
    void OnSecondPassed();
    void StopTicking();

    Engine::Inject<Modules::ITickProvider> _tickProvider;
    Engine::Inject<ActionLocator> _actionLocator;
    State _adState = State::None;
};

} // namespace Zavrinto::Game
