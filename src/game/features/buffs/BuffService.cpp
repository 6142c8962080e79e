/*
 * Computes a buffed value in two steps that the Calculate overloads share: GetImpacts turns the
 * stored buffs of the query's type into a sorted list of impacts, and BuffCalculation applies that
 * list to the base value. Changes to the buffs go to the model one at a time.
 */
#include "game/features/buffs/BuffService.h"

#include "game/features/buffs/BuffCalculation.h"
#include "game/features/buffs/BuffModel.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {

void BuffService::RemoveBuffs(const std::vector<BuffVO>& buffs)
{
    for (const BuffVO& buff : buffs)
        _buffModel.Remove(buff);
}

void BuffService::UpdateBuffs(const std::vector<BuffVO>& buffs)
{
    // Later entries win: two matching buffs with values 2 and 3 leave 3 stored.
    for (const BuffVO& buff : buffs)
        _buffModel.AddOrReplaceBuff(buff);
}

double BuffService::Calculate(const BuffQuery& query, double baseValue) const
{
    return BuffCalculation::ApplyBuff(GetImpacts(query), baseValue);
}

std::int64_t BuffService::Calculate(const BuffQuery& query, std::int64_t baseValue) const
{
    return BuffCalculation::ApplyBuff(GetImpacts(query), baseValue);
}

Engine::TimeSpan BuffService::Calculate(const BuffQuery& query, Engine::TimeSpan baseValue) const
{
    return BuffCalculation::ApplyBuff(GetImpacts(query), baseValue);
}

Modules::IdleNumber BuffService::Calculate(const BuffQuery& query, Modules::IdleNumber baseValue) const
{
    return BuffCalculation::ApplyBuff(GetImpacts(query), baseValue);
}

std::vector<BuffImpactVO> BuffService::GetImpacts(const BuffQuery& query) const
{
    // The model keeps ended buffs, so the current time is passed on here.
    return BuffCalculation::GetBuffImpactsSorted(_buffModel.GetByType(query.Type), query,
                                                 _portalService.CurrentAccountId(), _dateTimeProvider.UtcNow());
}

} // namespace Zavrinto::Game
