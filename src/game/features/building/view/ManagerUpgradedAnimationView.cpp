/*
 * Presents a manager's upgrade, or the automation of production, by moving the camera to the
 * building and playing clips over it. A message that passes CanPresent leads to
 * EnterFocusedQuarterMode, at once or, for a manager's first level, after the unlock popup has
 * closed. When the camera arrives, the content is filled in and the clips run, and the callback of
 * the last one calls ExitFocusQuarterMode. The phase links these steps: it keeps a second
 * presentation from starting during the first and holds the back button lock.
 */
#include "game/features/building/view/ManagerUpgradedAnimationView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/design/definitions/BuffDefinition.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/features/building/BuildingMessages.h"
#include "game/features/building/view/BuildingBasePresenter.h"
#include "game/features/building/view/BuildingVignetteEffectView.h"
#include "game/features/building/view/ManagerAnimationHandler.h"
#include "game/features/building/view/ValueCountAnimationView.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/IBackButtonService.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "modules/camera/CameraController.h"
#include "modules/camera/CameraMessages.h"
#include "zavcore/localization/LocaKeys.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using Modules::CameraMessages;

namespace {

constexpr float FocusZoom = 0.5f;

// A level that the manager does not define gives an empty span, so callers need no check of their
// own.
std::span<const BuffDefinition* const> BuffsAt(const ManagerDefinition& manager, int level)
{
    const auto* found = manager.ManagerLevels.TryGet(level);
    if (!found)
        return {};
    return (*found)->BuffDefinition;
}

/// The factor that the manager gave below this level; 1 when the kind of buff is new.
double ValueBelow(const ManagerDefinition& manager, int level, BuffTypesEnum type)
{
    // Walks down to the nearest lower level that has this type of buff. For level 5, with the type
    // at levels 2 and 3, the value of level 3 is returned. For level 1 the loop does not run and
    // the result is 1.
    for (int lower = level - 1; lower >= 1; --lower) {
        for (const BuffDefinition* buff : BuffsAt(manager, lower)) {
            if (buff->BuffType == type)
                return buff->Value;
        }
    }
    return 1;
}

} // namespace

// Must be called before anything can be presented: CanPresent refuses as long as there is no
// building root. OnDisable clears these values, so they have to be set again afterwards.
void ManagerUpgradedAnimationView::SetBuilding(BuildingType buildingType, Engine::SceneObject& buildingRoot,
                                               Modules::CameraController& cameraController)
{
    _buildingType = buildingType;
    _buildingRoot = &buildingRoot;
    _cameraController = &cameraController;
}

void ManagerUpgradedAnimationView::OnUpdateProductionPerCycleUi()
{
    messageHubService->Publish(BuildingUiMessages::UpdateProductionPerCycleUi{.BuildingType = _buildingType});
}

void ManagerUpgradedAnimationView::OnEnable()
{
    buffValueCountAnimationView->SetLocaKey(Core::LocaKeys::Base::BuildingUpgradePanel::MilestoneReachedMultiplier);
    messageHubService->Subscribe(this, &ManagerUpgradedAnimationView::OnManagerUpgraded);
    messageHubService->Subscribe(this, &ManagerUpgradedAnimationView::OnProductionAutomated);
    _uiService->UiClosed.Add(this, &ManagerUpgradedAnimationView::OnUiClosed);
}

void ManagerUpgradedAnimationView::OnDisable()
{
    // Also drops a pending subscription to the camera's arrival, so no clip can start after the
    // view is disabled.
    UnsubscribeAll();
    // The service may already be gone when the scene is torn down, and then there is nothing to
    // detach from.
    if (Core::IUiService* uiService = _uiService.TryGet()) {
        uiService->UiClosed.Remove(this, &ManagerUpgradedAnimationView::OnUiClosed);
        // No clip will end now, and the player must not stay locked out.
        if (_phase == Phase::Focused && _cameraController) {
            // AnimationFinished would normally put the object's state back, but it will not come
            // for an interrupted clip.
            managerAnimation->Object().SetActive(false);
            FadeButtons(true);
            ExitFocusQuarterMode();
        }
        // Covers the remaining cases, such as a wait for the popup, and releases the back button
        // lock. After ExitFocusQuarterMode the phase is already Idle, so this changes nothing.
        SetPhase(Phase::Idle);
    }

    _cameraController = nullptr;
    _buildingRoot = nullptr;
    _buildingType = {};
}

