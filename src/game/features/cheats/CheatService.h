#pragma once

#include "game/features/cheats/ICheatService.h"

namespace Zavrinto::Game {

class CheatModel;
class INetworkGateway;

/// Keeps the cheats that the server announces, and sends one as a predicted action: the server's answer reaches the
/// models through the usual handlers. The main context owns it.
class CheatService final : public ICheatService {
public:
    CheatService(CheatModel& cheatModel, INetworkGateway& networkGateway)
        : _cheatModel(cheatModel), _networkGateway(networkGateway)
    {}

    void UpdateCheats(const std::vector<Cheat>& cheats) override;
    void Execute(const Cheat& cheat) override;
    void Execute(const std::string& cheat, const CheatParameters& parameters) override;

private:
    CheatModel& _cheatModel;
    INetworkGateway& _networkGateway;
};

} // namespace Zavrinto::Game
