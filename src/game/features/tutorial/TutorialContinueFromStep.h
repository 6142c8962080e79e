#pragma once

#include "game/features/tutorial/TutorialKeys.h"
#include "game/features/tutorial/TutorialStep.h"

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class IInputRestrictionService;
class ISettingsService;
class ITutorialService;

/// A restore point: Run saves it on the server, and Setup rebuilds the screen of a player who comes back to it.
class TutorialContinueFromStep final : public TutorialStep {
public:
    TutorialRestorePoint restorePoint = TutorialRestorePoint::None;

    void Setup() override;
    Engine::Routine Run() override;
    std::string GetName() const override;
    bool IsFunnel() const override { return true; }

private:
    void RestoreScreen();
    void OpenActiveQuarter();
    void ShowLevelUpPopup();
    void CenterOnProperty(std::string_view definitionId);

    Engine::Inject<IInputRestrictionService> _inputRestrictionService;
    Engine::Inject<ITutorialService> _tutorialService;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<ISettingsService> _settingsService;
};

} // namespace Zavrinto::Game
