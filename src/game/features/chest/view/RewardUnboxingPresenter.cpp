/*
 * Turns a record of resource changes into a queue of cards, shows them tap by tap and grants the
 * record at the end. Setting the data picks a box and fills the queue; each accepted tap then
 * moves the current card to the summary container and shows the next card, the summary, or closes.
 * Closing blocks taps and reports the chest, and the closed step returns the cards before it
 * grants. UnpaidRecord guards both ends, so a record that was already granted neither starts an
 * opening nor pays again.
 */
#include "game/features/chest/view/RewardUnboxingPresenter.h"

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/design/LocaHelper.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/chest/view/LootboxView.h"
#include "game/features/chest/view/ManagerCardRewardCardView.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/managers/view/ManagerBuffView.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "game/ui/widgets/DefaultButton.h"
#include "schema/gamedesign-enums.pb.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/UiPool.h"

#include <charconv>

namespace Zavrinto::Game {

using namespace Engine;
using Core::CoreLogger;

namespace {

/// After the close has ended: longer than the gap between two quick taps.
constexpr float TapGraceAfterClosing = 0.4f;

// The number must fill the whole string: "12" gives 12, while "12a", an empty string or a value
// too large for an int is logged and counts as 0 cards.
int ParseCardAmount(const std::string& amount)
{
    int cards = 0;
    const char* last = amount.data() + amount.size();
    const auto [end, error] = std::from_chars(amount.data(), last, cards);
    if (error == std::errc() && end == last)
        return cards;
    CoreLogger::Error(LoggerGame::Game_Error, "Could not parse reward amount '" + amount + "' to int!");
    return 0;
}

} // namespace

void RewardUnboxingPresenter::OnLoaded()
{
    clickArea->OnClick.Add(this, &RewardUnboxingPresenter::OnNextClick);
    skipToEndButton->OnClick.Add(this, &RewardUnboxingPresenter::OnSkipToEnd);
}

void RewardUnboxingPresenter::OnOpening()
{
    skipToEndContainer->SetActive(true);
}

void RewardUnboxingPresenter::OnSetInitialData()
{
    if (!UnpaidRecord()) {
        CoreLogger::Error(LoggerGame::Game_Ui, "No Resource Changes set when opening reward unboxing popup");
        Close();
        return;
    }

    ReturnCards();
    AssignCurrentLootBoxView(UiData().ResourceChanges.AssetId);
    _lootboxView->ResetAnimation();
    InitializeRewardCardQueue(UiData().ResourceChanges);
    // Taken once the queue is filtered and before taps drain it, because OnNextClick needs the
    // original count to decide whether a summary is due.
    _totalRewardCount = int(_rewardCardQueue.size());

    HideRewardDetails();
    summaryRewardContainer->SetActive(false);
    _lootboxView->SetData(_totalRewardCount);
    _lootboxView->SetRemainingRewardCounterActive(true);
    EnterWhenReady();
}

void RewardUnboxingPresenter::OnClosing()
{
    HoldTaps();
    // The record still counts as unpaid here, since OnClosed is what marks it, so the chest's
    // message goes out before the rewards are granted.
    const RewardUnboxingPresenterUiData* opening = UnpaidRecord();
    if (opening && opening->OptionalChest)
        _messageHubService->Publish(ChestMessages::ChestOpenCompleteMessage{.ChestVO = opening->OptionalChest});
}

void RewardUnboxingPresenter::OnClosed()
{
    // Tidied up first, because whoever hears of the rewards may open this view again.
    const std::shared_ptr<RewardUnboxingPresenterUiData> opening = UnpaidRecord() ? SharedUiData() : nullptr;
    Sequence(*this).AppendInterval(TapGraceAfterClosing).AppendCallback({this, &RewardUnboxingPresenter::ReleaseTaps});
    ReturnCards();
    _lootboxView = nullptr;
    if (!opening)
        return;
    // Marked before the grant, because a listener may open this view again during the call below,
    // and UnpaidRecord must already refuse this record. The local shared pointer keeps the record
    // alive until the call returns, even if the view is given other data.
    _paidRecord = opening;
    _resourceChangesService->HandleWithoutLootFeedback(opening->ResourceChanges,
                                                       DPL::CitiesDataProvider().SelectedQuarter());
}

void RewardUnboxingPresenter::OnDestroy()
{
    // A view unloaded during the grace must not leave the game blocked; a context that has ended took its blockers.
    if (_messageHubService.TryGet()) {
        while (_heldTaps > 0)
            ReleaseTaps();
    }
}

// Each hold is matched by one release, and the count keeps them paired when closings overlap. If
// the view closes twice within the grace, the count reaches 2 and each timer takes back one.
void RewardUnboxingPresenter::HoldTaps()
{
    ++_heldTaps;
    _messageHubService->Publish(
        ShowInteractionBlockerMessage{.Show = true, .Type = ShowInteractionBlockerMessage::BlockerType::Invisible});
}

void RewardUnboxingPresenter::ReleaseTaps()
{
    if (_heldTaps == 0)
        return;
    --_heldTaps;
    _messageHubService->Publish(
        ShowInteractionBlockerMessage{.Show = false, .Type = ShowInteractionBlockerMessage::BlockerType::Invisible});
}

const RewardUnboxingPresenterUiData* RewardUnboxingPresenter::UnpaidRecord() const
{
    // Records are compared by identity, not by content: a new record with the same rewards counts
    // as a new opening. Once the paid record has been freed, lock() gives null, which matches no
    // live record.
    if (!HasUiData() || _paidRecord.lock() == SharedUiData())
        return nullptr;
    return SharedUiData().get();
}

// Visits the whole list even after a match, because the other boxes have to be switched off. If an
// id is listed twice, the last entry is the one used.
void RewardUnboxingPresenter::AssignCurrentLootBoxView(const std::string& assetId)
{
    _lootboxView = nullptr;
    for (const LootBoxViewEntry& entry : lootBoxViews) {
        const bool matches = entry.LootboxDefinitionId == assetId;
        entry.View->Object().SetActive(matches);
        if (matches)
            _lootboxView = entry.View;
    }
    if (_lootboxView)
        return;

    CoreLogger::Error(LoggerGame::Game_Error,
                      "Could not find lootbox view for assetId: " + assetId + ". Falling back to first entry");
    // The loop has just switched this entry off, so it is activated again. The list needs at least
    // one entry, as at(0) throws on an empty one.
    _lootboxView = lootBoxViews.at(0).View;
    _lootboxView->Object().SetActive(true);
}

void RewardUnboxingPresenter::InitializeRewardCardQueue(const ResourceChangesVO& rewards)
{
    // A popup closed early may leave cards here, which would otherwise turn up in the next
    // opening.
    _rewardCardQueue.clear();
    for (const IdleResourceVO& reward : rewards.IdleResources)
        _rewardCardQueue.push_back({reward.Definition, reward.Amount.ToString()});
    for (const ResourceVO& reward : rewards.Resources)
        _rewardCardQueue.push_back({reward.ResourceDefinition, std::to_string(reward.Amount)});
    // A resource that the design data doesn't know has no picture and no name.
    std::erase_if(_rewardCardQueue, [](const RewardCardData& card) { return !card.Definition; });
}

// Called both when the data is set and when the view has opened. The two conditions let whichever
// comes second start the box's entrance.
void RewardUnboxingPresenter::EnterWhenReady()
{
    // The record arrives before the end of an open animation, but after OnOpened where there is none.
    if (_lootboxView && CurrentState() == State::Opened)
        _lootboxView->EnterAnimation();
}

// Taps are ignored until the box has entered and while it is opening. With three rewards, taps 1
// to 3 show the cards, tap 4 the summary and tap 5 closes. A single reward skips the summary, so
// tap 2 closes; with none, the first tap does.
void RewardUnboxingPresenter::OnNextClick()
{
    if (!_lootboxView || !_lootboxView->IsEnterFinished() || _lootboxView->IsOpenPlaying())
        return;

    MoveCurrentCardToSummary();
    const bool hasSeveralRewards = _totalRewardCount > 1;
    if (!_rewardCardQueue.empty()) {
        skipToEndContainer->SetActive(hasSeveralRewards);
        ShowNextReward();
        _lootboxView->AnimateClick();
    } else if (hasSeveralRewards && !summaryRewardContainer->IsActiveSelf()) {
        ShowRewardSummary();
    } else {
        Close();
    }
}

void RewardUnboxingPresenter::ShowNextReward()
{
    const RewardCardData reward = std::move(_rewardCardQueue.front());
    _rewardCardQueue.pop_front();
    UpdateRewardDescription(*reward.Definition);

    RewardCardView& card = CreateRewardCard(reward, true, *spawnRewardContainer);
    _currentRewardCardView = &card;
    card.Animate();
    // Counted after the pop, so the first of three cards leaves the counter at 2.
    _lootboxView->SetRemainingRewardCounter(int(_rewardCardQueue.size()));
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(card.Object()));
}

