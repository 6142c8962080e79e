#pragma once

#include "engine/container/Lifecycle.h"
#include "game/features/idle/IdleMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class IResourceChangesService;

/// Pays the reward for a quarter's new total of milestones: one at most, however many an upgrade passed.
class BuildingMilestoneListener final : public Engine::Owner, public Engine::IInitializable {
public:
    BuildingMilestoneListener(Core::IMessageHubService& messageHubService,
                              IResourceChangesService& resourceChangesService)
        : _messageHubService(messageHubService), _resourceChangesService(resourceChangesService)
    {}

    void Initialize() override { _messageHubService.Subscribe(this, &BuildingMilestoneListener::OnMilestoneReached); }

private:
    void OnMilestoneReached(const IdleMessages::BuildingMilestoneReachedMessage& message);

    Core::IMessageHubService& _messageHubService;
    IResourceChangesService& _resourceChangesService;
};

} // namespace Zavrinto::Game
