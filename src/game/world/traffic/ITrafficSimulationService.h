#pragma once

namespace Zavrinto::Game {

/// Switches whether the quarter's traffic moves.
class ITrafficSimulationService {
public:
    virtual ~ITrafficSimulationService() = default;
    /// Sets the city model's flag and announces TrafficMessages::TrafficActiveChanged.
    virtual void SetTrafficActive(bool isActive) = 0;
};

} // namespace Zavrinto::Game