void RewardUnboxingPresenter::MoveCurrentCardToSummary()
{
    // Emptying the field makes a second call do nothing, which matters because ShowRewardSummary
    // calls this again after OnNextClick has.
    const Handle<RewardCardView> card = std::exchange(_currentRewardCardView, nullptr);
    if (!card)
        return;
    card->DisableAnimation();
    card->Object().SetParent(summaryRewardContainer);
}

// The skip button comes straight here, perhaps with a card still on show and others queued. Taking
// the whole queue leaves it empty, so the next accepted tap finds the summary active and closes.
void RewardUnboxingPresenter::ShowRewardSummary()
{
    MoveCurrentCardToSummary();
    for (const RewardCardData& reward : std::exchange(_rewardCardQueue, {}))
        CreateRewardCard(reward, false, *summaryRewardContainer).DisableAnimation();

    HideRewardDetails();
    _lootboxView->SkipToEnd();
    summaryRewardContainer->SetActive(true);
    _lootboxView->SetRemainingRewardCounterActive(false);
}

RewardCardView& RewardUnboxingPresenter::CreateRewardCard(const RewardCardData& reward, bool animate,
                                                          SceneObject& parent)
{
    const auto* trait = reward.Definition->GetTrait<ManagerResourceTrait>();
    // A manager's card needs both the CARD type and a manager to show; other resources get the
    // plain card. The queue holds amounts as text, so "3" is turned back into 3 here.
    if (trait && trait->Type == CARD && trait->Manager) {
        auto& card = _uiPool->Get<ManagerCardRewardCardView>(managerCardRewardCardTemplate, parent);
        card.SetData(*reward.Definition, *trait->Manager, ParseCardAmount(reward.Amount), animate);
        return card;
    }
    auto& card = _uiPool->Get<RewardCardView>(rewardCardTemplate, parent);
    card.SetData(*reward.Definition, reward.Amount);
    return card;
}

