/*
 * Runs the opening of a chest as a chain of states, in which each animation's end starts the next
 * step. The chest loads, flies in and waits; the first tap opens it and spills the rewards, and
 * the second collects them and drops the chest. Taps count in the two idle states, so _state is
 * what guards against a double start. The popup can be filled again while an earlier chest is
 * still running, which is why ResetData comes first and the closing step checks the state.
 */
#include "game/features/chest/view/OpenChestPopupPresenter.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/design/LocaHelper.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/chest/view/ChestView.h"
#include "game/features/chest/view/RewardChestAnimatorView.h"
#include "game/features/chest/view/RewardChestFlyItemView.h"
#include "game/features/chest/view/UnlockChestFlyItemView.h"
#include "game/features/loot/ILootFeedbackService.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/services/WorldCameraModel.h"
#include "game/ui/widgets/ChestWidget.h"
#include "game/ui/widgets/UiAnimationHandler.h"
#include "modules/camera/CameraExtensions.h"
#include "modules/clock/IClock.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/IUiService.h"
#include "zavcore/ui/UiPool.h"
#include "zavcore/ui/UiRoot.h"

namespace Zavrinto::Game {

using namespace Engine;

void OpenChestPopupPresenter::OnPointerDown(PointerEventData& event)
{
    // A press on a scroll view is meant for scrolling and must not advance the chest.
    if (event.CurrentRaycast && event.CurrentRaycast->GetComponentInParent<ScrollView>())
        return;
    if (_state == ChestState::IdleClose)
        StartOpening();
    else if (_state == ChestState::IdleOpen)
        OnCollectState();
}

void OpenChestPopupPresenter::OnLoaded()
{
    const Canvas& canvas = Require(Object().GetComponentInParent<Canvas>(), "The popup's canvas");
    // StartPoint converts positions into this rectangle's space, so it has to be known before a
    // chest is shown.
    _rootCanvasRectTransform = &RectTransform::Of(canvas.RootCanvas().Object());
}

void OpenChestPopupPresenter::OnSetInitialData()
{
    if (!HasUiData() || !UiData().ChestVO) {
        Core::CoreLogger::Error(
            LoggerGame::Game_Error,
            "Tried to show a chest reward without a quest. This could happen when quests lines are misconfigured.");
        Close();
        return;
    }

    ResetData();
    if (UiData().DelayToShow > 0)
        _showChestAfterDelayCoroutine = _coroutineService->StartCoroutine(ShowChestAfterDelay(UiData().DelayToShow));
    else
        ShowChest();
}

void OpenChestPopupPresenter::ResetData()
{
    // There is no chest yet on the first showing. On a later one its tweens and delayed call must
    // go, or their callbacks would drive the new chest's states.
    if (_chest) {
        Tweens::Kill(_chest->Object());
        _chest->ClearDelayedCall();
        _chest->Hide();
    }
    ReturnItems();
    _coroutineService->StopCoroutine(_showChestAfterDelayCoroutine);
    SetTextsInactive();
    // Leaving Collected also matters to a FinishOpening still pending from the previous chest: it
    // then reports that chest but doesn't close the popup.
    _state = ChestState::Appear;
}

void OpenChestPopupPresenter::ReturnItems()
{
    _uiPool->ReturnAllPooledChildren(rewardChestFlyItemsRoot);
    _uiPool->ReturnAllPooledChildren(&unlockItemsRoot->Object());
    // The pool may hand the returned views out again, so the lists must not keep pointing at them.
    _rewardFlyItemViews.clear();
    _unlockFlyItemViews.clear();
}

void OpenChestPopupPresenter::SetTextsInactive()
{
    for (const Handle<Text>& label : {headlineText, yourRewardsText, tapActionText, tapToOpenText})
        label->Object().SetActive(false);
}

Routine OpenChestPopupPresenter::ShowChestAfterDelay(float seconds)
{
    // Uses the transparent image during the delay; OnChestLoaded later picks the one the data asks
    // for.
    ShowBackground(false);
    co_yield WaitForSeconds{seconds};
    _uiService->CloseAllUiOnLayer(UiLayers::Popups);
    ShowChest();
}

void OpenChestPopupPresenter::ShowChest()
{
    // The rest of the setup waits for this callback, because it needs the animator of the loaded
    // graphic.
    chestWidget->Init(*UiData().ChestVO, {this, &OpenChestPopupPresenter::OnChestLoaded});
}

void OpenChestPopupPresenter::OnChestLoaded(ChestView& chest)
{
    _chest = chest.ChestAnimatorView();
    CreateRewardAndUnlockItems();
    ShowBackground(UiData().ShowBackground);
    headlineText->SetText(LocaHelper::GetChestHeadline(UiData().ChestVO->ChestType));
    tapActionText->SetText(LocaHelper::GetChestMessage(UiData().ChestVO->ChestType));

    // The chest is placed at its start before it is shown, and the jump and scale then carry it to
    // the shake position.
    _chest->SetData(StartPoint(), idleScale);
    _chest->Show();
    Tweens::LocalJump(_chest->Object(), shakePosition, 1, 1, chestFlyToGoalDuration).SetEase(chestShakeEase);
    Tweens::Scale(_chest->Object(), shakeScale, chestFlyToGoalDuration);
    rewardChestAnimationHandler->PlayAnimation(UiPresenterAnimationAction::In,
                                               {this, &OpenChestPopupPresenter::OnChestIn});

    headlineText->Object().SetActive(true);
    tapToOpenText->Object().SetActive(true);
    _chest->SetStateAnimationChange(RewardChestAnimationState::Shake);
}

void OpenChestPopupPresenter::ShowBackground(bool opaque)
{
    backgroundImage->Object().SetActive(opaque);
    backgroundImageTransparent->Object().SetActive(!opaque);
}

Vector3 OpenChestPopupPresenter::StartPoint()
{
    const ChestPosition& start = UiData().ChestPosition;
    // The spawn position must be projected by the camera that sees it: the UI camera for a UI
    // source, the world camera for one in the city.
    const Camera* camera =
        start.Source == ChestPositionSource::UI ? _uiRoot->UiCamera() : _worldCameraModel->WorldCamera();
    // With no camera to convert the position, the chest starts where it would land, so it arrives
    // without crossing the screen.
    if (!camera)
        return shakePosition;
    return {Modules::CameraExtensions::FromWorldToCanvasPoint(*camera, start.SpawnPosition, *_rootCanvasRectTransform),
            0};
}

void OpenChestPopupPresenter::CreateRewardAndUnlockItems()
{
    const std::vector<ResourceVO>& rewards = UiData().ChestVO->Content.Resources;
    // Keeps the rewards symmetrical around the middle target. Three rewards take targets 0 to 2;
    // four start at 1, take 1 to 4 and leave the middle free. The loop also ends when the targets
    // run out.
    const std::size_t firstTarget = rewards.size() % 2 == 0 ? 1 : 0;
    const std::size_t count = std::min(rewards.size(), MaxRewards);
    for (std::size_t index = 0; index < count && firstTarget + index < rewardTargets.size(); ++index) {
        auto& item = _uiPool->Get<RewardChestFlyItemView>(templateRewardChestFlyItemView, *rewardChestFlyItemsRoot);
        item.SetData(rewards[index], *rewardTargets[firstTarget + index], Vector2(openPosition));
        // Items wait hidden at the chest's open position until OnSpillState shows them.
        item.Hide();
        _rewardFlyItemViews.emplace_back(&item);
    }
    unlockItemsScrollRect->Object().SetActive(false);
}

void OpenChestPopupPresenter::OnChestIn()
{
    // Until the entry animation has ended the state is Appear, so earlier taps are ignored.
    _state = ChestState::IdleClose;
    _chest->SetArriveAtTargetEffectActive(true);
}

void OpenChestPopupPresenter::StartOpening()
{
    // Set before the animations start, so that another tap can't open the chest twice.
    _state = ChestState::Opening;
    const auto liftLid = [this] {
        _chest->SetStateAnimationChange(RewardChestAnimationState::Open, {this, &OpenChestPopupPresenter::OnOpenState},
                                        chestOpenDelayTime);
    };
    Tweens::LocalJump(_chest->Object(), openPosition, chestOpenJumpPower, 1, chestOpenDuration).SetEase(chestIdleEase);
    // The jump and the scale last equally long, so hanging the next step on the scale lifts the
    // lid as the chest lands.
    Tweens::Scale(_chest->Object(), openScale, chestOpenDuration).OnComplete({this, liftLid});
}

void OpenChestPopupPresenter::OnOpenState()
{
    // Clears the headline and the hint to open, then brings back the two labels that belong to the
    // open chest.
    SetTextsInactive();
    yourRewardsText->Object().SetActive(true);
    tapActionText->Object().SetActive(true);
    tapActionText->SetText(Loca::GetText(LocaKeys::Base::RewardChestPresenter::TapToContinue));
    _chest->SetOpenEffectActive(true);
    OnSpillState();
}

void OpenChestPopupPresenter::OnSpillState()
{
    for (OpenChestFlyItemView* item : _rewardFlyItemViews) {
        item->Show();
        item->StartFly(flyItemDuration);
        // Has to follow StartFly, which switches the trail off.
        item->SetTrailActive(true);
        Tweens::Jump(item->Object(), item->FlyTarget().Position(), flyItemJumpPower, 1, flyItemDuration)
            .SetEase(flyItemEase)
            .OnComplete({item, &OpenChestFlyItemView::EndFly});
    }

    // With no unlock items to wait for, the second tap is accepted from here on, even while the
    // rewards are still in the air.
    if (_unlockFlyItemViews.empty())
        _state = ChestState::IdleOpen;
    unlockItemsScrollRect->Object().SetActive(!_unlockFlyItemViews.empty());
    _coroutineService->StartCoroutine(ShowUnlockItems());
}

Routine OpenChestPopupPresenter::ShowUnlockItems()
{
    // Works on a copy, because ReturnItems can clear the list while this routine waits between two
    // items.
    const auto items = _unlockFlyItemViews;
    const float count = float(items.size());
    const Vector2 itemSize = items.empty() ? Vector2(0) : items.front()->rootTransform->SizeDelta();
    // Centres the strip on 0. Three items land at -1, 0 and 1 widths; for four, the half shift
    // gives -1.5, -0.5, 0.5 and 1.5.
    const float evenShift = items.size() % 2 == 0 ? 0.5f : 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        FlyToStrip(*items[index], (std::ceil(float(index) - count / 2) + evenShift) * itemSize.x);
        co_yield WaitForSeconds{unlockDelayBetweenItems};
    }

