/*
 * Declares the service that turns the city income worked out by the data provider into a payment
 * and an update message. It has no state of its own, since the start of the period is kept in the
 * quarter.
 */
#pragma once

#include "game/features/production/ICityProductionService.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class ICityProductionDataProvider;
class IResourceChangesService;

class CityProductionService final : public ICityProductionService {
public:
    CityProductionService(ICityProductionDataProvider& cityProductionDataProvider,
                          IResourceChangesService& resourceChangesService, Core::IMessageHubService& messageHubService)
        : _cityProductionDataProvider(cityProductionDataProvider),
          _resourceChangesService(resourceChangesService),
          _messageHubService(messageHubService)
    {}

    ResourceChangesVO CollectProduction(const QuarterPtr& quarter, Engine::DateTime timeStamp) override;

private:
    // These three references are borrowed and must outlive the service.
    ICityProductionDataProvider& _cityProductionDataProvider;
    IResourceChangesService& _resourceChangesService;
    Core::IMessageHubService& _messageHubService;
};

} // namespace Zavrinto::Game
