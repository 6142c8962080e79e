#pragma once

#include "game/features/idle/IdleMessages.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/features/quarter/SelectedQuarterUiData.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class BuildingBasePresenter;
class BuildingConstructPresenter;
class BuildingProductionPresenter;
class BuildingUiAnimationPresenter;
class ISettingsService;
class SelectedQuarterView;
class ToggleButton;

/// Binds three panels to each slot of the selected quarter and keeps them over it while the camera moves. It also
/// carries the switch between single and maximum upgrades.
class SelectedQuarterPresenter final : public Core::TypedUiPresenter<SelectedQuarterUiData> {
public:
    static constexpr int MaxBuildingSlots = 9;

    Engine::Handle<SelectedQuarterView> selectedQuarterView;
    /// Each has one panel for every slot, in their order.
    std::vector<Engine::Handle<BuildingProductionPresenter>> buildingProductionPresenters;
    std::vector<Engine::Handle<BuildingUiAnimationPresenter>> buildingUiAnimationPresenters;
    std::vector<Engine::Handle<BuildingConstructPresenter>> buildingConstructPresenters;
    /// Fills the screen; the panels are anchored at its pivot.
    Engine::Handle<Engine::RectTransform> rectTransform;
    Engine::Handle<ToggleButton> maxUpgradeToggleButton;
    /// The panels have the smallest scale at the widest view, and the largest at this orthographic size.
    float fovUiScalingThreshold = 0;
    float fovUiMinScalingFactor = 1;
    float fovUiMaxScalingFactor = 1;
    /// The screen shape for which the zoom limits are made.
    Engine::Vector2 referenceAspectRatio{9, 16};

private:
    void OnLoaded() override;
    void OnOpening() override;
    void OnSetInitialData() override;
    void OnClosing() override;
    void LateUpdate() override;

    void SelectQuarter(QuarterPtr quarter, bool animated);
    void ShowPresenters();
    void HidePresenters();
    std::array<BuildingBasePresenter*, 3> PanelsOf(int index) const;
    bool IsLaidOut(BuildingSlotEnum slot) const;
    void UpdatePositions();
    float WidestViewSize() const;
    void SetMaxUpgradeToggleVisibility(bool visible);

    void OnQuarterSelected(const QuarterMessages::QuarterSelectedMessage& message);
    void OnModelUpdated();
    void OnQuestlineCompleted() { HidePresenters(); }
    void OnEnterFocusStateMessage() { SetMaxUpgradeToggleVisibility(false); }
    void OnEnterDefaultStateMessage() { SetMaxUpgradeToggleVisibility(true); }
    void OnBuildingInfoOpened();
    void OnBuildingInfoClosing();
    void OnHideProductionPanels(const QuarterStateMessages::HideProduction& message);
    void OnMaxUpgradeToggleChanged(const IdleMessages::ToggleMaxUpgradesMessage& message);
    void OnMaxUpgradeToggleButtonClicked();

    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<ISettingsService> _settingsService;
    Engine::Handle<Modules::CameraController> _cameraController;
    QuarterPtr _selectedQuarter;
    bool _arePresentersShown = false;
};

} // namespace Zavrinto::Game
