/*
 * Turns each spawn message into a flying icon or a particle burst. A gain passes through StartFly,
 * FlyToTarget and ShrinkAway, a loss through StartFlyNegative and Drop, and both return their item
 * to the pool through Enqueue. Items are reused, so each flight first sets the scale, effects and
 * position that an earlier one may have changed. Every branch has a point where it calls the
 * message's OnReachTargetAction, even when nothing flies.
 */
#include "game/ui/loot/LootFeedbackPresenter.h"

#include "engine/animation/Tweens.h"
#include "engine/animation/UiAnimated.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/design/DesignIds.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/ui/loot/LootFeedbackFlyItemView.h"
#include "game/ui/services/WorldCameraModel.h"
#include "modules/camera/CameraExtensions.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/UiPool.h"
#include "zavcore/ui/UiRoot.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr float HopHeight = 1;

// Empty both without a spawn position and for a position that has no size.
std::optional<Vector2> SpawnSizeOf(const SpawnLootFeedbackMessage& message)
{
    return message.SpawnPosition ? message.SpawnPosition->SizeDelta : std::nullopt;
}

/// Puts the item in place unseen. What is added to the sequence runs once the item has shown up.
Sequence AppearAt(LootFeedbackFlyItemView& item, Vector3 position, float delayInSeconds)
{
    SceneObject& object = item.Object();
    // Show has just activated the item, so it is hidden again until the delay is over.
    item.Hide();
    object.SetLocalPosition(position);
    item.startEffect->SetActive(true);
    item.particleTrail->SetActive(false);
    item.endEffect->SetActive(false);

    const Sequence sequence(object);
    if (delayInSeconds > 0)
        sequence.AppendInterval(delayInSeconds);
    return sequence.AppendCallback({&object, [&object] { object.SetActive(true); }});
}

} // namespace

void LootFeedbackPresenter::OnLoaded()
{
    // GetCanvasPoint converts into this rectangle, so the presenter must sit below a Canvas.
    _rootCanvasRectTransform = &RectTransform::Of(Object().GetComponentInParent<Canvas>()->RootCanvas().Object());

    // All are taken before any is returned, or the pool would hand out the same one each time.
    std::vector<Item> items;
    // Only the template for gains is stocked in advance.
    for (int count = 0; count < prePoolItemsAmount; ++count)
        items.push_back(TakeItem(templateLootFeedbackFlyItemView));
    for (const Item& item : items)
        Enqueue(item);
}

void LootFeedbackPresenter::OnOpened()
{
    _messageHubService->Subscribe(this, &LootFeedbackPresenter::OnSpawnLootFeedbackMessage);
}

void LootFeedbackPresenter::OnClosed()
{
    // This stops new messages only. Flights that have begun are not ended here.
    _messageHubService->UnsubscribeAll(this);
}

void LootFeedbackPresenter::OnSpawnLootFeedbackMessage(const SpawnLootFeedbackMessage& message)
{
    if (message.SpawnPosition && message.SpawnPosition->CollectionType == CollectionType::BurstParticle) {
        SpawnBurstLootFeedback(message);
        // The burst has no arrival to wait for, so the action runs at once, also when no burst
        // could be spawned.
        message.OnReachTargetAction();
        return;
    }

    const LootFeedbackResource& payload = *message.LootFeedbackResource;
    // Show would throw without a definition, so the action runs and no item is taken.
    if (!payload.Definition()) {
        message.OnReachTargetAction();
        return;
    }

    const Item item =
        TakeItem(payload.Positive() ? templateLootFeedbackFlyItemView : templateLootFeedbackFlyItemNegativeView);
    item->Show(payload);
    if (payload.Positive())
        StartFly(item, message);
    else
        StartFlyNegative(item, message);
}

Vector3 LootFeedbackPresenter::GetCanvasPoint(const std::optional<LootFeedbackPosition>& position) const
{
    // A missing position and one that yields no point both end up at the canvas origin, as does a
    // missing camera below.
    const std::optional<Vector3> point = position ? position->GetPosition() : std::nullopt;
    if (!point)
        return {0, 0, 0};

    const bool isInWorld = position->Source == LootFeedbackPositionSource::World;
    const Camera* camera = isInWorld ? _worldCameraModel->WorldCamera() : _uiRoot->UiCamera();
    if (!camera)
        return {0, 0, 0};
    return {Modules::CameraExtensions::FromWorldToCanvasPoint(*camera, *point, *_rootCanvasRectTransform), 0};
}

LootFeedbackPresenter::Item LootFeedbackPresenter::TakeItem(const Template& itemTemplate)
{
    return &_uiPool->Get<LootFeedbackFlyItemView>(itemTemplate, *lootFeedbackItemsRoot);
}

void LootFeedbackPresenter::Enqueue(Item item)
{
    item->Hide();
    _uiPool->ReturnPooledObject(&item->Object());
}

void LootFeedbackPresenter::StartFly(Item item, const SpawnLootFeedbackMessage& message)
{
    SceneObject& object = item->Object();
    const std::optional<Vector2> spawnSize = SpawnSizeOf(message);
    // With a spawn size the item starts at full scale in that size, otherwise it grows from 0 in
    // its authored size. With a spawn size of 200 and an authored size of 80, it starts at 200 and
    // shrinks to 80 on the way to the target.
    object.SetLocalScale(Vector3(spawnSize ? 1 : 0));
    item->iconWidgetTransform->SetSizeDelta(spawnSize.value_or(item->DefaultSizeDelta()));
    Tweens::Scale(object, 1, appearTime);

    const Vector3 start = GetCanvasPoint(message.SpawnPosition);
    // The hop ends at a random point at most itemJumpRadius away from the start, which spreads out
    // items that spawn together.
    const Vector3 hopEnd = start + Vector3(Random::Shared().InsideUnitCircle() * itemJumpRadius, 0);
    // The last callback captures the message by value, because it runs long after this method has
    // returned.
    AppearAt(*item, start, message.DelayInSeconds)
        .Append(Tweens::LocalJump(object, hopEnd, HopHeight, 1, appearTime))
        .AppendInterval(waitTimeOnTheGround)
        .AppendCallback({this, [this, item, message] { FlyToTarget(item, message); }});
}

