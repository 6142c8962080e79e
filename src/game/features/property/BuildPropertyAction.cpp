/*
 * Buys a property on the client and describes the purchase for the server. FindRefusal turns down
 * a price the player can't pay, UpdateModel adds the property and books its costs, and
 * CreateNetworkRequest names the property and its city by definition id.
 */
#include "game/features/property/BuildPropertyAction.h"

#include "game/features/city/CityVO.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/property/IPropertyService.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/shell/DPL.h"
#include "schema/property.pb.h"

namespace Zavrinto::Game {

std::string_view BuildPropertyAction::FindRefusal(const Params& params, Engine::DateTime) const
{
    if (!DPL::PropertyDataProvider().HasEnoughCurrencyToBuild(*params.PropertyDefinition))
        return ActionErrors::NotEnoughResources;
    return {};
}

QuarterUpdates BuildPropertyAction::UpdateModel(const Params& params, Engine::DateTime)
{
    const PropertyDefinition& definition = *params.PropertyDefinition;
    // The new property starts without structures. It is in the model, and announced, before its
    // costs are booked in the next step.
    _propertyService.HandleBuildPropertyResponse(
        std::make_shared<PropertyVO>(definition, params.CityVO->DefinitionId()));
    _resourceChangesService.HandleWithoutLootFeedback(DPL::PropertyDataProvider().GetBuildCosts(definition), nullptr);
    // A property can hold several slots, so the result isn't narrowed to single quarters.
    return AllQuarters();
}

BuildPropertyRequest BuildPropertyAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    request.set_property_definition_id(params.PropertyDefinition->DefinitionId);
    request.set_city_definition_id(params.CityVO->DefinitionId());
    return request;
}

} // namespace Zavrinto::Game
