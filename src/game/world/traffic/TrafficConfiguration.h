#pragma once

#include "engine/assets/Assets.h"

#include <cstdint>
#include <vector>

namespace Zavrinto::Game {

/// The tunable numbers of a quarter's traffic. A settings asset; what it leaves unset keeps these defaults.
struct TrafficConfiguration {
    bool IsEnabled = true;
    std::int32_t MaxCarsAmount = 10;
    std::int32_t StartCarsAmount = 3;
    float CarSpawnTimerInSeconds = 3.0f;
};

/// Where the traffic configuration and the vehicle templates are. An asset, which content registers at Address.
struct TrafficSimulationCatalogue {
    static constexpr char Address[] = "Catalogues/TrafficSimulation";

    Engine::AssetReference TrafficConfiguration;
    std::vector<Engine::AssetReference> Vehicles;
};

} // namespace Zavrinto::Game
