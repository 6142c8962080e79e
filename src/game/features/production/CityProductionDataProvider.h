/*
 * Declares the city income calculator behind ICityProductionDataProvider. It stores no amounts, so
 * each query is worked out afresh from the quarter and the present buffs.
 */
#pragma once

#include "game/features/production/ICityProductionDataProvider.h"

namespace Zavrinto::Game {

class IBuffService;

class CityProductionDataProvider final : public ICityProductionDataProvider {
public:
    explicit CityProductionDataProvider(IBuffService& buffService) : _buffService(buffService) {}

    double GetCityProductionMultiplier(const QuarterVO& quarter,
                                       const QuarterPrestigeDefinition& prestige) const override;
    ResourceChangesVO GetGeneratedCurrency(const QuarterVO& quarter, Engine::DateTime time) const override;
    std::int64_t CalculateGeneratedAmount(const QuarterVO& quarter, Engine::DateTime time) const override;
    std::int64_t GetProductionPerHour(const QuarterVO& quarter) const override;

private:
    // Shared by the amount due and the hourly figure, so both follow the same buffs and rounding.
    std::int64_t EarnedIn(const QuarterVO& quarter, Engine::TimeSpan elapsed) const;

    IBuffService& _buffService;
};

} // namespace Zavrinto::Game
