/*
 * Feeds a HUD counter with changes to the resources whose ids were given to Init. While open, the
 * component is registered with the loot service as a target and listens for resource updates;
 * losses and immediate changes go straight to the arrival callback, while other changes go to the
 * service and come back through OnLootItemArrived. The id list is shared by all of these steps as
 * the filter, and the service gets its own copy through Register. Resources still on their way are
 * kept in a map under the identifier that came with them.
 */
#include "game/ui/loot/LootFeedbackRegistrationComponent.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/features/loot/ILootFeedbackService.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/BaseQuarterPresenter.h"
#include "game/integration/logger/LoggerGame.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

/// Where in the town a gain was made, if that can be told.
std::optional<LootFeedbackPosition> SpawnPositionOf(const IResourceChangeOrigin* origin)
{
    // A change without an origin skips the scene search, and without a quarter presenter there is
    // nothing to ask for positions, so both give no position.
    const auto* quarters = origin ? SceneManager::Instance().FindObjectOfType<BaseQuarterPresenter>() : nullptr;
    if (!quarters)
        return std::nullopt;

    if (const auto* milestone = dynamic_cast<const BuildingMilestoneResourceChangeOrigin*>(origin)) {
        const Vector3 slot =
            quarters->GetBuildingSlotPosition(*milestone->Quarter->QuarterDefinition, milestone->Building->BuildingSlot,
                                              CityGroupCell::Orientation::Center);
        return LootFeedbackPosition(LootFeedbackPositionSource::World, slot);
    }
    if (const auto* production = dynamic_cast<const QuarterProductionResourceChangeOrigin*>(origin)) {
        const Vector3 center = quarters->GetQuarterCenterPosition(*production->Quarter->QuarterDefinition);
        return LootFeedbackPosition(LootFeedbackPositionSource::World, center);
    }
    return std::nullopt;
}

} // namespace

// Callbacks left out of a further call are replaced by empty ones. An id given twice is stored
// twice, which Accepts does not notice because it only asks for a count above zero.
void LootFeedbackRegistrationComponent::Init(const std::vector<std::string>& definitionIds, int priority,
                                             OnLootFeedbackArrivedCallback onArrived,
                                             OnLootFeedbackStartsCallback onStarts)
{
    std::ranges::copy(definitionIds, std::back_inserter(_lootFeedbackRegistrationDefinitionIds));
    _priority = priority;
    _onLootFeedbackArrived = std::move(onArrived);
    _onLootFeedbackStarts = std::move(onStarts);

    // The service holds a copy of the ids.
    if (_isRegistered)
        Register();
}

void LootFeedbackRegistrationComponent::OnOpening()
{
    // Registering comes first, so that the service already knows this target when the first update
    // hands it a gain.
    Register();
    _messageHubService->Subscribe(this, &LootFeedbackRegistrationComponent::OnResourceUpdatedMessage);
}

void LootFeedbackRegistrationComponent::OnClosed()
{
    _lootFeedbackService->RemoveLootFeedbackRegistration(RegistrationId());
    // With the flag cleared, an Init while closed only stores its values, and the next opening
    // registers them.
    _isRegistered = false;
    _messageHubService->UnsubscribeAll(this);
}

void LootFeedbackRegistrationComponent::OnUpdateWithoutFeedback(const LootFeedbackResourcePtr& resource)
{
    if (Accepts(resource->DefinitionId()))
        _onLootFeedbackArrived(resource);
}

void LootFeedbackRegistrationComponent::OnLootItemArrived(const LootFeedbackResourcePtr& resource, int identifier)
{
    // Erased before the callback runs, so a callback that asks for the pending resources no longer
    // finds the one that has just landed.
    _pendingLootFeedback.erase(identifier);
    if (!Accepts(resource->DefinitionId()))
        return;

    if (wobbleTarget)
        Wobble();
    _onLootFeedbackArrived(resource);
}

LootFeedbackPosition LootFeedbackRegistrationComponent::GetTargetPosition()
{
    // A lacking target is logged once for each accepted id, and a position is returned all the
    // same.
    if (!lootFeedbackTarget) {
        for (const std::string& id : _lootFeedbackRegistrationDefinitionIds)
            Core::CoreLogger::Error(LoggerGame::Game_Error,
                                    "LootFeedbackRegistrationComponent had no goal defined. Item id: " + id);
    }
    return {LootFeedbackPositionSource::UI, lootFeedbackTarget.Get()};
}

void LootFeedbackRegistrationComponent::SetPendingLootFeedback(const LootFeedbackResourcePtr& resource, int identifier)
{
    if (Accepts(resource->DefinitionId()))
        _pendingLootFeedback[identifier] = resource;
}

std::vector<LootFeedbackResourcePtr> LootFeedbackRegistrationComponent::GetPendingLootFeedback() const
{
    std::vector<LootFeedbackResourcePtr> pending;
    // The map is sorted, so the result runs from the lowest identifier to the highest.
    for (const auto& [identifier, resource] : _pendingLootFeedback)
        pending.push_back(resource);
    return pending;
}

bool LootFeedbackRegistrationComponent::Accepts(const std::string& definitionId) const
{
    return std::ranges::count(_lootFeedbackRegistrationDefinitionIds, definitionId) > 0;
}

std::string LootFeedbackRegistrationComponent::RegistrationId() const
{
    // Taken from the scene object, so that adding and removing name the same registration.
    return std::to_string(Object().InstanceId());
}

void LootFeedbackRegistrationComponent::Register()
{
    // The old entry has to go first, since the new one carries the same id.
    if (_isRegistered)
        _lootFeedbackService->RemoveLootFeedbackRegistration(RegistrationId());
    _lootFeedbackService->AddLootFeedbackRegistration({.Id = RegistrationId(),
                                                       .Priority = _priority,
                                                       .Resources = _lootFeedbackRegistrationDefinitionIds,
                                                       .LootFeedbackInterface = this});
    _isRegistered = true;
}

void LootFeedbackRegistrationComponent::OnResourceUpdatedMessage(
    const ResourceMessages::ResourceUpdatedMessage& message)
{
    for (const ResourceVO& change : message.ChangedResources) {
        if (!Accepts(change.DefinitionId))
            continue;
        // An amount of 50 goes to the service and -50 straight to the callback; with
        // ShowFeedbackImmediately both go straight there. An amount of 0 counts as a gain here.
        if (message.ShowFeedbackImmediately || change.Amount < 0)
            _onLootFeedbackArrived(std::make_shared<LootFeedbackRegularResourceAdapter>(change));
        else
            _lootFeedbackService->ShowLootFeedback(change, SpawnPositionOf(message.Origin.get()));
    }
}

void LootFeedbackRegistrationComponent::Wobble()
{
    // Also runs when the tween completes, by which time the target may be gone, hence the second
    // check.
    const auto rest = [this] {
        if (wobbleTarget)
            wobbleTarget->SetLocalScale(Vector3(1));
    };
    // A punch cut short can leave the scale off its resting value of 1, so it is reset before the
    // next punch starts from it.
    _punchScaleTween.Kill();
    rest();
    _punchScaleTween = Tweens::PunchScale(*wobbleTarget, Vector3(hudWobbleStrength), hudWobbleDuration,
                                          hudWobbleVibrato, hudWobbleElasticity)
                           .OnComplete({this, rest});
}

} // namespace Zavrinto::Game
