#pragma once

#include "game/features/buffs/BuffQuery.h"

#include <functional>

namespace Zavrinto::Game {

/// The arithmetic of city income, free of any service so that the local server can share it.
namespace CityIncome {

using ApplyBuffs = std::function<double(const BuffQuery& query, double baseValue)>;

/// What `production` earns for `city` in `elapsed`. The buffs of the moment count for the whole period.
std::int64_t Earned(const QuarterProductionDefinition& production, const CityDefinition* city, Engine::TimeSpan elapsed,
                    const ApplyBuffs& applyBuffs);

} // namespace CityIncome

} // namespace Zavrinto::Game
