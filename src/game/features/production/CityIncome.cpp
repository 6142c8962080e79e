/*
 * Turns elapsed time into a whole amount of city income: seconds times the rate, passed through
 * the caller's buff function and rounded down.
 */
#include "game/features/production/CityIncome.h"

#include "engine/math/Numbers.h"
#include "game/design/definitions/CityDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Game {

std::int64_t CityIncome::Earned(const QuarterProductionDefinition& production, const CityDefinition* city,
                                Engine::TimeSpan elapsed, const ApplyBuffs& applyBuffs)
{
    BuffQuery query(CITY_INCOME_AMOUNT);
    if (city)
        query.Definition(*city);
    const double buffed = applyBuffs(query, elapsed.TotalSeconds() * production.GenerationPerSecond);
    // Rounding comes after the buffs: 3 seconds at 0.5, doubled, give 3, not 2.
    return Engine::SaturatingCast<std::int64_t>(std::floor(buffed));
}

} // namespace Zavrinto::Game
