/*
 * Writes the player's integer resources to ResourceModel and tells listeners through a
 * ResourceUpdatedMessage. Server totals replace what is held, while predictions add a difference
 * to it before the server has answered. In both cases the whole list is applied before the message
 * goes out, so a listener that reads the model sees the final amounts. Purchases of missing
 * resources and disposals leave through the UI service and the network gateway.
 */
#include "game/features/resources/ResourceService.h"

#include "game/features/resources/BuyMissingResourcesPopupUiData.h"
#include "game/features/resources/ResourceModel.h"
#include "game/network/INetworkGateway.h"
#include "game/network/wire/RequestMapping.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "schema/resource.pb.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

BuyMissingResourcesDTO MissingResourcesHelper::BuildEmptyMissingResourcesDTO()
{
    // Zero cost with instant buy off: the request does not offer to pay for anything missing.
    return BuildMissingResourcesDTO(0, false);
}

BuyMissingResourcesDTO MissingResourcesHelper::BuildMissingResourcesDTO(std::int64_t expectedPremiumCost, bool enabled)
{
    BuyMissingResourcesDTO dto;
    dto.set_expected_premium_cost(expectedPremiumCost);
    dto.set_is_instant_buy(enabled);
    return dto;
}

void ResourceService::UpdateResources(const std::vector<ResourceVO>& resources, ResourceOriginPtr origin)
{
    // The copy starts out as totals and is turned into differences entry by entry.
    std::vector<ResourceVO> changes = resources;
    for (ResourceVO& change : changes) {
        // Must be read before the overwrite below, or every difference would be 0. With 100 held
        // and a total of 130, the model gets 130 and the message says 30. If a prediction had
        // already brought it to 130, the message says 0.
        const std::int64_t held = _model.GetResourceAmount(change.DefinitionId);
        _model.Resources.insert_or_assign(change.DefinitionId, change);
        change.Amount -= held;
    }
    _messageHubService.Publish(
        ResourceMessages::ResourceUpdatedMessage{.Origin = std::move(origin), .ChangedResources = std::move(changes)});
}

void ResourceService::InitializeResources(const std::vector<ResourceVO>& resources)
{
    // Ids that are not in the list keep their entries; nothing is cleared first.
    for (const ResourceVO& resource : resources)
        _model.Resources.insert_or_assign(resource.DefinitionId, resource);
}

void ResourceService::PredictResourceChange(const std::vector<ResourceVO>& changes, ResourceOriginPtr origin,
                                            bool isSendingMessage, bool showFeedbackImmediately)
{
    for (const ResourceVO& change : changes) {
        // With 100 held, a change of -30 leaves 70. An id that is not held counts as 0, so the
        // change itself becomes its entry, along with its definition.
        if (ResourceVO* held = _model.Resources.TryGet(change.DefinitionId))
            held->Amount += change.Amount;
        else
            _model.Resources.insert_or_assign(change.DefinitionId, change);
    }
    // The model has already changed here; without a message, trait handlers and other listeners do
    // not hear of it.
    if (!isSendingMessage)
        return;
    _messageHubService.Publish(ResourceMessages::ResourceUpdatedMessage{
        .Origin = std::move(origin), .ChangedResources = changes, .ShowFeedbackImmediately = showFeedbackImmediately});
}

void ResourceService::PredictResourceChange(const ResourceVO& change, bool isSendingMessage, ResourceOriginPtr origin)
{
    // The explicit vector selects the list overload, where the actual work is done. Feedback is
    // never requested as immediate on this path.
    PredictResourceChange(std::vector{change}, std::move(origin), isSendingMessage, false);
}

void ResourceService::OpenBuyMissingResources(const std::vector<ResourceVO>& costs,
                                              Engine::Callback<const ResourceVO&> onSuccess, Engine::Callback<> onFail)
{
    // The shortfall is worked out once, from the amounts held now. The popup opens even if nothing
    // is missing, with an empty list.
    const BuyMissingResourcesPopupUiData data{.MissingResources = _model.GetMissingResources(costs),
                                              .OnSuccessAction = std::move(onSuccess),
                                              .OnCancelAction = std::move(onFail)};
    _uiService->OpenUi(UiViews::BuyMissingResourcesPopup, UiLayers::Popups, data);
}

void ResourceService::DisposeResources(const ResourceVO& resource, int amountToDispose)
{
    if (!_model.HasNeededResource(resource))
        return;
    DiscardResourceRequest request;
    request.set_definition_id(resource.DefinitionId);
    request.set_amount(amountToDispose);
    _networkGateway->Request(RequestMapping::ResourcesDiscard(request));
}

} // namespace Zavrinto::Game
