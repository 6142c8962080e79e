#pragma once

#include "game/devtools/console/ConsoleActionGroup.h"

namespace Zavrinto::Game {

class INetworkGateway;

/// Shortens the wait of the next chest on the server.
class ChestConsoleActions final : public ConsoleActionGroup {
public:
    explicit ChestConsoleActions(INetworkGateway& networkGateway) : _networkGateway(networkGateway) {}

    void SetNextChestClaimableNow();
    void SetNextChestClaimableSoon();

private:
    void AddActions() override;
    void SetNextChestTimer(int secondsLeft);

    INetworkGateway& _networkGateway;
};

} // namespace Zavrinto::Game
