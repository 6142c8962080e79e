#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Template.h"
#include "game/features/chest/RewardUnboxingPresenterUiData.h"
#include "zavcore/ui/UiPresenter.h"

#include <deque>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Zavrinto::Core {
class IMessageHubService;
class UiPool;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class DefaultButton;
class IResourceChangesService;
class LootboxView;
class ManagerBuffView;
class RewardCardView;

/// Hands out a set of rewards from a box, a card for each tap, and then shows them all together.
/// The rewards are granted when it has closed, however that came about. Taps stay blocked from the start of the close
/// until a moment after its end, so that the last of a player's quick taps does not land on what lies beneath.
class RewardUnboxingPresenter final : public Core::TypedUiPresenter<RewardUnboxingPresenterUiData> {
public:
    struct LootBoxViewEntry {
        std::string LootboxDefinitionId;
        Engine::Handle<LootboxView> View;
    };

    Engine::Handle<Engine::SceneObject> spawnRewardContainer;
    Engine::Handle<Engine::SceneObject> summaryRewardContainer;
    Engine::Template rewardCardTemplate;
    Engine::Template managerCardRewardCardTemplate;
    /// The first stands in for an asset id that has no box.
    std::vector<LootBoxViewEntry> lootBoxViews;
    Engine::Handle<Engine::Button> clickArea;
    Engine::Handle<DefaultButton> skipToEndButton;
    Engine::Handle<Engine::SceneObject> skipToEndContainer;
    Engine::Handle<Engine::Text> rewardDescriptionText;
    Engine::Handle<ManagerBuffView> managerBuffView;

private:
    struct RewardCardData {
        const ResourceDefinition* Definition = nullptr;
        std::string Amount;
    };

    void OnLoaded() override;
    void OnOpening() override;
    void OnSetInitialData() override;
    void OnOpened() override { EnterWhenReady(); }
    void OnClosing() override;
    void OnClosed() override;
    void OnDestroy() override;

    void AssignCurrentLootBoxView(const std::string& assetId);
    void InitializeRewardCardQueue(const ResourceChangesVO& rewards);
    void EnterWhenReady();

    void OnNextClick();
    void OnSkipToEnd() { ShowRewardSummary(); }
    void ShowNextReward();
    void MoveCurrentCardToSummary();
    void ShowRewardSummary();
    RewardCardView& CreateRewardCard(const RewardCardData& reward, bool animate, Engine::SceneObject& parent);
    void ReturnCards();

    void UpdateRewardDescription(const ResourceDefinition& resource);
    void UpdateManagerBuffInfo(const ResourceDefinition& resource);
    void HideRewardDetails();
    void HoldTaps();
    void ReleaseTaps();
    /// The record of this opening, unless it has been handed out already.
    const RewardUnboxingPresenterUiData* UnpaidRecord() const;

    Engine::Inject<Core::UiPool> _uiPool;
    Engine::Inject<IResourceChangesService> _resourceChangesService;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    std::deque<RewardCardData> _rewardCardQueue;
    /// Null until this opening's record has arrived.
    Engine::Handle<LootboxView> _lootboxView;
    int _totalRewardCount = 0;
    Engine::Handle<RewardCardView> _currentRewardCardView;
    /// An opening without a record keeps the previous one, whose rewards must not be handed out twice.
    std::weak_ptr<const RewardUnboxingPresenterUiData> _paidRecord;
    /// Blockers asked for by closings whose grace has not yet run out.
    int _heldTaps = 0;
};

} // namespace Zavrinto::Game
