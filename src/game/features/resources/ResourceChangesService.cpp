#include "game/features/resources/ResourceChangesService.h"

#include "game/features/idle/IdleMessages.h"
#include "game/features/loot/ILootFeedbackService.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceService.h"

namespace Zavrinto::Game {

void ResourceChangesService::Handle(const ResourceChangesVO& changes, QuarterPtr activeQuarter,
                                    ResourceOriginPtr origin)
{
    Apply(changes, activeQuarter, std::move(origin), true);
}

void ResourceChangesService::HandleWithoutLootFeedback(const ResourceChangesVO& changes, QuarterPtr activeQuarter)
{
    Apply(changes, activeQuarter, nullptr, false);
}

void ResourceChangesService::Apply(ResourceChangesVO changes, const QuarterPtr& quarter, ResourceOriginPtr origin,
                                   bool withLootFeedback)
{
    if (!quarter)
        changes.IdleResources.clear();
    for (const IdleResourceVO& idle : changes.IdleResources) {
        quarter->IdleResource.AddAmount(idle.Amount);
        // The flight first, so that the HUD holds the gain back from the announcement on. Announced first, it would
        // show at once, and fall back at the next announcement until the coins land.
        if (withLootFeedback)
            _lootFeedbackService->ShowLootFeedback(idle);
        _messageHubService.Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = quarter, .Change = idle.Amount});
    }
    _resourceService.PredictResourceChange(changes.Resources, std::move(origin), true, !withLootFeedback);
}

} // namespace Zavrinto::Game
