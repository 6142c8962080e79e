/*
 * Declares the popup presenter for automating a building slot: the scene handles that it fills,
 * its handlers for buttons and messages, and the state behind them. Each flag is written by one
 * update method, and UpdateUI combines the two with _manager to choose what is visible.
 */
#pragma once

#include "game/features/idle/IdleMessages.h"
#include "game/features/managers/ManagerAutomatePopupUiData.h"
#include "game/features/managers/ManagerMessages.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Image;
}

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;
class IconFactory;
class ManagerProfileView;
class RequirementView;

/// What a building needs to run by itself, and the next step there: find its manager, upgrade them, or pay.
class ManagerAutomatePopupPresenter final : public UiPresenterKestro<ManagerAutomatePopupUiData> {
public:
    Engine::Handle<ManagerProfileView> profileView;
    Engine::Handle<DefaultButton> automateButton;
    Engine::Handle<DefaultButton> upgradeButton;
    Engine::Handle<DefaultButton> solveQuestsButton;
    Engine::Handle<RequirementView> managerLevelRequirementView;
    Engine::Handle<RequirementView> costRequirementView;
    // Shown and hidden as a whole: active while the manager is owned, whereas solveQuestsText is
    // active while it isn't.
    Engine::Handle<Engine::SceneObject> requirementViews;
    Engine::Handle<Engine::SceneObject> solveQuestsText;
    Engine::Handle<Engine::Image> managerIcon;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;
    void OnOpened() override;

    void OnIdleResourceUpdated(const IdleMessages::ResourceUpdatedMessage& message);
    void OnManagerUpdated(const ManagerMessages::ManagerUpdatedMessage& message);
    // Runs for an upgrade of any manager, since the message isn't looked at.
    void OnManagerUpgraded(const ManagerMessages::ManagerUpgradedMessage&) { Close(); }
    void OnAutomateButtonClicked();
    void OnUpgradeButtonClicked();
    void OnSolveQuestsButtonClicked();

    void UpdateManagerLevelRequirementUI();
    void UpdateAutomationCostRequirementUI();
    void UpdateUI();

    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<ActionLocator> _actionLocator;
    // Stored along with the slot and the requirement once the initial data has passed its checks,
    // so the three are set together.
    QuarterPtr _quarter;
    const BuildingSlotDefinition* _buildingSlotDefinition = nullptr;
    const AutomationRequirementDefinition* _requirement = nullptr;
    // Null while the player doesn't own the required manager.
    ManagerPtr _manager;
    // The last results of the two requirement checks, kept so that UpdateUI can run after only one
    // has been repeated.
    bool _hasManagerLevelReached = false;
    bool _hasEnoughResources = false;
};

} // namespace Zavrinto::Game
