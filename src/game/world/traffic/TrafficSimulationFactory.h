#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Callback.h"
#include "engine/math/Random.h"
#include "engine/routines/Routine.h"
#include "game/world/traffic/TrafficConfiguration.h"

#include <memory>

namespace Zavrinto::Game {

class VehicleView;

/// Loads the traffic configuration during boot, and makes vehicles from the catalogue's templates. The main context
/// owns it.
class TrafficSimulationFactory final : public Engine::Owner {
public:
    TrafficSimulationFactory();

    Engine::Routine Initialize();
    /// Null until Initialize has ended, and after a failed load: traffic then counts as switched off.
    const Game::TrafficConfiguration* TrafficConfiguration() const { return _trafficConfiguration.get(); }

    /// A copy of a random template under `parent`, handed over when it has loaded. A failed load is logged and calls
    /// nothing, as does a parent that died meanwhile.
    Engine::Routine CreateRandomVehicle(Engine::Handle<Engine::SceneObject> parent,
                                        Engine::Callback<VehicleView&> completionCallback);

private:
    Engine::Inject<TrafficSimulationCatalogue> _trafficSimulationCatalogue;
    std::shared_ptr<const Game::TrafficConfiguration> _trafficConfiguration;
    Engine::Random _random;
};

} // namespace Zavrinto::Game
