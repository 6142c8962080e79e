#pragma once

#include "game/features/buffs/BuffQuery.h"
#include "game/features/buffs/BuffVO.h"
#include "modules/idle_number/IdleNumber.h"

#include <span>

namespace Zavrinto::Game {

/// The arithmetic of buffs, free of any service so that the local server can share it.
namespace BuffCalculation {

/// The impacts of the buffs that answer the query, in the order they apply.
std::vector<BuffImpactVO> GetBuffImpactsSorted(std::span<const BuffVO> buffs, const BuffQuery& query,
                                               int loggedInPlayerId, Engine::DateTime now);

/// Impacts of one order and calculation are combined into one step: summed for ADD and MULTIPLY, else multiplied.
double ApplyBuff(std::span<const BuffImpactVO> impacts, double value);
/// Rounds after every step, halves to even.
std::int64_t ApplyBuff(std::span<const BuffImpactVO> impacts, std::int64_t value);
/// Rounds to milliseconds after every step, and throws when the result is no time span.
Engine::TimeSpan ApplyBuff(std::span<const BuffImpactVO> impacts, Engine::TimeSpan value);
Modules::IdleNumber ApplyBuff(std::span<const BuffImpactVO> impacts, Modules::IdleNumber value);

} // namespace BuffCalculation

} // namespace Zavrinto::Game
