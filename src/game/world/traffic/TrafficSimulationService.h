/*
 * Connects the traffic display switch to the city model and the message hub, which it uses but
 * does not own.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "game/world/traffic/ITrafficSimulationService.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class CitiesModel;

/// The main context owns it.
class TrafficSimulationService final : public ITrafficSimulationService, public Engine::IInitializable {
public:
    TrafficSimulationService(CitiesModel& citiesModel, Core::IMessageHubService& messageHubService)
        : _citiesModel(citiesModel), _messageHubService(messageHubService)
    {}

    void Initialize() override {}
    void SetTrafficActive(bool isActive) override;

private:
    // Both references must stay valid for as long as the service can be called.
    CitiesModel& _citiesModel;
    Core::IMessageHubService& _messageHubService;
};

} // namespace Zavrinto::Game