void ManagerUpgradedAnimationView::OnManagerUpgraded(const ManagerMessages::ManagerUpgradedMessage& message)
{
    if (!CanPresent(message.Definition->BuildingType))
        return;

    _managerDefinition = message.Definition;
    _newLevel = message.NewLevel;
    // Level 1 means that the manager was just unlocked, and the presentation waits for the unlock
    // popup to close. Level 2 and above start at once.
    if (_newLevel > 1)
        EnterFocusedQuarterMode(&ManagerUpgradedAnimationView::ManagerUpgradeFocusedQuarterMode);
    else
        SetPhase(Phase::WaitingForUnlockedPopup);
}

void ManagerUpgradedAnimationView::OnProductionAutomated(const IdleMessages::ProductionAutomatedMessage& message)
{
    const BuildingSlotDefinition& slot = *message.BuildingSlotDefinition;
    // The automation requirement is dereferenced below, so slots that cannot be automated have to
    // leave here.
    if (!slot.IsAutomatable() || !CanPresent(slot.BuildingDefinition->BuildingType))
        return;

    _managerDefinition = slot.AutomationRequirementDefinition->ManagerDefinition;
    EnterFocusedQuarterMode(&ManagerUpgradedAnimationView::ManagerAutomateFocusedQuarterMode);
}

void ManagerUpgradedAnimationView::OnUiClosed(const Core::IUiDefinition& view, const Core::UiLayerDefinition&)
{
    // The phase test matters because the popup can also close when no upgrade of this building is
    // waiting.
    if (view == UiViews::ManagerUnlockedPopup && _phase == Phase::WaitingForUnlockedPopup)
        EnterFocusedQuarterMode(&ManagerUpgradedAnimationView::ManagerUpgradeFocusedQuarterMode);
}

// Waiting for the popup does not block a new presentation. If production is automated meanwhile,
// that one takes the focus, and the closing popup then finds the phase Focused and starts nothing.
bool ManagerUpgradedAnimationView::CanPresent(BuildingType buildingType) const
{
    return buildingType == _buildingType && _buildingRoot && _phase != Phase::Focused;
}

void ManagerUpgradedAnimationView::SetPhase(Phase phase)
{
    // The lock is taken on leaving Idle and released on returning to it. Going from
    // WaitingForUnlockedPopup to Focused does neither, so one presentation holds exactly one lock.
    const Phase previous = std::exchange(_phase, phase);
    if (previous == Phase::Idle && phase != Phase::Idle)
        _backButtonService->AddBackButtonLock();
    else if (previous != Phase::Idle && phase == Phase::Idle)
        _backButtonService->ReleaseBackButtonLock();
}

void ManagerUpgradedAnimationView::EnterFocusedQuarterMode(Continuation onCameraArrived)
{
    // Set before the focus message below, which asks for all UI to close: a popup that closes
    // because of it no longer finds the waiting phase and cannot start the presentation twice.
    SetPhase(Phase::Focused);
    buildingVignetteEffectView->ShowEffect(*_buildingRoot, *_cameraController->gameCamera);
    ShowInteractionBlocker(true);
    messageHubService->Publish(QuarterStateMessages::HideProduction{.BuildingType = _buildingType, .IsActive = false});
    // Subscribed before the focus is requested, so the arrival is not missed even if the camera is
    // already at its target.
    messageHubService->Subscribe<CameraMessages::CameraReachedTarget>(this, onCameraArrived);
    messageHubService->Publish(QuarterStateMessages::EnterFocusStateMessage{
        .FocusConfiguration =
            Modules::CameraConfigurationFactory::GetFocusConfigurationByTransformWithZoom(_buildingRoot, FocusZoom),
        .CloseAllUi = true});
}

