#pragma once

#include "engine/container/Lifecycle.h"
#include "game/features/loot/SpawnLootFeedbackMessage.h"

namespace Zavrinto::Core {
class IMessageHubService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

/// Lets loot arrive at once while no view is open to fly it, so that no counter waits for it for ever.
/// The main context owns it.
class UnseenLootListener final : public Engine::Owner, public Engine::IInitializable {
public:
    UnseenLootListener(Core::IMessageHubService& messageHubService, Core::IUiService& uiService)
        : _messageHubService(messageHubService), _uiService(uiService)
    {}

    void Initialize() override;

private:
    void OnSpawnLootFeedbackMessage(const SpawnLootFeedbackMessage& message);

    Core::IMessageHubService& _messageHubService;
    Core::IUiService& _uiService;
    bool _isViewOpen = false;
};

} // namespace Zavrinto::Game