    unlockItemsRoot->SetSizeDelta({itemSize.x * count, unlockItemsRoot->SizeDelta().y});
    if (!items.empty()) {
        RectTransform& viewport = unlockItemsScrollRect->Viewport();
        viewport.SetSizeDelta({viewport.SizeDelta().x, itemSize.y});
    }
}

void OpenChestPopupPresenter::FlyToStrip(UnlockChestFlyItemView& item, float x)
{
    item.Show();
    item.StartFly(unlockScaleDuration);
    item.SetTrailActive(true);

    const auto turn = [&item] {
        item.EndFly();
        // EndFly has just put the trail out, and the sideways leg still needs it.
        item.SetTrailActive(true);
    };
    Sequence(item.Object())
        .Append(Tweens::MoveY(item.Object(), item.FlyTarget().Position().y, unlockVerticalFlyDuration)
                    .SetEase(unlockItemEase))
        .AppendCallback({&item, turn})
        .Append(Tweens::LocalMoveX(item.Object(), x, unlockHorizontalFlyDuration).SetEase(unlockItemEase))
        .AppendCallback({&item, [&item] { item.EndFly(); }})
        .AppendCallback({this, [this] { _state = ChestState::IdleOpen; }});
}

void OpenChestPopupPresenter::OnCollectState()
{
    // Blocks further taps and marks the popup as ready to close, which FinishOpening checks.
    _state = ChestState::Collected;
    _chest->SetJumpAnimationTrigger();
    rewardChestAnimationHandler->PlayAnimation(UiPresenterAnimationAction::Out,
                                               {this, &OpenChestPopupPresenter::SetTextsInactive});

    for (const RewardChestFlyItemView* item : _rewardFlyItemViews) {
        // Takes over the item's position and size, so that the flight to the HUD begins where the
        // reward is seen. This must happen before ReturnItems empties the list.
        const LootFeedbackPosition start(LootFeedbackPositionSource::UI, item->Object().Position(),
                                         item->rootTransform->SizeDelta(), CollectionType::FlyResourceToHud);
        _lootFeedbackService->ShowLootFeedback(std::vector{item->ResourceVO()}, start);
    }
    ReturnItems();

    Tweens::LocalJump(_chest->Object(), falloutEndPosition, falloutEndJumpPower, 1, falloutEndDuration)
        .SetEase(Ease::OutSine);
    // The chest is captured now, since the popup's data may hold a different one when the delay
    // ends.
    _clock->DelaySingleCall({this, [this, chest = UiData().ChestVO] { FinishOpening(chest); }},
                            TimeSpan::FromSeconds(CloseDelayTime));
}

void OpenChestPopupPresenter::FinishOpening(const ChestPtr& chest)
{
    // Sent whether or not the popup has moved on, so each collected chest is reported.
    _messageHubService->Publish(ChestMessages::ChestOpenCompleteMessage{.ChestVO = chest});
    // The popup may have been given another chest in the meantime.
    if (_state == ChestState::Collected)
        Close();
}

} // namespace Zavrinto::Game
