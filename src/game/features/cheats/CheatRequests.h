#pragma once

#include "game/features/cheats/ICheatService.h"

#include <memory>

class SyncData;

namespace Zavrinto::Game {

struct NetworkAction;

/// How a cheat goes on the wire, shared by the cheat dialog and the console's actions.
struct CheatRequests {
    /// The parameters in their order, each with only its key and value.
    static std::shared_ptr<const NetworkAction> Call(const std::string& cheat, const CheatParameters& parameters);
    /// The device's own clock, not the server's, and no quarters: a cheat reports no idle currency.
    static SyncData DeviceTimeSyncData();
};

} // namespace Zavrinto::Game
