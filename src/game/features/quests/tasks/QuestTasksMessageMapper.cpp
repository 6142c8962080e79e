/*
 * Listens to two kinds of resource message and publishes both as one, so that a resource task
 * handler needs just one subscription. The prestige level tells the two apart afterwards: it is
 * set for idle currency and left out for the player's own resources.
 */
#include "game/features/quests/tasks/QuestTasksMessageMapper.h"

#include "engine/core/Exceptions.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/QuestTaskMessages.h"

namespace Zavrinto::Game {

void QuestTasksMessageMapper::Initialize()
{
    _messageHubService.Subscribe(this, &QuestTasksMessageMapper::OnResourcesUpdated);
    _messageHubService.Subscribe(this, &QuestTasksMessageMapper::OnIdleResourceUpdated);
}

void QuestTasksMessageMapper::OnResourcesUpdated(const ResourceMessages::ResourceUpdatedMessage& message)
{
    // Each changed resource gets its own message, since the common form holds a single change.
    for (const ResourceVO& resource : message.ChangedResources) {
        _messageHubService.Publish(QuestTaskMessages::ResourceUpdatedMessage{
            .Change = {resource.ResourceDefinition, Modules::IdleNumber(resource.Amount)},
        });
    }
}

void QuestTasksMessageMapper::OnIdleResourceUpdated(const IdleMessages::ResourceUpdatedMessage& message)
{
    // Both the prestige level and the resource come from the quarter, so nothing can be published
    // without one.
    const QuarterVO& quarter = Engine::Require(message.Quarter, "The changed quarter");
    _messageHubService.Publish(QuestTaskMessages::ResourceUpdatedMessage{
        .PrestigeDefinition = &quarter.PrestigeDefinition(),
        .Change = {quarter.IdleResource.Definition, message.Change},
    });
}

} // namespace Zavrinto::Game
