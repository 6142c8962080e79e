/*
 * Turns resource gains into flying items and picks the HUD element that each one flies to. The
 * overloads for bundles and lists break their input down into single resources, which all end in
 * StartLootFeedback. There an item without a gain is dropped, a target is chosen and told, and a
 * message asks for the item to be spawned. The registrations are read afresh for each item, so a
 * change to them affects only items started later.
 */
#include "game/features/loot/LootFeedbackService.h"

#include "game/features/loot/SpawnLootFeedbackMessage.h"
#include "game/integration/logger/LoggerGame.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

namespace {

bool Accepts(const LootFeedbackRegistration& registration, const std::string& definitionId)
{
    return registration.LootFeedbackInterface && std::ranges::count(registration.Resources, definitionId) > 0;
}

} // namespace

void LootFeedbackService::ShowLootFeedback(const ResourceChangesVO& resourceChanges, const SpawnPosition& spawnPosition,
                                           float delayInSeconds)
{
    ShowLootFeedback(resourceChanges.Resources, spawnPosition, delayInSeconds);
    // Idle resources all start at the given delay; only the list of integer resources is
    // staggered.
    for (const IdleResourceVO& resource : resourceChanges.IdleResources)
        ShowLootFeedback(resource, spawnPosition, delayInSeconds);
}

void LootFeedbackService::ShowLootFeedback(const std::vector<ResourceVO>& resources, const SpawnPosition& spawnPosition,
                                           float delayInSeconds)
{
    float offset = 0;
    for (const ResourceVO& entry : resources) {
        // Such an entry is passed on whole. If its amount is not positive it is dropped further
        // down, yet it still takes up its gap in the sequence.
        if (entry.Amount <= 0 || !entry.ResourceDefinition) {
            ShowLootFeedback(entry, spawnPosition, delayInSeconds + offset);
        } else {
            const std::int64_t itemCount = std::min(entry.Amount, MaxItemsPerEntry);
            ResourceVO item = entry;
            for (std::int64_t index = 0; index < itemCount; ++index) {
                // The items add up to the entry's amount. With 53 and a cap of 50, the first 49
                // items carry 1 each and the last carries 53 - 49 = 4.
                item.Amount = index == itemCount - 1 ? entry.Amount - index : 1;
                ShowLootFeedback(item, spawnPosition, delayInSeconds + offset);
                offset += LootFeedbackDelayBetweenStorageSeparateItems;
            }
        }
        // This comes on top of the gap after the last item, so an entry of 3 puts the next one 3 *
        // 0.1 + 0.15 = 0.45 seconds later.
        offset += LootFeedbackDelayBetweenItems;
    }
}

void LootFeedbackService::ShowLootFeedback(const ResourceVO& resource, const SpawnPosition& spawnPosition,
                                           float delayInSeconds)
{
    StartLootFeedback(std::make_shared<LootFeedbackRegularResourceAdapter>(resource), spawnPosition, delayInSeconds);
}

void LootFeedbackService::ShowLootFeedback(const IdleResourceVO& resource, const SpawnPosition& spawnPosition,
                                           float delayInSeconds)
{
    StartLootFeedback(std::make_shared<LootFeedbackIdleResourceAdapter>(resource), spawnPosition, delayInSeconds);
}

void LootFeedbackService::AddLootFeedbackRegistration(LootFeedbackRegistration registration)
{
    // The first registration under an id stays, so an element has to remove its old one before it
    // can register again with other data.
    if (std::ranges::count(_lootFeedbackRegistrations, registration.Id, &LootFeedbackRegistration::Id) > 0) {
        Core::CoreLogger::Error(LoggerGame::Game_Error,
                                "Tried to register a loot feedback that was already there: " + registration.Id);
        return;
    }
    _lootFeedbackRegistrations.push_back(std::move(registration));
}

void LootFeedbackService::RemoveLootFeedbackRegistration(std::string_view id)
{
    std::erase_if(_lootFeedbackRegistrations, [id](const auto& registration) { return registration.Id == id; });
}

LootFeedbackService::Target LootFeedbackService::GetHighestPriorityRegistrationAndUpdateLowerPriorityRegistrations(
    const LootFeedbackResourcePtr& item)
{
    const std::string definitionId = item->DefinitionId();
    // Collected first, because a target that updates may change the registrations.
    std::vector<Target> accepting;
    std::optional<std::size_t> best;
    // Starting at 0 keeps negative priorities from winning, though they are still collected and
    // updated below. Priorities 0, 3, 3 and -1 choose the third.
    int bestPriority = 0;
    for (const LootFeedbackRegistration& registration : _lootFeedbackRegistrations) {
        if (!Accepts(registration, definitionId))
            continue;
        if (registration.Priority >= bestPriority) {
            best = accepting.size();
            bestPriority = registration.Priority;
        }
        accepting.push_back(registration.LootFeedbackInterface);
    }

    for (std::size_t index = 0; index < accepting.size(); ++index) {
        // An empty best differs from every index, so without a winner all accepting targets
        // update. The handle is tested again because an earlier target's update may have ended
        // this one's life.
        if (index != best && accepting[index])
            accepting[index]->OnUpdateWithoutFeedback(item);
    }
    return best ? accepting[*best] : Target();
}

void LootFeedbackService::StartLootFeedback(const LootFeedbackResourcePtr& item, const SpawnPosition& spawnPosition,
                                            float delayInSeconds)
{
    // Stops before any target is chosen, so losses and zero amounts don't reach the targets at
    // all, not even as an update without feedback.
    if (!item->Positive())
        return;

    const Target target = GetHighestPriorityRegistrationAndUpdateLowerPriorityRegistrations(item);
    if (target)
        target->OnLootFeedbackStarts(item);
    // Links the pending item to its arrival, as both calls pass the same number. It is used up
    // even without a target, so the numbers that targets see can have gaps.
    const int identifier = _nextFeedBackIdentifier++;
    if (target)
        target->SetPendingLootFeedback(item, identifier);

    // Keeps the item alive through the shared pointer, but holds the target only by handle, so the
    // target is tested again on arrival.
    const auto arrive = [target, item, identifier] {
        if (target)
            target->OnLootItemArrived(item, identifier);
    };
    // The target's position is read now, not on arrival. It comes after the target has heard of
    // the item, so it reflects any change the target made in response.
    _messageHubService.Publish(SpawnLootFeedbackMessage{
        .LootFeedbackResource = item,
        .SpawnPosition = spawnPosition,
        .TargetPosition = target ? std::optional(target->GetTargetPosition()) : std::nullopt,
        .OnReachTargetAction = {this, arrive},
        .DelayInSeconds = delayInSeconds,
    });
}

} // namespace Zavrinto::Game
