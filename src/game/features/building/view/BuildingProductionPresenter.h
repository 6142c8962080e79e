#pragma once

#include "game/features/building/BuildingMessages.h"
#include "game/features/building/view/BuildingBasePresenter.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/quarter/QuarterMessages.h"
#include "modules/idle_number/IdleNumber.h"

namespace Engine {
class AnimationPlayer;
class Image;
class Slider;
class Text;
} // namespace Engine

namespace Zavrinto::Modules {
class IDateTimeProvider;
}

namespace Zavrinto::Game {

class ActionLocator;
class BuildingCollectProductionPresenter;
class BuildingIdleCycleAnimationView;
class BuildingManagerPresenter;
class BuildingMilestoneReachedAnimationView;
class DefaultButton;
class EndlessProgressBar;
class IconFactory;
struct UpgradeBuildingActionParams;

/// The panel of a built slot: level, production cycle and upgrade offer. It hosts the collect and manager buttons.
class BuildingProductionPresenter final : public BuildingBasePresenter {
public:
    Engine::Handle<BuildingCollectProductionPresenter> buildingCollectProductionPresenter;
    Engine::Handle<BuildingManagerPresenter> buildingManagerPresenter;
    Engine::Handle<DefaultButton> upgradeButton;
    Engine::Handle<DefaultButton> buildingInfoButton;
    Engine::Handle<Engine::Text> upgradeButtonText;
    Engine::Handle<Engine::Text> buildingLevelText;
    Engine::Handle<Engine::Text> upgradeLevelsText;
    Engine::Handle<EndlessProgressBar> endlessProgressBar;
    /// Both run from 0 at the last milestone to 1 at the next; the preview includes the offered levels.
    Engine::Handle<Engine::Slider> buildingLevelMilestoneProgressBar;
    Engine::Handle<Engine::Slider> buildingLevelPreviewProgressBar;
    Engine::Handle<Engine::Image> buildingIcon;
    Engine::Handle<Engine::SceneObject> maxLevelReachedProgressBar;
    Engine::Handle<BuildingMilestoneReachedAnimationView> buildingMilestoneReachedAnimationView;
    Engine::Handle<BuildingIdleCycleAnimationView> buildingIdleCycleAnimationView;
    /// Plays by itself. Its object is active only while the offer would reach a milestone.
    Engine::Handle<Engine::AnimationPlayer> milestoneReachableAnimation;
    Engine::Handle<Engine::Text> productionPerCycle;

    void Hide() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override { InitView(); }
    void Subscribe() override;
    void UpdateView() override;

    void InitView();
    void UpdateProductionPerCycle();
    void UpdateProduction(const BuildingVO& building);
    void UpdateCost(const BuildingVO& building);
    void UpdateBuildingLevel(const BuildingVO& building);
    void UpdateUpgradeBuildingButton();
    UpgradeBuildingActionParams Offer() const;

    void OnQuarterUpdated(const QuarterMessages::QuarterUpdatedMessage& message);
    void OnBuildingUpdated(const BuildingMessages::BuildingUpdatedMessage& message);
    void OnBuildingLevelChanged(const BuildingMessages::BuildingLevelChangedMessage& message);
    void OnUpdateProductionPerCycleUi(const BuildingUiMessages::UpdateProductionPerCycleUi& message);
    void OnMilestoneReached(const IdleMessages::BuildingMilestoneReachedMessage& message);
    void OnUpgradeButtonClicked();
    void OnBuildingInfoButtonClicked();
    void OnCycleFinished();

    Engine::Inject<Modules::IDateTimeProvider> _dateTimeProvider;
    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<ActionLocator> _actionLocator;
    /// The offer as it was last shown; no levels when none is affordable.
    int _upgradeLevels = 0;
    Modules::IdleNumber _upgradeCost;
    /// The slot whose income the per-cycle text shows.
    const Game::BuildingSlotDefinition* _initializedSlot = nullptr;
};

} // namespace Zavrinto::Game
