#pragma once

#include "game/features/cheats/ICheatService.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// The cheats that the server cheat dialog lists, in order.
struct ServerCheatUiData : Core::IUiData {
    std::vector<Cheat> Cheats;
};

} // namespace Zavrinto::Game
