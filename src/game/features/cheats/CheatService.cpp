/*
 * Stores announced cheats in CheatModel by name and passes a run to the network gateway, with both
 * Execute overloads ending in the same request.
 */
#include "game/features/cheats/CheatService.h"

#include "engine/time/Time.h"
#include "game/features/cheats/CheatModel.h"
#include "game/features/cheats/CheatRequests.h"
#include "game/network/INetworkGateway.h"
#include "schema/synchronization.pb.h"

namespace Zavrinto::Game {

void CheatService::UpdateCheats(const std::vector<Cheat>& cheats)
{
    // When a batch holds a name twice, the later entry wins.
    for (const Cheat& cheat : cheats)
        _cheatModel.Cheats[cheat.Name] = cheat;
}

void CheatService::Execute(const Cheat& cheat)
{
    Execute(cheat.Name, {});
}

void CheatService::Execute(const std::string& cheat, const CheatParameters& parameters)
{
    _networkGateway.IdleRequest(CheatRequests::Call(cheat, parameters), CheatRequests::DeviceTimeSyncData());
}

} // namespace Zavrinto::Game
