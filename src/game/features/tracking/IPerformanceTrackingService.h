#pragma once

namespace Zavrinto::Game {

/// Measures how fast the game starts, and how its scenes load and run. A new measurement drops one under way.
class IPerformanceTrackingService {
public:
    virtual ~IPerformanceTrackingService() = default;

    /// Once per start or reload.
    virtual void TrackApplicationStartupTime() = 0;
    virtual void TrackCityLoadedPerformanceEvent() = 0;
    virtual void TrackQuarterLoadedPerformanceEvent() = 0;
    virtual void TrackPropertyLoadedPerformanceEvent() = 0;
    /// A scene switch begins; its loading time counts from here.
    virtual void OnTriggerStateChange() = 0;
};

} // namespace Zavrinto::Game
