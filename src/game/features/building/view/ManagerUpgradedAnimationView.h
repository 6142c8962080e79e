#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/managers/ManagerMessages.h"
#include "modules/helpers/ComponentWithMessageHub.h"
#include "zavcore/ui/IUiService.h"

namespace Engine {
class Image;
}

namespace Zavrinto::Modules {
class CameraController;
}

namespace Zavrinto::Game {

class BuildingBasePresenter;
class BuildingVignetteEffectView;
class IBackButtonService;
class IconFactory;
class ManagerAnimationHandler;
class ValueCountAnimationView;

/// Takes over the quarter when its building's manager is unlocked, upgraded or put in charge: the camera closes in, the
/// manager appears, and the player gets the quarter back. Meanwhile it holds the input blocker and a back-key lock.
class ManagerUpgradedAnimationView final : public Modules::ComponentWithMessageHub {
public:
    Engine::Handle<ManagerAnimationHandler> panelAnimation;
    Engine::Handle<ManagerAnimationHandler> managerAnimation;
    Engine::AnimationClip panelUpgradeAnimationClip;
    Engine::AnimationClip managerUpgradeAnimationClip;
    Engine::AnimationClip managerAutomateAnimationClip;
    Engine::Handle<Engine::Image> managerIcon;
    Engine::Handle<Engine::Image> changeIcon;
    Engine::Handle<Engine::Image> buffTypeImage;
    Engine::Handle<ValueCountAnimationView> buffValueCountAnimationView;
    /// These make way for the manager.
    Engine::Handle<BuildingBasePresenter> incomeObject;
    Engine::Handle<BuildingBasePresenter> automationObject;
    Engine::Handle<BuildingVignetteEffectView> buildingVignetteEffectView;

    /// Forgotten when the view is deactivated.
    void SetBuilding(BuildingType buildingType, Engine::SceneObject& buildingRoot,
                     Modules::CameraController& cameraController);
    /// A clip event: the moment at which the production panel shows the new income.
    void OnUpdateProductionPerCycleUi();

private:
    enum class Phase { Idle, WaitingForUnlockedPopup, Focused };
    using Continuation = void (ManagerUpgradedAnimationView::*)();

    void OnEnable() override;
    void OnDisable() override;

    void OnManagerUpgraded(const ManagerMessages::ManagerUpgradedMessage& message);
    void OnProductionAutomated(const IdleMessages::ProductionAutomatedMessage& message);
    void OnUiClosed(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);
    bool CanPresent(BuildingType buildingType) const;
    /// Holds one back-key lock in every phase but Idle.
    void SetPhase(Phase phase);

    void EnterFocusedQuarterMode(Continuation onCameraArrived);
    void ManagerUpgradeFocusedQuarterMode();
    void ManagerAutomateFocusedQuarterMode();
    void ShowManager(const Engine::AnimationClip& clip, Continuation onFinished);
    void OnUpgradeShown();
    void OnAutomationShown();
    void FadeButtons(bool visible);
    void ExitFocusQuarterMode();
    void ShowInteractionBlocker(bool show);

    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<IBackButtonService> _backButtonService;
    BuildingType _buildingType{};
    Engine::Handle<Engine::SceneObject> _buildingRoot;
    Engine::Handle<Modules::CameraController> _cameraController;
    const ManagerDefinition* _managerDefinition = nullptr;
    int _newLevel = 0;
    Phase _phase = Phase::Idle;
};

} // namespace Zavrinto::Game
