/*
 * Turns missing resources into a price and checks whether a set of costs can be met. The list
 * overload prices each resource through the single one and merges the results by currency. The
 * check answers through one of its two callbacks, and asks for the shop to be opened before it
 * reports failure.
 */
#include "game/features/purchase/PurchaseService.h"

#include "engine/core/OrderedMap.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/services/InterfaceMessages.h"

namespace Zavrinto::Game {

std::vector<ResourceVO> PurchaseService::GetNeededResourcesCost(const ResourceVO& missing) const
{
    const auto* trait = missing.ResourceDefinition ? missing.ResourceDefinition->GetTrait<InstantBuyTrait>() : nullptr;
    if (!trait)
        return {};
    // Copied because the amounts are scaled in place and the trait is part of the definition. A
    // price of 2 per unit with 5 missing becomes 10.
    std::vector<ResourceVO> price = trait->Resources;
    for (ResourceVO& entry : price)
        entry.Amount *= missing.Amount;
    return price;
}

std::vector<ResourceVO> PurchaseService::GetNeededResourcesCost(const std::vector<ResourceVO>& missing) const
{
    Engine::OrderedMap<std::string, ResourceVO> totals;
    for (const ResourceVO& resource : missing) {
        for (const ResourceVO& price : GetNeededResourcesCost(resource)) {
            // The first price in a currency is stored whole and later ones only add their amount,
            // so 10 and 15 end as one entry of 25.
            const auto [total, isFirst] = totals.try_emplace(price.DefinitionId, price);
            if (!isFirst)
                total->second.Amount += price.Amount;
        }
    }
    return totals.Values();
}

void PurchaseService::CheckNeededResources(const std::vector<ResourceVO>& costs, Engine::Callback<> onSuccess,
                                           Engine::Callback<> onFail)
{
    IResourceDataProvider& resources = DPL::ResourceDataProvider();
    if (resources.GetMissingResources(costs).empty() || resources.HasNeededResources(costs))
        return onSuccess();
    _messageHubService.Publish(InterfaceMessages::OpenLootboxShopMessage{});
    onFail();
}

} // namespace Zavrinto::Game
