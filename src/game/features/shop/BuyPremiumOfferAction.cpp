/*
 * Supplies the steps of a premium purchase: the check that the player can afford it, the change to
 * the local resources and the request to the server. The request carries only the product id,
 * while the check and the change both use the parameters' resource changes.
 */
#include "game/features/shop/BuyPremiumOfferAction.h"

#include "game/features/resources/IResourceChangesService.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/shell/DPL.h"
#include "schema/modules/shop.pb.h"

namespace Zavrinto::Game {

std::string_view BuyPremiumOfferAction::FindRefusal(const Params& params, Engine::DateTime) const
{
    if (!DPL::ResourceDataProvider().CanAfford(params.ResourceChanges))
        return ActionErrors::NotEnoughResources;
    return {};
}

QuarterUpdates BuyPremiumOfferAction::UpdateModel(const Params& params, Engine::DateTime)
{
    _resourceChangesService.Handle(params.ResourceChanges, nullptr);
    return AllQuarters();
}

PremiumOfferBuyRequest BuyPremiumOfferAction::CreateNetworkRequest(const Params& params) const
{
    PremiumOfferBuyRequest request;
    request.set_product_id(params.ProductId);
    return request;
}

} // namespace Zavrinto::Game
