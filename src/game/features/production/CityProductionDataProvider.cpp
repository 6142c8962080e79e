/*
 * Works out what a quarter earns for the city from its latest completed prestige level. The public
 * amounts go through EarnedIn, which finds the paying production and the city, then leaves the
 * arithmetic to CityIncome with the buff service plugged in. Nothing here changes the quarter;
 * moving the collection time on is the caller's job.
 */
#include "game/features/production/CityProductionDataProvider.h"

#include "engine/core/Exceptions.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/CityDefinition.h"
#include "game/features/buffs/IBuffService.h"
#include "game/features/production/CityIncome.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {
namespace {

// Null when no prestige level has been completed yet, or when that level has no city production;
// EarnedIn turns both into an income of zero.
const QuarterProductionDefinition* PayingProduction(const QuarterVO& quarter)
{
    const auto* prestige = DPL::QuarterDataProvider().GetLatestCompletedPrestigeDefinition(quarter);
    return prestige ? prestige->QuarterProductionDefinition : nullptr;
}

double RateOf(const QuarterPrestigeDefinition& prestige)
{
    return Engine::Require(prestige.QuarterProductionDefinition, "The city income").GenerationPerSecond;
}

} // namespace

double CityProductionDataProvider::GetCityProductionMultiplier(const QuarterVO& quarter,
                                                               const QuarterPrestigeDefinition& prestige) const
{
    // Buffs play no part in this ratio: a level with rate 5 over a first level with rate 2 gives
    // 2.5.
    return RateOf(prestige) / RateOf(*quarter.QuarterDefinition->QuarterPrestigeDefinitions.at(0));
}

ResourceChangesVO CityProductionDataProvider::GetGeneratedCurrency(const QuarterVO& quarter,
                                                                   Engine::DateTime time) const
{
    const std::int64_t amount = CalculateGeneratedAmount(quarter, time);
    // This return also guards the dereference below, because EarnedIn gives 0 whenever
    // PayingProduction is null.
    if (amount == 0)
        return {};
    const auto& resource = Engine::Require(PayingProduction(quarter)->GeneratedResource, "The generated resource");
    return {.Resources = {ResourceVO::Of(resource, amount)}};
}

std::int64_t CityProductionDataProvider::CalculateGeneratedAmount(const QuarterVO& quarter, Engine::DateTime time) const
{
    // Without a first collection time there is no period to measure, so the amount is 0.
    return quarter.LastProductionCollected ? EarnedIn(quarter, time - *quarter.LastProductionCollected) : 0;
}

std::int64_t CityProductionDataProvider::GetProductionPerHour(const QuarterVO& quarter) const
{
    return EarnedIn(quarter, Engine::TimeSpan::FromHours(1));
}

std::int64_t CityProductionDataProvider::EarnedIn(const QuarterVO& quarter, Engine::TimeSpan elapsed) const
{
    const QuarterProductionDefinition* production = PayingProduction(quarter);
    if (!production)
        return 0;
    const auto* city = DPL::GameDefinitionDataProvider().Get<CityDefinition>(quarter.CityDefinitionId);
    return CityIncome::Earned(*production, city, elapsed, [this](const BuffQuery& query, double baseValue) {
        return _buffService.Calculate(query, baseValue);
    });
}

} // namespace Zavrinto::Game
