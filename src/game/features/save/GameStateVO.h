#pragma once

#include "engine/time/DateTime.h"
#include "game/features/FeaturesFwd.h"

#include <vector>

namespace Zavrinto::Game {

struct NetworkCall;

/// Everything that is saved. A state taken for saving holds the live objects, not copies.
struct GameStateVO {
    Engine::DateTime LastUpdate;
    std::vector<CityPtr> Cities;
    std::vector<ManagerPtr> Managers;
    std::vector<std::shared_ptr<const NetworkCall>> UnprocessedIdleActions;
};

} // namespace Zavrinto::Game
