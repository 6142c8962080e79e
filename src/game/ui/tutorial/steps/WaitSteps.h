#pragma once

#include "engine/assets/Assets.h"
#include "game/design/DesignFwd.h"
#include "game/features/tutorial/TutorialStep.h"

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

/// A pause, in game time.
class WaitForSecondsStep final : public TutorialStep {
public:
    float seconds = 0;

    Engine::Routine Run() override;
};

/// Waits until the player could automate a building of the selected quarter.
class WaitForBuildingAutomatableStep final : public TutorialStep {
public:
    BuildingSlotEnum buildingSlot{};

    Engine::Routine Run() override;
};

/// Waits until the player could pay for the next milestone of a building of the selected quarter.
class WaitForBuildingMilestoneReachableStep final : public TutorialStep {
public:
    BuildingSlotEnum buildingSlot{};

    Engine::Routine Run() override;
};

/// Waits for a click on the DefaultButton on or above an element, which the whitelist must admit.
class WaitForButtonClickStep final : public TutorialStep {
public:
    TutorialLookupProperty buttonId;

    Engine::Routine Run() override;

private:
    void OnClicked() { _clicked = true; }

    bool _clicked = false;
};

/// Waits until an element is active and the DefaultButton on or above it is switched on, or off.
class WaitForButtonStateStep final : public TutorialStep {
public:
    TutorialLookupProperty buttonId;
    bool shouldBeActive = false;

    Engine::Routine Run() override;
};

/// Waits for an element's own active flag. Only active objects are found, so one that is to go must be there first.
class WaitForElementVisibleStep final : public TutorialStep {
public:
    TutorialLookupProperty elementId;
    bool shouldBeVisible = false;

    Engine::Routine Run() override;
};

/// Waits until a view next begins to open, or has closed.
class WaitForUiPanelOpenCloseStep final : public TutorialStep {
public:
    enum class ActionType { Open, Close };

    Engine::AssetReference uiTemplate;
    ActionType action = ActionType::Open;

    Engine::Routine Run() override;

private:
    Engine::Inject<Core::IUiService> _uiService;
    bool _trigger = false;
};

} // namespace Zavrinto::Game
