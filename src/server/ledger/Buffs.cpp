/*
 * Works out a player's buffs from the ledger at each call; of the buffs themselves only the start
 * and end of the ad's boost are stored. Impacts gathers those of managers, structures and the
 * boost in one list and lets BuffCalculation pick and sort the ones that answer the query.
 * ForStartup gathers structures and the boost only, and turns them into messages. ExtendBoost is
 * the one function that changes the player, and AddBoost and BoostEnd read the times it writes.
 */
#include "server/ledger/Buffs.h"

#include "game/design/DesignIds.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/design/definitions/DefinitionSet.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/features/buffs/BuffCalculation.h"
#include "game/features/buffs/BuffFactory.h"
#include "game/network/wire/DtoConverterHelper.h"

namespace Zavrinto::Server {

using namespace Game;
using DtoConverterHelper::ConvertNullable;
using DtoConverterHelper::ToTimestamp;
using Engine::DateTime;

namespace {

// Of buffs that match, the last one added stays: the earlier one is erased and the new one goes to
// the end. That holds within `added` too, as each is compared with those pushed just before it.
// `added` must not be `buffs` itself, since the loop changes that list.
void AddOrReplace(std::vector<BuffVO>& buffs, const std::vector<BuffVO>& added)
{
    for (const BuffVO& buff : added) {
        std::erase_if(buffs, [&](const BuffVO& held) { return held.Matches(buff); });
        buffs.push_back(buff);
    }
}

void AddStructureBuffs(const Player& player, std::vector<BuffVO>& buffs)
{
    for (const PropertyDTO& property : player.State.City.properties()) {
        for (const StructureDTO& structure : property.structures()) {
            const auto& definition = player.Catalogue().Get<StructureDefinition>(structure.definition_id());
            const StructureLevelDefinition& level = definition.GetLevelDefinition(structure.level());
            AddOrReplace(buffs, BuffFactory::CreatePermanentBuffs(level.BuffDefinitions, definition,
                                                                  player.State.AccountId, level.BuffTargetSet));
        }
    }
}

// A manager's buffs depend on the level but their targets come from the definition, whereas a
// structure's targets come from its level.
void AddManagerBuffs(const Player& player, std::vector<BuffVO>& buffs)
{
    for (const ManagerDTO& manager : player.State.Managers.managers()) {
        const auto& definition = player.Catalogue().Get<ManagerDefinition>(manager.definition_id());
        // A level that the definition does not have is refused here rather than passed over
        // without a buff.
        const auto& level = Found(definition.ManagerLevels.ValueOr(manager.level()), "The manager's level");
        AddOrReplace(buffs, BuffFactory::CreatePermanentBuffs(level.BuffDefinition, definition, player.State.AccountId,
                                                              definition.BuffTargetSet));
    }
}

void AddBoost(const Player& player, std::vector<BuffVO>& buffs, DateTime at)
{
    // Asked of the definitions directly, which gives null for an unknown ad; the catalogue's own
    // Get would refuse, and a game without this ad would have no buffs at all.
    const auto* ad = player.Catalogue().Definitions().Get<AdDefinition>(AdConstants::AdsVideoAd);
    const DateTime end = ConvertNullable(player.State.Boost.end());
    // An end equal to `at` still counts. The start is not tested here, only handed on in the
    // buff's duration.
    if (!ad || end < at)
        return;
    // Pushed without AddOrReplace: there is at most one boost, and it takes no other buff's place.
    buffs.push_back(
        BuffFactory::CreateBuff({INCOME_AMOUNT, BuffCalculationEnum::MULTIPLY_INDIVIDUALLY, ad->Value},
                                BuffFactory::CreateBuffSourceForDefinitionId(ad->DefinitionId),
                                BuffFactory::CreateBuffDuration(ConvertNullable(player.State.Boost.start()), end),
                                BuffFactory::CreateBuffTargetForDefinitionSet(player.State.AccountId, nullptr)));
}

// Fits only buffs that come from a definition: the source type is fixed, and the source's id and
// the target's sets are read with value(), so both have to be there.
BuffDTO ToMessage(const BuffVO& buff)
{
    BuffDTO message;
    BuffImpactDTO& impact = *message.mutable_impact();
    impact.set_buff_type(buff.Impact.Type);
    impact.set_calculation_type(static_cast<CalculationTypeDTO>(buff.Impact.Calculation));
    impact.set_value(buff.Impact.Value);
    impact.set_order(buff.Impact.Order);

    message.mutable_source()->set_source_type(DEFINITION);
    message.mutable_source()->set_definition_id(buff.Source.SourceDefinitionId.value());

    message.mutable_target()->set_player_id(buff.Target.PlayerId);
    for (const DefinitionSet* set : buff.Target.DefinitionSets.value())
        message.mutable_target()->add_definition_set_ids(set->DefinitionId);

    // Present even for a buff without an end.
    BuffDurationDTO& duration = *message.mutable_duration();
    // The default DateTime as an end stands for no end, and then neither time is set.
    if (buff.Duration && buff.Duration->End != DateTime()) {
        *duration.mutable_start() = ToTimestamp(buff.Duration->Start);
        *duration.mutable_end() = ToTimestamp(buff.Duration->End);
    }
    return message;
}

} // namespace

BuffPush Buffs::ForStartup(const Player& player)
{
    std::vector<BuffVO> buffs;
    AddStructureBuffs(player, buffs);
    AddBoost(player, buffs, player.Time());

    // The buffs go out in the order they were gathered, neither sorted nor filtered by a query.
    BuffPush push;
    for (const BuffVO& buff : buffs)
        *push.add_buffs() = ToMessage(buff);
    return push;
}

std::vector<BuffImpactVO> Buffs::Impacts(const Player& player, const BuffQuery& query)
{
    return Impacts(player, query, player.Time());
}

std::vector<BuffImpactVO> Buffs::Impacts(const Player& player, const BuffQuery& query, DateTime at)
{
    std::vector<BuffVO> buffs;
    // Managers come before structures, so where a structure's buff matches a manager's, the
    // structure's is the one that stays.
    AddManagerBuffs(player, buffs);
    AddStructureBuffs(player, buffs);
    AddBoost(player, buffs, at);
    return BuffCalculation::GetBuffImpactsSorted(buffs, query, player.State.AccountId, at);
}

std::optional<DateTime> Buffs::BoostEnd(const Player& player, DateTime at)
{
    const DateTime end = ConvertNullable(player.State.Boost.end());
    // Both ends belong to the boost. If it runs from second 100 to second 160, then 100 and 160
    // give the end, while 99 and 161 give nothing.
    if (end < at || at < ConvertNullable(player.State.Boost.start()))
        return std::nullopt;
    return end;
}

void Buffs::ExtendBoost(Player& player, const AdDefinition& ad)
{
    // Refers to the ledger itself, so what remains has to be worked out from the old end before
    // the lines below overwrite it.
    BuffDurationDTO& boost = player.State.Boost;
    const Engine::TimeSpan remaining = ConvertNullable(boost.end()) - player.Time();
    // A boost that is over leaves a negative remainder, which counts as 0. A fraction of a second
    // is dropped.
    const auto wholeSeconds = std::max<std::int64_t>(0, remaining.Ticks() / Engine::TimeSpan::TicksPerSecond);
    // The limit holds for the time from now on, as the start moves to now as well. With 600
    // seconds left, an ad of 900 and a limit of 1200, the sum of 1500 is cut to 1200.
    const std::int64_t length = std::min(ad.MaxTotalDuration, wholeSeconds + ad.Duration);

    *boost.mutable_start() = player.Timestamp();
    *boost.mutable_end() = ToTimestamp(player.Time().AddSeconds(static_cast<double>(length)));
}

} // namespace Zavrinto::Server
