/*
 * Declares the sampling of scene performance and its timing. The three calls for loaded scenes
 * differ only in the state they name and in the first-load flag, which only the city can set, and
 * they share StartSampling. Two routine handles let Dispose end a run at any point.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/routines/Routine.h"
#include "game/features/tracking/IPerformanceTrackingService.h"

#include <boost/describe/enum.hpp>

namespace Zavrinto::Core {
class ICoroutineService;
}

namespace Zavrinto::Game {

class IEventTrackingService;
struct EventTrackingModel;

enum class ApplicationState { City, Quarter, Property };
// Boost.Describe knows only the enumerators listed here, so a new state has to be added to both
// lines.
BOOST_DESCRIBE_ENUM(ApplicationState, City, Quarter, Property)

/// Lets a freshly loaded scene settle, samples it for a few seconds, and reports. The main context owns it.
class PerformanceTrackingService final : public IPerformanceTrackingService,
                                         public Engine::Owner,
                                         public Engine::IDisposable {
public:
    // Both times are in seconds, so a report follows about 4 seconds after the call, or not at all
    // if another run starts first.
    static constexpr float PerformanceTrackingWaitTime = 1;
    static constexpr float PerformanceTrackingDuration = 3;

    PerformanceTrackingService(IEventTrackingService& tracking, Core::ICoroutineService& coroutines,
                               EventTrackingModel& model)
        : _tracking(tracking), _coroutines(coroutines), _model(model)
    {}

    // The routines use this object's members and must not outlive it.
    void Dispose() override { StopSampling(); }

    void TrackApplicationStartupTime() override;
    void TrackCityLoadedPerformanceEvent() override;
    void TrackQuarterLoadedPerformanceEvent() override { StartSampling(ApplicationState::Quarter, false); }
    void TrackPropertyLoadedPerformanceEvent() override { StartSampling(ApplicationState::Property, false); }
    void OnTriggerStateChange() override;

private:
    void StartSampling(ApplicationState state, bool isFirstStateLoading);
    void StopSampling();
    Engine::Routine Sample(ApplicationState state, bool isFirstStateLoading);
    Engine::Routine AccumulateFrameTime();

    IEventTrackingService& _tracking;
    Core::ICoroutineService& _coroutines;
    EventTrackingModel& _model;
    Engine::RoutineHandle _sampler;
    Engine::RoutineHandle _frameTimer;
    bool _isFirstCityStateLoading = true;
    // Seconds on the engine's clock, and 0 until the first OnTriggerStateChange.
    float _stateLoadingStartTime = 0;
    // Seconds of work in the current run, read by Sample once the frame timer has stopped.
    float _accumulatedFrameTime = 0;
};

} // namespace Zavrinto::Game
