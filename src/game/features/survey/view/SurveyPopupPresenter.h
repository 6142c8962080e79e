#pragma once

#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Core {
class IPortalService;
}

namespace Zavrinto::Game {

class DefaultButton;
class ISurveyService;
class NetworkModel;
struct DotEnvConfig;

/// Invites the player to the survey. Opening the form pays the reward; closing the popup in any way marks it as seen.
class SurveyPopupPresenter : public UiPresenterKestro<> {
public:
    Engine::Handle<DefaultButton> OpenSurveyButton;
    /// Optional: the amount of the reward.
    Engine::Handle<Engine::Text> SurveyRewardText;

    static constexpr char SurveyQuery[] = "?player_id={0}&market_id={1}&game_id=KSR";

protected:
    void OnLoaded() override;
    void OnClosed() override;

    Engine::Inject<ISurveyService> surveyService;

private:
    void OnOpenSurveyClicked();

    Engine::Inject<Core::IPortalService> _portalService;
    Engine::Inject<DotEnvConfig> _dotEnvConfig;
    Engine::Inject<NetworkModel> _networkModel;
};

/// The survey for players who have built everything. Its button works only while the survey is not taken and no
/// tutorial runs.
class EndGameSurveyPopupPresenter final : public SurveyPopupPresenter {
protected:
    /// Every opening activates the view, also one that catches it while it closes.
    void OnOpening() override;
};

} // namespace Zavrinto::Game
