#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/core/Owner.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class IdleSimulation;

/// Stops the idle simulation, which only steps an open quarter, once the city map is shown. The main context owns it.
class CityListener final : public Engine::Owner, public Engine::IInitializable {
public:
    CityListener(Core::IMessageHubService& messageHubService, IdleSimulation& idleSimulation)
        : _messageHubService(messageHubService), _idleSimulation(idleSimulation)
    {}

    void Initialize() override;

private:
    Core::IMessageHubService& _messageHubService;
    IdleSimulation& _idleSimulation;
};

} // namespace Zavrinto::Game
