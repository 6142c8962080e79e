/*
 * Declares the service through which cities are selected and replaced. It keeps references to the
 * model and the message hub without owning them, so both must outlive it.
 */
#pragma once

#include "game/features/city/ICityService.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class CitiesModel;

class CityService final : public ICityService {
public:
    CityService(CitiesModel& citiesModel, Core::IMessageHubService& messageHubService)
        : _citiesModel(citiesModel), _messageHubService(messageHubService)
    {}

    void SelectCity(std::string cityDefinitionId) override;
    void UpdateCity(CityPtr cityVo) override;

private:
    CitiesModel& _citiesModel;
    Core::IMessageHubService& _messageHubService;
};

} // namespace Zavrinto::Game
