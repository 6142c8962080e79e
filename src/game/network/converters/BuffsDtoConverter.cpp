/*
 * Turns buff messages into value objects made of an impact, a source, a target and a duration. The
 * public overloads build on the private ones for source and target, which look up ids in the
 * design data. Nothing is checked for presence here, as a protobuf getter returns a default
 * message for an absent part.
 */
#include "game/network/converters/BuffsDtoConverter.h"

#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/DefinitionSet.h"
#include "game/design/definitions/UpgradeDefinition.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "schema/buff.pb.h"

namespace Zavrinto::Game {

BuffVO BuffsDtoConverter::Convert(const BuffDTO& dto) const
{
    // With no impact on the wire this refers to protobuf's shared default instance, so the reads
    // below give zeros and empty texts.
    const BuffImpactDTO& impact = dto.impact();
    return {
        .Impact = {impact.buff_type(), ToBuffCalculation(impact.calculation_type()), impact.value(), impact.order()},
        .Source = Convert(dto.source()),
        .Target = Convert(dto.target()),
        .Duration = BuffDurationVO{DtoConverterHelper::ConvertNullable(dto.duration().start()),
                                   DtoConverterHelper::ConvertNullable(dto.duration().end())},
    };
}

std::vector<BuffVO> BuffsDtoConverter::Convert(const google::protobuf::RepeatedPtrField<BuffDTO>& dtos) const
{
    std::vector<BuffVO> buffs;
    for (const BuffDTO& dto : dtos)
        buffs.push_back(Convert(dto));
    return buffs;
}

BuffSourceVO BuffsDtoConverter::Convert(const BuffSourceDTO& dto) const
{
    // The source type decides which id is read; the ids of the other types are ignored even if
    // they are set.
    switch (dto.source_type()) {
    case CHEAT: return {.Type = BuffSourceType::CHEAT, .CheatId = dto.cheat_id()};
    case DEFINITION: return {.Type = BuffSourceType::DEFINITION, .SourceDefinitionId = dto.definition_id()};
    case UPGRADE:
        // The entity id is kept as sent, while the stats id is resolved at once. Get yields null
        // for an id that the design data lacks, so UpgradeStat may be null.
        return {
            .Type = BuffSourceType::UPGRADE,
            .UpgradeEntityId = dto.upgrade_id(),
            .UpgradeStat = _definitions.Get<UpgradeStatsDefinition>(dto.upgrade_stats_definition_id()),
        };
    // An unset or unknown type gives a default source instead of an error.
    default: return {};
    }
}

BuffTargetVO BuffsDtoConverter::Convert(const BuffTargetDTO& dto) const
{
    // An absent target gives an empty player id and no definition sets.
    return {dto.player_id(), _definitions.GetAll<DefinitionSet>(dto.definition_set_ids())};
}

} // namespace Zavrinto::Game
