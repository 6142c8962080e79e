/*
 * Declares the writing side of the player's resources and the helpers that build the instant-buy
 * record for requests. The service works on ResourceModel directly, because the read interface
 * offers no access to the map. Popup and network access are injected as members instead of being
 * passed to the constructor.
 */
#pragma once

#include "engine/container/Inject.h"
#include "game/features/resources/IResourceService.h"
#include "zavcore/message_hub/IMessageHubService.h"

// A forward declaration is enough to declare functions that return the record by value, but a
// caller must include its schema header.
class BuyMissingResourcesDTO;
namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class INetworkGateway;
class ResourceModel;

/// The record by which a request offers to pay missing resources in premium currency.
namespace MissingResourcesHelper {

BuyMissingResourcesDTO BuildEmptyMissingResourcesDTO();
// The cost is the premium price the client expects, and enabled sets the instant-buy flag.
BuyMissingResourcesDTO BuildMissingResourcesDTO(std::int64_t expectedPremiumCost, bool enabled);

} // namespace MissingResourcesHelper

class ResourceService final : public IResourceService {
public:
    ResourceService(ResourceModel& model, Core::IMessageHubService& messageHubService)
        : _model(model), _messageHubService(messageHubService)
    {}

    void UpdateResources(const std::vector<ResourceVO>& resources, ResourceOriginPtr origin) override;
    // Publishes no message, so trait handlers do not react to the amounts it sets.
    void InitializeResources(const std::vector<ResourceVO>& resources) override;
    // Changes are differences to add, not totals as in UpdateResources.
    void PredictResourceChange(const std::vector<ResourceVO>& changes, ResourceOriginPtr origin, bool isSendingMessage,
                               bool showFeedbackImmediately) override;
    void PredictResourceChange(const ResourceVO& change, bool isSendingMessage, ResourceOriginPtr origin) override;
    void OpenBuyMissingResources(const std::vector<ResourceVO>& costs, Engine::Callback<const ResourceVO&> onSuccess,
                                 Engine::Callback<> onFail) override;
    void DisposeResources(const ResourceVO& resource, int amountToDispose) override;

private:
    // Held by reference, so the model must outlive this service.
    ResourceModel& _model;
    Core::IMessageHubService& _messageHubService;
    Engine::Inject<INetworkGateway> _networkGateway;
    Engine::Inject<Core::IUiService> _uiService;
};

} // namespace Zavrinto::Game