void ManagerUpgradedAnimationView::ManagerUpgradeFocusedQuarterMode()
{
    // The subscription serves a single arrival. If it stayed, a later camera movement would play
    // the presentation again.
    messageHubService->Unsubscribe<CameraMessages::CameraReachedTarget>(
        this, &ManagerUpgradedAnimationView::ManagerUpgradeFocusedQuarterMode);

    const auto buffs = BuffsAt(*_managerDefinition, _newLevel);
    // With no buff to show, no clip would run and nothing would end the focus, so it is ended
    // here.
    if (buffs.empty()) {
        ExitFocusQuarterMode();
        return;
    }

    // Just the first buff of the level is presented. The count runs from the value of the last
    // lower level with that type to the new one, for example from 2 to 3, or from 1 if the type is
    // new.
    const BuffDefinition& buff = *buffs.front();
    const Engine::SpritePtr buffIcon = _iconFactory->GetBuffTypeIcon(buff.BuffType);
    changeIcon->SetSprite(buffIcon);
    buffTypeImage->SetSprite(buffIcon);
    buffValueCountAnimationView->SetValues(ValueBelow(*_managerDefinition, _newLevel, buff.BuffType), buff.Value, true);
    ShowManager(managerUpgradeAnimationClip, &ManagerUpgradedAnimationView::OnUpgradeShown);
}

void ManagerUpgradedAnimationView::ManagerAutomateFocusedQuarterMode()
{
    messageHubService->Unsubscribe<CameraMessages::CameraReachedTarget>(
        this, &ManagerUpgradedAnimationView::ManagerAutomateFocusedQuarterMode);
    ShowManager(managerAutomateAnimationClip, &ManagerUpgradedAnimationView::OnAutomationShown);
}

void ManagerUpgradedAnimationView::ShowManager(const Engine::AnimationClip& clip, Continuation onFinished)
{
    FadeButtons(false);
    managerIcon->SetSprite(_iconFactory->GetManagerPortrait(*_managerDefinition));
    // The callback is what carries the sequence on; until it comes, the screen stays blocked and
    // the phase stays Focused.
    managerAnimation->PlayQueued(clip, {this, onFinished});
}

void ManagerUpgradedAnimationView::OnUpgradeShown()
{
    FadeButtons(true);
    // The upgrade has a second clip, on the panel, so the focus ends after that one. The
    // automation has none and leaves the focus directly.
    panelAnimation->PlayQueued(panelUpgradeAnimationClip, {this, &ManagerUpgradedAnimationView::ExitFocusQuarterMode});
}

void ManagerUpgradedAnimationView::OnAutomationShown()
{
    FadeButtons(true);
    ExitFocusQuarterMode();
}

void ManagerUpgradedAnimationView::FadeButtons(bool visible)
{
    incomeObject->SetVisibility(visible, true);
    automationObject->SetVisibility(visible, true);
}

void ManagerUpgradedAnimationView::ExitFocusQuarterMode()
{
    // OnDisable may already have ended the focus when a clip's callback arrives. The test keeps
    // the closing messages from being sent twice.
    if (_phase != Phase::Focused)
        return;

    _managerDefinition = nullptr;
    _newLevel = 0;
    buildingVignetteEffectView->HideEffect();
    // Undoes the message sent on entry, for the same building type, so it must come before
    // OnDisable clears that type.
    messageHubService->Publish(QuarterStateMessages::HideProduction{.BuildingType = _buildingType, .IsActive = true});
    messageHubService->Publish(QuarterStateMessages::EnterDefaultStateMessage{});
    ShowInteractionBlocker(false);
    // Comes last, so that CanPresent turns down new upgrades until the messages above have been
    // sent.
    SetPhase(Phase::Idle);
}

void ManagerUpgradedAnimationView::ShowInteractionBlocker(bool show)
{
    messageHubService->Publish(
        ShowInteractionBlockerMessage{.Show = show, .Type = ShowInteractionBlockerMessage::BlockerType::Invisible});
}

} // namespace Zavrinto::Game
