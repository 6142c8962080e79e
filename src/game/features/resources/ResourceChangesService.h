#pragma once

#include "engine/container/Inject.h"
#include "game/features/resources/IResourceChangesService.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class ILootFeedbackService;
class IResourceService;

/// Applies a bundle's idle amounts first, with a message each, and then its integer entries, with one message for all.
class ResourceChangesService final : public IResourceChangesService {
public:
    ResourceChangesService(IResourceService& resourceService, Core::IMessageHubService& messageHubService)
        : _resourceService(resourceService), _messageHubService(messageHubService)
    {}

    void Handle(const ResourceChangesVO& changes, QuarterPtr activeQuarter, ResourceOriginPtr origin) override;
    void HandleWithoutLootFeedback(const ResourceChangesVO& changes, QuarterPtr activeQuarter) override;

private:
    /// Takes a copy: a listener may change what the caller's bundle belongs to.
    void Apply(ResourceChangesVO changes, const QuarterPtr& quarter, ResourceOriginPtr origin, bool withLootFeedback);

    IResourceService& _resourceService;
    Core::IMessageHubService& _messageHubService;
    Engine::Inject<ILootFeedbackService> _lootFeedbackService;
};

} // namespace Zavrinto::Game
