/*
 * Reads and sets the clocks held by the current Runtime and keeps no state itself; the wall clock
 * alone also works without a Runtime.
 */
#include "engine/time/Time.h"

#include "engine/runtime/Runtime.h"

namespace Engine::Time {
namespace {

Runtime::Clocks& Clocks()
{
    return Runtime::Current().GetClocks();
}

} // namespace

float DeltaTime()
{
    return Clocks().Delta;
}

float UnscaledDeltaTime()
{
    return Clocks().UnscaledDelta;
}

double GameTime()
{
    return Clocks().Game;
}

double RealtimeSinceStartup()
{
    return Clocks().Real;
}

int FrameCount()
{
    return Clocks().Frame;
}

float TimeScale()
{
    return Clocks().Scale;
}

void SetTimeScale(float scale)
{
    // A negative scale is stored as 0.
    Clocks().Scale = std::max(scale, 0.0f);
}

DateTime UtcNow()
{
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime || !runtime->Options().DrivenClockStart)
        return DateTime::SystemUtcNow();
    // The wall clock is then the start moment plus Real, so it moves only as Real does.
    return *runtime->Options().DrivenClockStart +
           TimeSpan::FromTicks(std::llround(Clocks().Real * TimeSpan::TicksPerSecond));
}

DateTime LocalNow()
{
    return UtcNow().ToLocalTime();
}

} // namespace Engine::Time
