/*
 * Stores properties in their city and announces what happened to them. A purchase and an update
 * take the same path into the model and differ only in their messages. The model is changed before
 * anything is published, so a subscriber that looks the property up finds the new object.
 */
#include "game/features/property/PropertyService.h"

#include "engine/core/Exceptions.h"
#include "game/features/city/CitiesModel.h"
#include "game/features/city/CityVO.h"
#include "game/features/property/PropertyMessages.h"
#include "game/features/property/PropertyVO.h"

namespace Zavrinto::Game {

void PropertyService::UnlockProperty(const PropertyDefinition& definition)
{
    _messageHubService.Publish(PropertyMessages::PropertyUnlockedMessage{.PropertyDefinition = &definition});
}

void PropertyService::HandleBuildPropertyResponse(const PropertyPtr& property)
{
    UpdatePropertyVOFromResponse(property);
    _messageHubService.Publish(PropertyMessages::PropertyBuildMessage{.PropertyVO = property});
    // Subscribers that only care about the current state can listen to this message alone and
    // still learn of purchases.
    _messageHubService.Publish(PropertyMessages::PropertyUpdatedMessage{.PropertyVO = property});
}

void PropertyService::HandleUpdatePropertyResponse(const PropertyPtr& property)
{
    UpdatePropertyVOFromResponse(property);
    _messageHubService.Publish(PropertyMessages::PropertyUpdatedMessage{.PropertyVO = property});
}

void PropertyService::UpdatePropertyVOFromResponse(const PropertyPtr& property)
{
    const CityPtr city = _citiesModel.GetCityByDefinitionId(property->CityDefinitionId);
    // The city must already be in the model. An existing entry with the same id is replaced, so
    // pointers taken earlier still show the old object.
    Engine::Require(city, "The property's city").Properties.insert_or_assign(property->DefinitionId(), property);
}

} // namespace Zavrinto::Game
