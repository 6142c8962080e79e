/*
 * Assembles buffs from an impact, a source, a duration and a target. CreatePermanentBuffs runs the
 * single-part functions once per definition, so its buffs differ only in their impact.
 */
#include "game/features/buffs/BuffFactory.h"

namespace Zavrinto::Game {

BuffImpactVO BuffFactory::CreateBuffImpact(const BuffDefinition& definition)
{
    // Filled by position, so the sequence must match what BuffImpactVO expects, with the value
    // before the order.
    return {definition.BuffType, definition.CalculationType, definition.Value, definition.Order};
}

BuffSourceVO BuffFactory::CreateBuffSourceForDefinitionId(std::string definitionId)
{
    return {.Type = BuffSourceType::DEFINITION, .SourceDefinitionId = std::move(definitionId)};
}

BuffSourceVO BuffFactory::CreateBuffSourceForCheat(std::string cheatId)
{
    return {.Type = BuffSourceType::CHEAT, .CheatId = std::move(cheatId)};
}

BuffTargetVO BuffFactory::CreateBuffTargetForDefinitionSet(int playerId, const DefinitionSet* set)
{
    // A null set becomes an empty list and not a list holding null, because BuffCalculation
    // rejects a target with a null entry.
    return {playerId, set ? std::vector{set} : std::vector<const DefinitionSet*>()};
}

BuffDurationVO BuffFactory::CreateBuffDuration(std::optional<Engine::DateTime> start,
                                               std::optional<Engine::DateTime> end)
{
    // A missing bound is passed on as a default DateTime.
    return {start.value_or(Engine::DateTime()), end.value_or(Engine::DateTime())};
}

BuffVO BuffFactory::CreateBuff(BuffImpactVO impact, BuffSourceVO source, BuffDurationVO duration, BuffTargetVO target)
{
    // The target goes in before the duration, unlike in the parameter list.
    return {impact, std::move(source), std::move(target), duration};
}

std::vector<BuffVO> BuffFactory::CreatePermanentBuffs(const std::vector<const BuffDefinition*>& definitions,
                                                      const GameDefinition& source, int playerId,
                                                      const DefinitionSet* targetSet)
{
    std::vector<BuffVO> buffs;
    for (const BuffDefinition* definition : definitions) {
        // Every entry must point to a definition, and each yields one buff in the same sequence.
        buffs.push_back(CreateBuff(CreateBuffImpact(*definition), CreateBuffSourceForDefinitionId(source.DefinitionId),
                                   CreateBuffDuration({}, {}), CreateBuffTargetForDefinitionSet(playerId, targetSet)));
    }
    return buffs;
}

} // namespace Zavrinto::Game
