/*
 * Declares a slot panel that needs the camera as well as the usual slot data, so it has its own
 * four-argument Show that passes the other three on to the base. Its single coroutine handle
 * covers the time in which a building exists in the data but not yet in the world.
 */
#pragma once

#include "game/features/building/BuildingMessages.h"
#include "game/features/building/view/BuildingBasePresenter.h"
#include "game/features/quarter/QuarterMessages.h"

namespace Zavrinto::Modules {
class CameraController;
}

namespace Zavrinto::Game {

class ManagerUpgradedAnimationView;

/// The slot panel for the manager animations. It tells them their building as soon as the world shows it.
class BuildingUiAnimationPresenter final : public BuildingBasePresenter {
public:
    Engine::Handle<ManagerUpgradedAnimationView> managerUpgradedAnimationView;

    void Show(QuarterPtr quarter, const Game::BuildingSlotDefinition* buildingSlotDefinition,
              IQuarterViewDataProvider* quarterViewDataProvider, Modules::CameraController* cameraController);
    void Hide() override;

private:
    // Ends the wait even when the object is switched off without a call to Hide.
    void OnDisable() override { _waitingForBuildingView.Stop(); }
    void Subscribe() override;
    void UpdateView() override;

    void UpdateManagerUpgradedAnimationView();
    Engine::Routine WaitForBuildingView();
    bool TryBindAnimationView();
    void OnQuarterUpdated(const QuarterMessages::QuarterUpdatedMessage& message);
    void OnBuildingUpdated(const BuildingMessages::BuildingUpdatedMessage& message);

    // Checked before each attempt to bind; while it is empty, no view is looked up.
    Engine::Handle<Modules::CameraController> _cameraController;
    Engine::RoutineHandle _waitingForBuildingView;
};

} // namespace Zavrinto::Game
