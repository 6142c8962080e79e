/*
 * Declares the service that writes properties into the cities and publishes the matching messages.
 * Both handlers share one private step for the write.
 */
#pragma once

#include "game/features/property/IPropertyService.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class CitiesModel;

class PropertyService final : public IPropertyService {
public:
    PropertyService(CitiesModel& citiesModel, Core::IMessageHubService& messageHubService)
        : _citiesModel(citiesModel), _messageHubService(messageHubService)
    {}

    void UnlockProperty(const PropertyDefinition& definition) override;
    void HandleBuildPropertyResponse(const PropertyPtr& property) override;
    void HandleUpdatePropertyResponse(const PropertyPtr& property) override;

private:
    // Finds the city by the id the property carries, and publishes nothing itself; that is left to
    // the callers.
    void UpdatePropertyVOFromResponse(const PropertyPtr& property);

    CitiesModel& _citiesModel;
    Core::IMessageHubService& _messageHubService;
};

} // namespace Zavrinto::Game
