#pragma once

#include "game/features/buffs/BuffVO.h"

namespace Zavrinto::Game {

/// Builds the buffs that the client makes from design data.
namespace BuffFactory {

BuffImpactVO CreateBuffImpact(const BuffDefinition& definition);
BuffSourceVO CreateBuffSourceForDefinitionId(std::string definitionId);
BuffSourceVO CreateBuffSourceForCheat(std::string cheatId);
/// Without a set the buff applies to everything.
BuffTargetVO CreateBuffTargetForDefinitionSet(int playerId, const DefinitionSet* set);
BuffDurationVO CreateBuffDuration(std::optional<Engine::DateTime> start, std::optional<Engine::DateTime> end);
BuffVO CreateBuff(BuffImpactVO impact, BuffSourceVO source, BuffDurationVO duration, BuffTargetVO target);

/// The buffs that a level of a manager or a structure grants for good.
std::vector<BuffVO> CreatePermanentBuffs(const std::vector<const BuffDefinition*>& definitions,
                                         const GameDefinition& source, int playerId, const DefinitionSet* targetSet);

} // namespace BuffFactory

} // namespace Zavrinto::Game
