/*
 * Does the cycle arithmetic for one building. The cycle count and the new start time come from the
 * same counted time, so callers must pass both methods the same arguments, and ask for both before
 * LastCollectTime changes.
 */
#include "game/features/production/ProductionVO.h"

namespace Zavrinto::Game {
namespace {

// With a last collection at 0, inactivity from 60, a limit of 120 and now at 500, the smaller of
// 500 and 180 seconds counts.
std::int64_t CountedTicks(Engine::DateTime lastCollect, Engine::DateTime now, Engine::DateTime inactivityStart,
                          int seconds)
{
    return std::min(now - lastCollect, Engine::TimeSpan::FromSeconds(seconds) + (inactivityStart - lastCollect))
        .Ticks();
}

} // namespace

void ProductionVO::UpdateCachedProduction(Modules::IdleNumber perCycle, Engine::TimeSpan duration)
{
    ProductionPerCycle = perCycle;
    ProductionDuration = duration;
}

int ProductionVO::GetProducedCyclesInTime(Engine::DateTime now, Engine::DateTime inactivityStart,
                                          int inactiveProductionDuration) const
{
    if (ProductionDuration.Ticks() <= 0)
        return 0;
    const std::int64_t counted = CountedTicks(LastCollectTime, now, inactivityStart, inactiveProductionDuration);
    // A collection time later than now gives 0 instead of a negative count.
    return static_cast<int>(
        std::clamp<std::int64_t>(counted / ProductionDuration.Ticks(), 0, std::numeric_limits<int>::max()));
}

Engine::DateTime ProductionVO::GetCaughtUpCollectTime(Engine::DateTime now, Engine::DateTime inactivityStart,
                                                      int inactiveProductionDuration) const
{
    if (ProductionDuration.Ticks() <= 0)
        return now;
    const std::int64_t counted = CountedTicks(LastCollectTime, now, inactivityStart, inactiveProductionDuration);
    // With 180 seconds counted and 50 second cycles, 3 are paid and the new start lies 30 seconds
    // before now.
    return now - Engine::TimeSpan::FromTicks(counted % ProductionDuration.Ticks());
}

} // namespace Zavrinto::Game
