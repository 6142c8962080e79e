#pragma once

#include "engine/animation/Ease.h"
#include "engine/container/Inject.h"
#include "engine/scene/Template.h"
#include "game/features/loot/SpawnLootFeedbackMessage.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Core {
class IMessageHubService;
class UiPool;
class UiRoot;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class LootFeedbackFlyItemView;
class WorldCameraModel;

/// Shows each SpawnLootFeedbackMessage as an item that hops, rests and flies to its target, or as a burst.
/// Whatever goes wrong, and also once the view has closed, the message's arrival action is run: counters wait for it.
class LootFeedbackPresenter final : public Core::UiPresenter {
public:
    Engine::Template templateLootFeedbackFlyItemView;
    Engine::Template templateLootFeedbackFlyItemNegativeView;
    /// For the idle currency, and for the city's.
    Engine::Template templateCoinBurstView;
    Engine::Template templateCashBurstView;
    /// At the canvas's pivot, and not scaled.
    Engine::Handle<Engine::SceneObject> lootFeedbackItemsRoot;
    int prePoolItemsAmount = 0;

    // A gain. Times are seconds, and distances canvas units.
    float jumpHeight = 0.1f;
    Engine::Ease jumpEase = Engine::Ease::Linear;
    float waitTimeOnTheGround = 1;
    /// For growing, for the hop, and for shrinking at the target.
    float appearTime = 1;
    float dieWithoutLootFeedbackTime = 1;
    float itemFlyDuration = 1;
    float itemJumpRadius = 100;

    // A loss.
    float negativeDropDuration = 1;
    float negativeFadeDuration = 1;
    float negativeFadeDelay = 0.5f;
    float negativeDropDistance = 150;
    float negativeScaleDownAtEnd = 0.8f;
    float negativeStartScale = 0.9f;
    float negativeScaleUpTimeBeginning = 0.2f;
    Engine::Ease negativeMoveJumpEase = Engine::Ease::OutSine;

private:
    using Item = Engine::Handle<LootFeedbackFlyItemView>;

    void OnLoaded() override;
    void OnOpened() override;
    void OnClosed() override;

    void OnSpawnLootFeedbackMessage(const SpawnLootFeedbackMessage& message);
    Engine::Vector3 GetCanvasPoint(const std::optional<LootFeedbackPosition>& position) const;
    Item TakeItem(const Engine::Template& itemTemplate);
    void Enqueue(Item item);

    void StartFly(Item item, const SpawnLootFeedbackMessage& message);
    void FlyToTarget(Item item, const SpawnLootFeedbackMessage& message);
    void ShrinkAway(Item item, float seconds);
    void StartFlyNegative(Item item, const SpawnLootFeedbackMessage& message);
    void Drop(Item item);

    void SpawnBurstLootFeedback(const SpawnLootFeedbackMessage& message);
    const Engine::Template* BurstTemplateOf(const std::string& resourceId) const;
    void EnqueueAfterTime(float seconds, Engine::SceneObject& burst);

    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<WorldCameraModel> _worldCameraModel;
    Engine::Inject<Core::UiPool> _uiPool;
    Engine::Inject<Core::UiRoot> _uiRoot;
    Engine::Handle<Engine::RectTransform> _rootCanvasRectTransform;
};

} // namespace Zavrinto::Game
