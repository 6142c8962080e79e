/*
 * Turns a remaining time into a rounded price. Each range of the constants adds a share of its
 * own, a power of the seconds it counts; the sum is scaled by one factor, rounded and negated into
 * a cost.
 */
#include "game/design/FormulaService.h"

#include "engine/math/Numbers.h"
#include "game/design/definitions/TimeskipConstantsDefinition.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zavrinto::Game {

using namespace Engine;

namespace {

std::int64_t WholeSeconds(TimeSpan time)
{
    return time.Ticks() / TimeSpan::TicksPerSecond;
}

} // namespace

double TimeskipFormulaService::Cost(TimeSpan time, const TimeskipConstantsDefinition& definition)
{
    double sum = 0;
    for (const auto& range : definition.Ranges)
        sum += Cost(time, range);
    return definition.TotalFactor * sum;
}

double TimeskipFormulaService::Cost(TimeSpan time, const TimeskipConstantsDefinitionRangeDefinition& range)
{
    if (time < range.StartTime)
        return 0;

    const TimeSpan counted = std::min(time, range.MaxTime.value_or(time));
    // Counting starts at the offset and stops at the maximum: with factor 0.5, exponent 1 and
    // offset 40 s, a time of 100 s gives 0.5 * 60 = 30.
    const std::int64_t seconds = WholeSeconds(counted) - WholeSeconds(range.TimeOffset);
    const double cost = std::pow(range.Factor * static_cast<double>(seconds), range.Exponent);
    // A negative base with a fractional exponent gives NaN, which fails this comparison and so
    // counts as 0.
    return cost > 0 ? cost : 0;
}

int FormulaService::TimeskipCost(TimeSpan duration, const TimeskipConstantsDefinition& definition) const
{
    const double price = SmartRounding(TimeskipFormulaService::Cost(duration, definition));
    return SaturatingCast<int>(-price);
}

int FormulaService::SmartRounding(double value) const
{
    if (value < 1)
        return CeilToInt(value);
    if (std::isinf(value))
        return std::numeric_limits<int>::max();

    // 1 below 200, 10 below 2000, and so on.
    const double step = std::max(std::pow(10.0, std::floor(std::log10(value * 0.5) - 1)), 1.0);
    // For 1234 the step is 10: 123.4 rounds to 123, which gives 1230.
    return SaturatingCast<int>(step * std::nearbyint(value / step));
}

} // namespace Zavrinto::Game
