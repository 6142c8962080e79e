/*
 * Runs the level popup: it shows level, experience and reward cards, starts the level-up action
 * and animates the result. A click only executes the action; the display follows when
 * PlayerLevelChangedMessage arrives. That message refreshes the level, recounts the experience
 * from zero, sends the old cards away and deals new ones. UpdateLevel has to run first on both
 * paths, since the other steps read _currentLevel and _isOnMaxLevel. The timed parts are
 * coroutines and tweens, so a new count or deal first stops the one before it.
 */
#include "game/ui/dialogs/player_level/PlayerLevelPopupPresenter.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/PlayerLevelDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/chest/view/RewardCardView.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/player/PlayerLevelUpAction.h"
#include "game/features/player/PlayerProfileMessages.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/integration/localization/Loca.h"
#include "game/shell/DPL.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/world/camera/CityQuickJumpMessages.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/UiPool.h"

#include <algorithm>

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr float CardJumpPower = 1;
constexpr float CardFlightSeconds = 1;

// The null check comes first because a reward may lack its resource definition; such a reward
// counts as an ordinary one.
bool IsFeatureUnlock(const ResourceVO& reward)
{
    return reward.ResourceDefinition && reward.ResourceDefinition->HasTrait<UnlockFeatureTrait>();
}

bool UnlocksQuarters(const ResourceVO& reward)
{
    return reward.DefinitionId == ResourceConstants::UnlockQuarters;
}

/// What leaving this level pays, the unlocked features first.
std::vector<ResourceVO> RewardsOf(int level)
{
    // The level number itself is the key, so level 7 looks up "7". A level without a definition
    // yields an empty list and therefore no cards.
    const auto* definition = DPL::GameDefinitionDataProvider().Get<PlayerLevelDefinition>(std::to_string(level));
    if (!definition)
        return {};

    std::vector<ResourceVO> rewards = definition->Rewards.Resources;
    // The stable version keeps the authored order within both groups: gold, feature A, gems,
    // feature B becomes feature A, feature B, gold, gems.
    std::stable_partition(rewards.begin(), rewards.end(), IsFeatureUnlock);
    return rewards;
}

} // namespace

void PlayerLevelPopupPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    levelUpBtn->OnClick.Add(this, &PlayerLevelPopupPresenter::OnLevelUpBtnClicked);
    Subscribe<PlayerProfileMessages::PlayerLevelChangedMessage>(
        this, &PlayerLevelPopupPresenter::OnPlayerLevelChangedMessage);

    UpdateLevel();
    // With a duration of 0 there is no visible count on opening, unlike after a level-up.
    UpdateXp(0);
    StartUpdateRewards(true);
    UpdateButton();
}

void PlayerLevelPopupPresenter::OnClosing()
{
    UiPresenterKestro::OnClosing();
    levelUpBtn->OnClick.Clear();
    // The exchange reads and clears the flag in one step, so a popup that is opened again doesn't
    // repeat the quarter sequence without a new unlock.
    if (!std::exchange(_showNewQuartersOnClose, false))
        return;

    auto quarters = DPL::QuarterDataProvider().GetUnlockedUnbuiltQuarters();
    std::ranges::sort(quarters, {}, &QuarterDefinition::DefinitionId);
    messageHubService->Publish(CityQuickJumpMessages::ShowQuartersSequenceMessage{.Quarters = std::move(quarters)});
}

void PlayerLevelPopupPresenter::OnLevelUpBtnClicked()
{
    _actionLocator->PlayerLevelUpAction->Execute({_currentLevel});
}

void PlayerLevelPopupPresenter::OnPlayerLevelChangedMessage()
{
    UpdateLevel();
    // The new level's rewards decide, not those just paid; the design data is authored for that.
    if (std::ranges::any_of(RewardsOf(_currentLevel), UnlocksQuarters))
        _showNewQuartersOnClose = true;

    // The button stays locked while the experience counts up. UpdateButton, run when the count
    // completes, decides whether it can be pressed again.
    levelUpBtn->SetInteractable(false, true);
    // The count after a level-up begins at zero instead of at the value shown for the previous
    // level.
    _shownXp = 0;
    UpdateXp(xpCounterTweenDurationSeconds);

    _coroutineService->StartCoroutine(PlayXpProgressBarAnimation());
    // The exchange hands the old cards to the routine and leaves _currentRewards empty for the new
    // deal. This has to come before StartUpdateRewards, which clears that list and the container.
    _coroutineService->StartCoroutine(AnimateCurrentRewards(std::exchange(_currentRewards, {})));
    StartUpdateRewards(false);
}

void PlayerLevelPopupPresenter::UpdateLevel()
{
    _currentLevel = DPL::PlayerProfileDataProvider().GetPlayerLevel();
    _isOnMaxLevel = DPL::PlayerProfileDataProvider().IsOnMaxLevel(_currentLevel);
    levelText->SetText(std::to_string(_currentLevel));
}

void PlayerLevelPopupPresenter::UpdateXp(float duration)
{
    const IPlayerProfileDataProvider& player = DPL::PlayerProfileDataProvider();
    // The requirement is stored before the count starts, because UpdateXpValue reads it for the
    // text.
    _xpRequiredToLevelUp = player.GetTotalXpNeededForNextLevel();
    xpProgressBar->SetMinValue(0);
    xpProgressBar->SetMaxValue(static_cast<float>(_xpRequiredToLevelUp));

    // Surplus experience is cut to the requirement: with 130 points and 100 needed, the count ends
    // at "100/100".
    const std::int64_t currentXp = std::min(_xpRequiredToLevelUp, player.GetPlayerXp());
    // A count still running would go on writing _shownXp and the text alongside the new one.
    _xpCount.Kill();
    _xpCount = Tweens::Value(_shownXp, currentXp, duration, {this, &PlayerLevelPopupPresenter::UpdateXpValue})
                   .OnComplete({this, &PlayerLevelPopupPresenter::UpdateButton});
}

