#pragma once

#include "engine/time/DateTime.h"

/// The running Runtime's clocks. Game time is scaled, and stands still while no frames run; real time is neither.
namespace Engine::Time {

/// Game seconds since the previous frame, never more than a third of a second before scaling.
float DeltaTime();
float UnscaledDeltaTime();
/// Game seconds since start-up.
double GameTime();
/// Real seconds since start-up, as of this frame's start.
double RealtimeSinceStartup();
/// 0 until the first frame begins.
int FrameCount();
float TimeScale();
void SetTimeScale(float scale);
/// The device's wall clock.
DateTime UtcNow();
DateTime LocalNow();

} // namespace Engine::Time
