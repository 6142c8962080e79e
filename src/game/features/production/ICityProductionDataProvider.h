#pragma once

#include "engine/time/DateTime.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/resources/ResourceChangesVO.h"

namespace Zavrinto::Game {

/// What a completed quarter earns for the city.
class ICityProductionDataProvider {
public:
    virtual ~ICityProductionDataProvider() = default;

    /// How many times the first level's rate a prestige level earns.
    virtual double GetCityProductionMultiplier(const QuarterVO& quarter,
                                               const QuarterPrestigeDefinition& prestige) const = 0;
    virtual ResourceChangesVO GetGeneratedCurrency(const QuarterVO& quarter, Engine::DateTime time) const = 0;
    virtual std::int64_t CalculateGeneratedAmount(const QuarterVO& quarter, Engine::DateTime time) const = 0;
    virtual std::int64_t GetProductionPerHour(const QuarterVO& quarter) const = 0;
};

} // namespace Zavrinto::Game
