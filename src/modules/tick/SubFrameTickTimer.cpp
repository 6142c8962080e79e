/*
 * Turns elapsed game time into whole periods and hands them out as offsets from now.
 */
#include "modules/tick/SubFrameTickTimer.h"

#include "engine/math/Numbers.h"
#include "engine/time/Time.h"

namespace Zavrinto::Modules {

void SubFrameTickTimer::Initialize()
{
    _lastTickTime = static_cast<float>(Engine::Time::GameTime());
}

void SubFrameTickTimer::SetFrequency(float ticksPerSecond)
{
    _frequency = std::min(ticksPerSecond, MaxFrequency);
}

const std::vector<float>& SubFrameTickTimer::Tick()
{
    _tickList.clear();
    const float period = 1 / _frequency;
    const auto now = static_cast<float>(Engine::Time::GameTime());
    const int count = Engine::SaturatingCast<int>((now - _lastTickTime) / period);
    for (int tick = 0; tick < count; ++tick) {
        _tickList.push_back(_lastTickTime - now);
        // Advances by whole periods, not to now, so the rest carries over: 0.25 s at 10 ticks a
        // second gives -0.25 and -0.15 and keeps 0.05.
        _lastTickTime += period;
    }
    return _tickList;
}

} // namespace Zavrinto::Modules
