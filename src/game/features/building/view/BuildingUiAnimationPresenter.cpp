/*
 * Binds the manager animation view to the building that the world shows in this slot. Quarter and
 * building messages for the slot lead to UpdateView, which shows the panel when the slot holds a
 * building and tries to bind. If the world has no view of the building yet, a coroutine tries
 * again once a frame until it succeeds or is stopped by Show, Hide or a disable.
 */
#include "game/features/building/view/BuildingUiAnimationPresenter.h"

#include "engine/scene/SceneObject.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/view/BuildingView.h"
#include "game/features/building/view/ManagerUpgradedAnimationView.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/IQuarterViewDataProvider.h"
#include "modules/camera/CameraController.h"

namespace Zavrinto::Game {

void BuildingUiAnimationPresenter::Show(QuarterPtr quarter, const Game::BuildingSlotDefinition* buildingSlotDefinition,
                                        IQuarterViewDataProvider* quarterViewDataProvider,
                                        Modules::CameraController* cameraController)
{
    // A wait left over from the last Show ends here, before the slot and the camera that it reads
    // are changed.
    _waitingForBuildingView.Stop();
    _cameraController = cameraController;
    BuildingBasePresenter::Show(std::move(quarter), buildingSlotDefinition, quarterViewDataProvider);
}

void BuildingUiAnimationPresenter::Hide()
{
    BuildingBasePresenter::Hide();
    _waitingForBuildingView.Stop();
}

void BuildingUiAnimationPresenter::Subscribe()
{
    messageHubService->Subscribe(this, &BuildingUiAnimationPresenter::OnQuarterUpdated);
    messageHubService->Subscribe(this, &BuildingUiAnimationPresenter::OnBuildingUpdated);
}

void BuildingUiAnimationPresenter::UpdateView()
{
    const bool hasBuilding = Building() != nullptr;
    if (hasBuilding)
        UpdateManagerUpgradedAnimationView();
    SetIsViewVisible(hasBuilding);
}

void BuildingUiAnimationPresenter::UpdateManagerUpgradedAnimationView()
{
    // Tries at once and starts the coroutine only if that fails. While a wait is running nothing
    // happens here, so repeated updates never start a second one.
    if (!_waitingForBuildingView.IsRunning() && !TryBindAnimationView())
        _waitingForBuildingView = StartCoroutine(WaitForBuildingView());
}

Engine::Routine BuildingUiAnimationPresenter::WaitForBuildingView()
{
    while (!TryBindAnimationView())
        co_yield Engine::NextFrame{};
}

bool BuildingUiAnimationPresenter::TryBindAnimationView()
{
    // The view data provider goes with the camera's scene.
    if (!_cameraController)
        return false;

    const BuildingView* view = QuarterViewDataProvider().GetBuildingView(*Quarter()->QuarterDefinition, Slot());
    // BuildingRoot() dereferences the handle, so an empty one has to be caught here. False means
    // "not yet" and keeps the wait going.
    if (!view || !view->buildingRoot)
        return false;

    // This may run again on later updates for the same building: SetBuilding just overwrites the
    // values it holds.
    managerUpgradedAnimationView->SetBuilding(SlotBuildingType(), view->BuildingRoot(), *_cameraController);
    return true;
}

void BuildingUiAnimationPresenter::OnQuarterUpdated(const QuarterMessages::QuarterUpdatedMessage& message)
{
    if (IsMatchingQuarterAndSlot(message.QuarterVO, Slot()))
        UpdateView();
}

void BuildingUiAnimationPresenter::OnBuildingUpdated(const BuildingMessages::BuildingUpdatedMessage& message)
{
    if (message.Building->Slot == Slot())
        UpdateView();
}

} // namespace Zavrinto::Game
