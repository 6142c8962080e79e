/*
 * Reports the startup time once, and samples each scene after it has loaded. The sampler is a
 * coroutine that waits, counts frames over a fixed time while a second coroutine adds up the
 * working part of each, and hands the result to the event tracking service. OnTriggerStateChange
 * has to come before the call for the loaded scene, as the loading time runs from one to the
 * other.
 */
#include "game/features/tracking/PerformanceTrackingService.h"

#include "engine/core/EnumNames.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "game/features/tracking/EventTrackingModel.h"
#include "game/features/tracking/IEventTrackingService.h"
#include "zavcore/routines/ICoroutineService.h"

#include <chrono>
#include <cmath>

namespace Zavrinto::Game {

using namespace Engine;

void PerformanceTrackingService::TrackApplicationStartupTime()
{
    if (!std::exchange(_model.ApplicationStartupTimeTracked, true))
        _tracking.SendTrackingEvent(TrackingEventId::AppStartupTime,
                                    {{"time_passed", std::trunc(Time::RealtimeSinceStartup())}});
}

void PerformanceTrackingService::TrackCityLoadedPerformanceEvent()
{
    // True for the first city load in this object's life, false for later ones.
    StartSampling(ApplicationState::City, std::exchange(_isFirstCityStateLoading, false));
}

void PerformanceTrackingService::OnTriggerStateChange()
{
    _stateLoadingStartTime = static_cast<float>(Time::RealtimeSinceStartup());
}

void PerformanceTrackingService::StartSampling(ApplicationState state, bool isFirstStateLoading)
{
    // Two runs at once would share _frameTimer and _accumulatedFrameTime and spoil each other's
    // figures.
    StopSampling();
    _sampler = _coroutines.StartCoroutine(Sample(state, isFirstStateLoading));
}

void PerformanceTrackingService::StopSampling()
{
    _sampler.Stop();
    // The frame timer is a coroutine of its own with an endless loop, so stopping the sampler
    // alone would leave it running.
    _frameTimer.Stop();
}

Routine PerformanceTrackingService::Sample(ApplicationState state, bool isFirstStateLoading)
{
    // Taken before the first wait, so the settling time doesn't count as loading.
    const float loadingTime = static_cast<float>(Time::RealtimeSinceStartup()) - _stateLoadingStartTime;
    co_yield WaitForSeconds{PerformanceTrackingWaitTime};

    const double start = Time::RealtimeSinceStartup();
    const int firstFrame = Time::FrameCount();
    _frameTimer = _coroutines.StartCoroutine(AccumulateFrameTime());
    co_yield WaitForSeconds{PerformanceTrackingDuration};
    _frameTimer.Stop();

    // The measured time is the divisor, as a wait may end later than asked: 93 frames in 3.1
    // seconds give 30 fps.
    const double elapsed = Time::RealtimeSinceStartup() - start;
    // Rounded to whole percent, then scaled back below: 1.3 seconds of work in 3 give 43.33, then
    // 43, and 0.43 is reported.
    const double busyPercent = std::nearbyint(_accumulatedFrameTime / elapsed * 100);
    _tracking.TrackGameStatePerformance({
        .State = EnumName(state),
        .Fps = static_cast<float>((Time::FrameCount() - firstFrame) / elapsed),
        .TotalMemory = HeapBytesInUse(),
        .IsFirstStateLoading = isFirstStateLoading,
        .BatteryLevel = Global<Battery>().Level,
        .BatteryStatus = Global<Battery>().Status,
        .LoadingTime = loadingTime,
        .FrameTimeUtilization = static_cast<float>(busyPercent / 100),
    });
}

Routine PerformanceTrackingService::AccumulateFrameTime()
{
    // The engine's clocks stand still within a frame.
    using Stopwatch = std::chrono::steady_clock;

    _accumulatedFrameTime = 0;
    while (true) {
        co_yield NextFrame{};
        // Timing starts once the frame has resumed this routine and stops at the frame's end, so
        // the idle time between frames is left out.
        const auto start = Stopwatch::now();
        co_yield WaitForEndOfFrame{};
        _accumulatedFrameTime += std::chrono::duration<float>(Stopwatch::now() - start).count();
    }
}

} // namespace Zavrinto::Game
