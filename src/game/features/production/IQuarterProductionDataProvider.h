/*
 * Answers questions about production inside a quarter: whether a building may be automated or
 * collected, and what a cycle yields and how long it takes. The answers are virtual, while
 * RefreshCachedProduction is a plain method built on two of them, so implementations share one way
 * of filling a building's cache.
 */
#pragma once

#include "engine/time/DateTime.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/resources/ResourceChangesVO.h"

namespace Zavrinto::Game {

class IQuarterProductionDataProvider {
public:
    virtual ~IQuarterProductionDataProvider() = default;

    // The requirement may be null here, unlike in the two checks below, and then counts as not
    // fulfilled.
    virtual bool IsAutomationRequirementFulfilled(const QuarterVO& quarter,
                                                  const AutomationRequirementDefinition* requirement) const = 0;
    virtual bool HasEnoughCurrencyToAutomate(const QuarterVO& quarter,
                                             const AutomationRequirementDefinition& requirement) const = 0;
    // Takes no quarter, because the manager is looked up without one.
    virtual bool HasManagerWithLevelToAutomate(const AutomationRequirementDefinition& requirement) const = 0;
    /// Whether a manual building's cycle waits for the player.
    virtual bool CanCollectProduction(const QuarterVO& quarter, const BuildingSlotDefinition& slot,
                                      Engine::DateTime collectionTime) const = 0;
    /// These two have the present buffs applied.
    virtual Modules::IdleNumber GetProductionPerCycle(const BuildingDefinition& building,
                                                      const QuarterDefinition& quarter, int level) const = 0;
    virtual Engine::TimeSpan GetProductionDuration(const BuildingDefinition& building,
                                                   const QuarterDefinition& quarter) const = 0;
    // The factor multiplies the amount, so 1 leaves it as it is.
    virtual ResourceChangesVO GetResourceChangeForProduction(Modules::IdleNumber amount, double boostFactor) const = 0;

    /// Brings the building's cached amount and cycle length up to date.
    void RefreshCachedProduction(BuildingVO& building, const QuarterDefinition& quarter) const;
};

} // namespace Zavrinto::Game
