#pragma once

#include "engine/core/Handle.h"
#include "modules/helpers/ComponentWithMessageHub.h"
#include "zavcore/ui/IUiService.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class DefaultButton;
class LootFeedbackRegistrationComponent;
class PlayerLevelHudTopPanelAnimationView;

/// The player's level and experience in the top bar. The bar moves as flying experience lands on it.
class InfluenceLevelPresenter final : public Modules::ComponentWithMessageHub {
public:
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::Slider> xpProgressBar;
    Engine::Handle<DefaultButton> levelButton;
    Engine::Handle<LootFeedbackRegistrationComponent> xpLootFeedbackRegistrationComponent;
    Engine::Handle<PlayerLevelHudTopPanelAnimationView> playerLevelHudTopPanelAnimationView;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateLevel();
    void UpdateXp();
    void OpenLevelPopup();

    Engine::Inject<Core::IUiService> _uiService;
    int _currentLevel = 0;
};

} // namespace Zavrinto::Game