void RewardUnboxingPresenter::ReturnCards()
{
    // Brings a card still on show under the summary container, so that the sweep below covers it
    // too. Inactive children are included because the summary may be hidden.
    MoveCurrentCardToSummary();
    for (RewardCardView* card : summaryRewardContainer->GetComponentsInChildren<RewardCardView>(Inactive::Include))
        card->Reset();
    _uiPool->ReturnAllPooledChildren(summaryRewardContainer);
}

void RewardUnboxingPresenter::UpdateRewardDescription(const ResourceDefinition& resource)
{
    const std::string description = LocaHelper::GetResourceDescription(resource);
    if (!description.empty())
        rewardDescriptionText->SetText(description);
    UpdateManagerBuffInfo(resource);
    rewardDescriptionText->Object().SetActive(!description.empty());
}

void RewardUnboxingPresenter::UpdateManagerBuffInfo(const ResourceDefinition& resource)
{
    // Hidden first, so that each early return leaves no values from the previous card. The trait's
    // type is not checked, so a manager resource that gets a plain card can still show its buff.
    managerBuffView->SetVisibility(false);
    const auto* trait = resource.GetTrait<ManagerResourceTrait>();
    if (!trait || !trait->Manager)
        return;

    const IManagerDataProvider& managers = DPL::ManagerDataProvider();
    const ManagerPtr owned = managers.GetManager(*trait->Manager);
    // One who is still to be found is at level 0, and so shows what level 1 brings.
    const ManagerVO manager = owned ? *owned : ManagerVO(*trait->Manager);
    const ManagerLevelDefinition* next = manager.NextLevelDefinition();
    if (!next)
        return;

    const ManagerUpgradeDifferences change = managers.GetManagerUpgradeDifferences(manager, *next);
    managerBuffView->SetData(change.BuffType, change.CurrentBuffValue, change.NextBuffValue);
    managerBuffView->SetVisibility(true);
}

void RewardUnboxingPresenter::HideRewardDetails()
{
    skipToEndContainer->SetActive(false);
    rewardDescriptionText->Object().SetActive(false);
    managerBuffView->SetVisibility(false);
}

} // namespace Zavrinto::Game
