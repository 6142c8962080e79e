#pragma once

#include "engine/container/Lifecycle.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/resources/ResourceMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

/// Republishes the changes of integer resources and of idle currency in the one form that resource tasks count.
class QuestTasksMessageMapper final : public Engine::Owner, public Engine::IInitializable {
public:
    explicit QuestTasksMessageMapper(Core::IMessageHubService& messageHubService)
        : _messageHubService(messageHubService)
    {}

    void Initialize() override;

private:
    void OnResourcesUpdated(const ResourceMessages::ResourceUpdatedMessage& message);
    void OnIdleResourceUpdated(const IdleMessages::ResourceUpdatedMessage& message);

    Core::IMessageHubService& _messageHubService;
};

} // namespace Zavrinto::Game
