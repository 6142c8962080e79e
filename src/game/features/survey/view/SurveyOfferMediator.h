#pragma once

#include "game/features/survey/SurveyMessages.h"
#include "modules/helpers/ComponentWithMessageHub.h"

namespace Zavrinto::Core {
class FeatureFlagsModel;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class DefaultButton;
class ISurveyService;

/// The HUD's survey button: shown while a survey is open to the player, and always while the end-game survey runs.
/// It sits on an object that stays active, above the button.
class SurveyOfferMediator final : public Modules::ComponentWithMessageHub {
public:
    Engine::Handle<DefaultButton> button;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

private:
    void RefreshVisibility();
    void OnClick();

    Engine::Inject<ISurveyService> _surveyService;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<Core::FeatureFlagsModel> _featureFlags;
    bool _endGameSurveyEnabled = false;
};

} // namespace Zavrinto::Game
