#pragma once

#include "engine/container/Lifecycle.h"
#include "game/features/badges/BadgeNotificationHandlers.h"

#include <array>

namespace Zavrinto::Game {

/// Owns the badges' handlers, and starts them afresh whenever a city or a quarter has loaded.
class BadgeNotificationService final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    explicit BadgeNotificationService(Core::IMessageHubService& messageHubService)
        : _messageHubService(messageHubService)
    {}

    void Initialize() override;
    void Dispose() override;

private:
    void StartHandlers();
    std::array<BadgeNotificationBaseHandler*, 3> Handlers() { return {&_managers, &_chests, &_ads}; }

    Core::IMessageHubService& _messageHubService;
    BadgeNotificationManagerUpgradeHandler _managers;
    BadgeNotificationChestCollectHandler _chests;
    BadgeNotificationAdCampaignHandler _ads;
};

} // namespace Zavrinto::Game