// Runs for the steps of the count. Saving the value lets the next count start from what is on
// screen. At 40 of 100 the text is "40/100" and the bar stands at 40; on the maximum level the
// text is just "40" and the bar is full.
void PlayerLevelPopupPresenter::UpdateXpValue(std::int64_t shownXp)
{
    _shownXp = shownXp;
    xpText->SetText(_isOnMaxLevel ? std::to_string(shownXp) : Format("{0}/{1}", shownXp, _xpRequiredToLevelUp));
    xpProgressBar->SetValue(_isOnMaxLevel ? xpProgressBar->MaxValue() : static_cast<float>(shownXp));
}

void PlayerLevelPopupPresenter::UpdateButton()
{
    std::string refusal;
    levelUpBtn->SetInteractable(_actionLocator->PlayerLevelUpAction->CanExecute({_currentLevel}, &refusal), true);

    namespace Keys = LocaKeys::Base::PlayerLevelUpPopup;
    // An empty refusal means the level-up is possible. A reason other than the two tested below
    // leaves the description as it was.
    if (refusal.empty())
        descriptionText->SetText(Loca::GetText(Keys::EnoughXPDescription));
    else if (refusal == ActionErrors::NotEnoughResources)
        descriptionText->SetText(Loca::GetText(Keys::NotEnoughXPDescription));
    else if (refusal == ActionErrors::DefinitionNotFound)
        descriptionText->SetText(Loca::GetText(Keys::MaxLevelReachedDescription));
}

Routine PlayerLevelPopupPresenter::PlayXpProgressBarAnimation()
{
    co_yield WaitForSeconds{xpUpdateAnimationDelaySeconds};
    progressBarAnimation->Play();
}

// The cards are taken by value so that the coroutine owns its list across the waits; a reference
// could outlive the caller's list.
Routine PlayerLevelPopupPresenter::AnimateCurrentRewards(Cards granted)
{
    // The cards all change parent before the first wait. RemoveRewardCards works on the children
    // of spawnRewardContainer, so cards left there would be cleared with the old deal.
    for (const auto& card : granted)
        card->Object().SetParent(grantedRewardsContainer, Keep::WorldPose);

    for (const auto& card : granted) {
        SceneObject& object = card->Object();
        Tweens::LocalJump(object, Vector3(0), CardJumpPower, 1, CardFlightSeconds);
        co_yield WaitForSeconds{rewardAnimationGapSeconds};
        // The shrink starts one gap after the jump and takes as long. With a gap of 0.25 seconds a
        // card jumps at 0, shrinks from 0.25 and is destroyed at 1.25, while the next one jumps at
        // 0.25.
        Tweens::Scale(object, 0, CardFlightSeconds).OnComplete({&object, &SceneObject::Destroy});
    }
}

void PlayerLevelPopupPresenter::StartUpdateRewards(bool showInstantly)
{
    // Cards that are still being dealt would be added to the new ones.
    _dealing.Stop();
    _dealing = _coroutineService->StartCoroutine(UpdateRewards(showInstantly));
}

Routine PlayerLevelPopupPresenter::UpdateRewards(bool showInstantly)
{
    spawnRewardContainer->SetActive(!_isOnMaxLevel);
    if (_isOnMaxLevel) {
        // Hiding the reward container changes the space the content needs, so the layouts are
        // rebuilt at once before the routine ends.
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rootContent);
        LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        co_return;
    }

    RemoveRewardCards();
    // The loop keeps the returned list alive in the coroutine's frame, so reward stays valid
    // across the waits.
    for (const ResourceVO& reward : RewardsOf(_currentLevel)) {
        RewardCardView& card = AddRewardCard(reward);
        card.UpdateRewardCardSide(!showInstantly);
        if (showInstantly) {
            card.DisableAnimation();
            continue;
        }
        // The flip follows when the first animation reports back. The capture refers to the card
        // itself, not to the loop's local name, so it holds after this pass has ended.
        card.Animate({&card, [&card] { card.PlayFlipAnimation(true); }});
        co_yield WaitForSeconds{rewardAnimationGapSeconds};
    }
}

void PlayerLevelPopupPresenter::RemoveRewardCards()
{
    // The cards are reset while they are still children of the container, since the search goes
    // through its children. Inactive ones are included so that a hidden card doesn't go back with
    // old state.
    for (RewardCardView* card : spawnRewardContainer->GetComponentsInChildren<RewardCardView>(Inactive::Include))
        card->Reset();
    _uiPool->ReturnAllPooledChildren(spawnRewardContainer);
    _currentRewards.clear();
}

RewardCardView& PlayerLevelPopupPresenter::AddRewardCard(const ResourceVO& reward)
{
    // A feature unlock shows no number, except for quarters, where the amount matters: 500 coins
    // show "500", a plain feature shows nothing, and two quarters show "2".
    const bool showsAmount = !IsFeatureUnlock(reward) || UnlocksQuarters(reward);
    auto& card = _uiPool->Get<RewardCardView>(rewardCardTemplate, *spawnRewardContainer);
    card.SetData(Require(reward.ResourceDefinition, "The reward's resource"),
                 showsAmount ? std::to_string(reward.Amount) : "", nullptr);
    _currentRewards.emplace_back(&card);
    return card;
}

} // namespace Zavrinto::Game
