/*
 * Turns a quest task into a scene path and points a hand at the object found there. A building
 * task first moves the camera and a manager task first opens the manager list, so the target is
 * kept in a member until the matching message arrives. Each of those handlers unsubscribes itself
 * before going on. The routes that point at something end in ShowArrow, which also makes the next
 * touch close the overlay.
 */
#include "game/ui/overlays/ArrowPresenter.h"

#include "engine/core/Format.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "game/ui/services/InterfaceMessages.h"
#include "game/ui/services/UiMessages.h"
#include "game/ui/tutorial/TutorialHandView.h"
#include "game/world/camera/CityCameraMessages.h"
#include "modules/camera/CameraMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/UiRoot.h"

namespace Zavrinto::Game {

using namespace Engine;
using CameraReachedTarget = Modules::CameraMessages::CameraReachedTarget;

void ArrowPresenter::ShowQuestTask(const QuestTaskDefinition* task)
{
    if (!task)
        return;

    if (const auto* aboutBuilding = dynamic_cast<const BuildingTaskDefinition*>(task)) {
        // Automation has its own button; for other building tasks the empty path leaves the choice
        // to ShowBuilding.
        const bool automates = task->Kind() == QuestTaskKind::AutomateBuilding;
        ShowBuilding(Require(aboutBuilding->BuildingDefinition, "The task's building"),
                     automates ? BuildingAutomatePath : "");
    } else if (const auto* spending = dynamic_cast<const SpendResourceTaskRelativeDefinition*>(task)) {
        if (spending->ResourceDefinition && spending->ResourceDefinition->DefinitionId == ResourceConstants::Special)
            ShowManager(nullptr);
    } else if (const auto* aboutManager = dynamic_cast<const ManagerTaskDefinition*>(task)) {
        ShowManager(aboutManager->ManagerDefinition);
    } else if (task->Kind() == QuestTaskKind::UpgradeManagers) {
        ShowManager(nullptr);
    }
}

void ArrowPresenter::ShowBuilding(const BuildingDefinition& building, std::string_view path)
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!quarter)
        return;

    const BuildingSlotEnum slot = quarter->PrestigeDefinition().GetSlot(building.DefinitionId);
    if (path.empty())
        path = quarter->GetBuildingForType(building.BuildingType) ? BuildingUpgradePath : BuildingBuildPath;
    // The path is stored because the arrow waits for the camera. Where ToInt gives 3 and nothing
    // is built yet, it becomes "Slot3/BuildingBuildPanel/Content/BuildPlate".
    _targetPath = Format(path, BuildingSlotEnumExtensions::ToInt(slot));
    _messageHubService->Publish(QuarterCameraMessages::CenterBuildingSlotMessage{.BuildingSlot = slot});
    _messageHubService->Subscribe<CameraReachedTarget>(this, &ArrowPresenter::OnCameraReachedTarget);
}

void ArrowPresenter::ShowManager(const ManagerDefinition* manager)
{
    // The manager is set and the handler subscribed before the request is published, so that a
    // popup opening during Publish is not missed and finds the right manager.
    _managerToBeFocused = manager;
    _messageHubService->Subscribe<UiMessages::FullScreenPopupOpened>(this, &ArrowPresenter::OnManagersOpened);
    _messageHubService->Publish(InterfaceMessages::OpenManagersMessage{.ManagerToBeFocused = manager});
}

void ArrowPresenter::ShowResource(const ResourceDefinition& resource)
{
    if (resource.DefinitionId == ResourceConstants::Premium)
        ShowArrow(PremiumCurrencyPath);
    else if (resource.DefinitionId == ResourceConstants::Special)
        ShowArrow(SpecialCurrencyPath);
    else if (resource.DefinitionId == ResourceConstants::SoftCurrency)
        ShowArrow(QuarterCurrencyPath);
}

void ArrowPresenter::ShowArrow(std::string_view path)
{
    SceneObject* target = SceneManager::Instance().Find(path);
    if (!target)
        return;
    handView->PlayTapAnimation(target, Vector3(0), GetRotation(*target));
    // Added only once the hand is shown, so touches while the camera is still moving do not close
    // the overlay.
    TouchInput::Instance().OnFingerDown.Add(this, &ArrowPresenter::OnFingerDown);
}

void ArrowPresenter::OnClosing()
{
    handView->HideHand();
}

Vector3 ArrowPresenter::GetRotation(const SceneObject& target)
{
    // Without a UI camera the interface is drawn straight onto the screen, in its pixels.
    const Camera* uiCamera = _uiRoot->UiCamera();
    // Both heights must be in screen pixels to be compared. A root canvas 1920 units high at a
    // scale factor of 0.5 covers 960 pixels: a target at 200 lies below the middle, 480, and gets
    // PointDown, while one at 700, or exactly at 480, gets PointUp.
    const float height = uiCamera ? uiCamera->WorldToScreenPoint(target.Position()).y : target.Position().y;
    const Canvas& root = canvas->RootCanvas();
    const float pixelHeight = root.GetRectTransform().Size().y * root.ScaleFactor();
    return height < pixelHeight / 2 ? PointDown : PointUp;
}

void ArrowPresenter::OnCameraReachedTarget()
{
    // Without this, later camera movements would bring the arrow up again.
    _messageHubService->Unsubscribe<CameraReachedTarget>(this, &ArrowPresenter::OnCameraReachedTarget);
    ShowArrow(_targetPath);
}

void ArrowPresenter::OnManagersOpened()
{
    _messageHubService->Unsubscribe<UiMessages::FullScreenPopupOpened>(this, &ArrowPresenter::OnManagersOpened);
    // For a null manager the opened list is the whole result, and no arrow follows.
    if (_managerToBeFocused)
        StartCoroutine(ShowManagerCard(_managerToBeFocused->DefinitionId));
}

// The id is taken by value because it is used after the wait, when the caller's string may be
// gone.
Routine ArrowPresenter::ShowManagerCard(std::string managerId)
{
    // The list names and places its cards in this frame.
    co_yield WaitForEndOfFrame{};
    ShowArrow(Format(ManagerPath, managerId));
}

void ArrowPresenter::OnFingerDown(const Finger&)
{
    // Removed before closing, so that a further touch does not call Close again.
    TouchInput::Instance().OnFingerDown.Remove(this, &ArrowPresenter::OnFingerDown);
    Close();
}

} // namespace Zavrinto::Game
