/*
 * Stores the new flag in the city model before publishing the change, so that handlers of the
 * message can read it there.
 */
#include "game/world/traffic/TrafficSimulationService.h"

#include "game/features/city/CitiesModel.h"
#include "game/world/traffic/TrafficMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

void TrafficSimulationService::SetTrafficActive(bool isActive)
{
    _citiesModel.SetShowTraffic(isActive);
    _messageHubService.Publish(TrafficMessages::TrafficActiveChanged{});
}

} // namespace Zavrinto::Game