void LootFeedbackPresenter::FlyToTarget(Item item, const SpawnLootFeedbackMessage& message)
{
    // Without a target the action runs now and the item shrinks where it lies.
    if (!message.TargetPosition || !message.TargetPosition->HasPosition()) {
        message.OnReachTargetAction();
        ShrinkAway(item, dieWithoutLootFeedbackTime);
        return;
    }

    // The action is copied, since the message may be gone by the time the item lands.
    const auto land = [this, item, onReachTarget = message.OnReachTargetAction] {
        onReachTarget();
        item->endEffect->SetActive(true);
        item->particleTrail->SetActive(false);
        ShrinkAway(item, appearTime);
    };
    item->particleTrail->SetActive(true);
    Tweens::LocalJump(item->Object(), GetCanvasPoint(message.TargetPosition), jumpHeight, 1, itemFlyDuration)
        .SetEase(jumpEase)
        .OnComplete({this, land});
    if (SpawnSizeOf(message))
        Tweens::Resize(*item->iconWidgetTransform, item->DefaultSizeDelta(), itemFlyDuration);
}

void LootFeedbackPresenter::ShrinkAway(Item item, float seconds)
{
    Tweens::Scale(item->Object(), 0, seconds).OnComplete({this, [this, item] { Enqueue(item); }});
}

void LootFeedbackPresenter::StartFlyNegative(Item item, const SpawnLootFeedbackMessage& message)
{
    item->Object().SetLocalScale(Vector3(negativeStartScale));
    Tweens::Scale(item->Object(), 1, negativeScaleUpTimeBeginning);

    // The item starts above its spawn point by the distance that Drop takes away again. With a
    // spawn height of 100 and a distance of 40 it appears at 140 and sinks to 100.
    const Vector3 start = GetCanvasPoint(message.SpawnPosition) + Axis::Up * negativeDropDistance;
    // A loss calls the action as soon as the item appears, before it drops.
    AppearAt(*item, start, message.DelayInSeconds)
        .AppendCallback(message.OnReachTargetAction)
        .AppendCallback({this, [this, item] { Drop(item); }});
}

void LootFeedbackPresenter::Drop(Item item)
{
    SceneObject& object = item->Object();
    item->particleTrail->SetActive(true);
    // The previous drop may have left the alpha at 0.
    item->canvasGroup->SetAlpha(1);
    const Tween fade = Tweens::Fade(*item->canvasGroup, 0, negativeFadeDuration).SetDelay(negativeFadeDelay);
    Tweens::Scale(object, negativeScaleDownAtEnd, negativeDropDuration);

    const auto finish = [this, item, fade] {
        // It would go on fading the item's next use.
        fade.Kill();
        Enqueue(item);
    };
    // The end of the move returns the item, so a fade that would last longer is cut short.
    Tweens::LocalMoveY(object, object.LocalPosition().y - negativeDropDistance, negativeDropDuration)
        .SetEase(negativeMoveJumpEase)
        .OnComplete({this, finish});
}

void LootFeedbackPresenter::SpawnBurstLootFeedback(const SpawnLootFeedbackMessage& message)
{
    const std::string resourceId = message.LootFeedbackResource->DefinitionId();
    const Template* burstTemplate = BurstTemplateOf(resourceId);
    // The pointer is null for a resource that has no burst, and the template itself is empty when
    // none is assigned.
    if (!burstTemplate || !*burstTemplate) {
        Core::CoreLogger::Error(LoggerGame::Game_Error, "There is no burst template for the resource " + resourceId);
        return;
    }

    SceneObject& burst = _uiPool->Get(*burstTemplate, *lootFeedbackItemsRoot);
    burst.SetLocalPosition(GetCanvasPoint(message.SpawnPosition));
    auto* particles = burst.GetComponentInChildren<ParticleSystem>();
    if (!particles) {
        // The instance is destroyed, not returned, so the pool can't hand it out again.
        burst.Destroy();
        Core::CoreLogger::Error(LoggerGame::Game_Error, "The burst template has no particle system: " + resourceId);
        return;
    }

    ParticleSettings& settings = particles->settings;
    settings.Space = SimulationSpace::Local;
    particles->Play();
    // A particle emitted at the very end still lives its full lifetime. With a duration of 1, a
    // longest lifetime of 2 and a speed of 2, the burst goes back after 1.5 s.
    EnqueueAfterTime((settings.StartLifetime.Max + settings.Duration) / settings.SimulationSpeed, burst);
}

const Template* LootFeedbackPresenter::BurstTemplateOf(const std::string& resourceId) const
{
    if (resourceId == ResourceConstants::SoftCurrency)
        return &templateCoinBurstView;
    if (resourceId == ResourceConstants::City)
        return &templateCashBurstView;
    return nullptr;
}

void LootFeedbackPresenter::EnqueueAfterTime(float seconds, SceneObject& burst)
{
    // Not a routine, which would end with the view and leave the burst to play again at its next opening.
    Sequence(burst).AppendInterval(seconds).AppendCallback(
        {this, [this, &burst] { _uiPool->ReturnPooledObject(&burst); }});
}

} // namespace Zavrinto::Game
