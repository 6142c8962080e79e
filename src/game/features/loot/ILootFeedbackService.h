#pragma once

#include "game/features/loot/LootFeedbackRegistration.h"
#include "game/features/resources/ResourceChangesVO.h"

namespace Zavrinto::Game {

/// Splits gains into items that fly to the HUD, and chooses the target of each. It draws nothing: every item is a
/// SpawnLootFeedbackMessage. Losses never fly.
class ILootFeedbackService {
public:
    using SpawnPosition = std::optional<LootFeedbackPosition>;

    virtual ~ILootFeedbackService() = default;

    /// The integer resources as a list, and then one item for each idle amount.
    virtual void ShowLootFeedback(const ResourceChangesVO& resourceChanges, const SpawnPosition& spawnPosition = {},
                                  float delayInSeconds = 0) = 0;
    /// One item after another for each unit, up to a limit for each entry.
    virtual void ShowLootFeedback(const std::vector<ResourceVO>& resources, const SpawnPosition& spawnPosition = {},
                                  float delayInSeconds = 0) = 0;
    /// One item with the whole amount.
    virtual void ShowLootFeedback(const ResourceVO& resource, const SpawnPosition& spawnPosition = {},
                                  float delayInSeconds = 0) = 0;
    virtual void ShowLootFeedback(const IdleResourceVO& resource, const SpawnPosition& spawnPosition = {},
                                  float delayInSeconds = 0) = 0;
    /// An id that is taken is logged and refused.
    virtual void AddLootFeedbackRegistration(LootFeedbackRegistration registration) = 0;
    virtual void RemoveLootFeedbackRegistration(std::string_view id) = 0;
};

} // namespace Zavrinto::Game
