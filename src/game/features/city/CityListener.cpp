/*
 * Stops the idle simulation whenever a message says that a city has finished loading; nothing is
 * heard until Initialize has subscribed.
 */
#include "game/features/city/CityListener.h"

#include "game/features/city/CityStateMessages.h"
#include "game/features/idle/IdleSimulation.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

void CityListener::Initialize()
{
    _messageHubService.Subscribe<CityStateMessages::CityLoadingComplete>(this,
                                                                         [this] { _idleSimulation.StopSimulation(); });
}

} // namespace Zavrinto::Game
