#pragma once

#include "game/features/loot/ILootFeedbackService.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

/// Knows the HUD's targets, but keeps no record of items in flight. The main context owns it.
class LootFeedbackService final : public Engine::Owner, public ILootFeedbackService {
public:
    /// Seconds between the entries of a list, and between the items of one entry.
    static constexpr float LootFeedbackDelayBetweenItems = 0.15f;
    static constexpr float LootFeedbackDelayBetweenStorageSeparateItems = 0.1f;
    /// The last item carries whatever a larger amount has left.
    static constexpr std::int64_t MaxItemsPerEntry = 50;

    explicit LootFeedbackService(Core::IMessageHubService& messageHubService) : _messageHubService(messageHubService) {}

    void ShowLootFeedback(const ResourceChangesVO& resourceChanges, const SpawnPosition& spawnPosition,
                          float delayInSeconds) override;
    void ShowLootFeedback(const std::vector<ResourceVO>& resources, const SpawnPosition& spawnPosition,
                          float delayInSeconds) override;
    void ShowLootFeedback(const ResourceVO& resource, const SpawnPosition& spawnPosition,
                          float delayInSeconds) override;
    void ShowLootFeedback(const IdleResourceVO& resource, const SpawnPosition& spawnPosition,
                          float delayInSeconds) override;
    void AddLootFeedbackRegistration(LootFeedbackRegistration registration) override;
    void RemoveLootFeedbackRegistration(std::string_view id) override;

private:
    using Target = Engine::Handle<LootFeedbackRegistration::ILootFeedbackRegistration>;

    Target GetHighestPriorityRegistrationAndUpdateLowerPriorityRegistrations(const LootFeedbackResourcePtr& item);
    void StartLootFeedback(const LootFeedbackResourcePtr& item, const SpawnPosition& spawnPosition,
                           float delayInSeconds);

    Core::IMessageHubService& _messageHubService;
    std::vector<LootFeedbackRegistration> _lootFeedbackRegistrations;
    int _nextFeedBackIdentifier = 0;
};

} // namespace Zavrinto::Game
