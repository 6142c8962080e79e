/*
 * Declares the production calculator behind IQuarterProductionDataProvider. Its one member is the
 * buff service; quarters and definitions come in as arguments, and managers are looked up when
 * asked for.
 */
#pragma once

#include "game/features/production/IQuarterProductionDataProvider.h"

namespace Zavrinto::Game {

class IBuffService;

class QuarterProductionDataProvider final : public IQuarterProductionDataProvider {
public:
    explicit QuarterProductionDataProvider(IBuffService& buffService) : _buffService(buffService) {}

    // Combines the two checks below, which can also be asked separately to tell which part is
    // lacking.
    bool IsAutomationRequirementFulfilled(const QuarterVO& quarter,
                                          const AutomationRequirementDefinition* requirement) const override;
    bool HasEnoughCurrencyToAutomate(const QuarterVO& quarter,
                                     const AutomationRequirementDefinition& requirement) const override;
    bool HasManagerWithLevelToAutomate(const AutomationRequirementDefinition& requirement) const override;
    bool CanCollectProduction(const QuarterVO& quarter, const BuildingSlotDefinition& slot,
                              Engine::DateTime collectionTime) const override;
    // The level is an argument rather than read from a building, so the yield of a level not yet
    // reached can be asked for too.
    Modules::IdleNumber GetProductionPerCycle(const BuildingDefinition& building, const QuarterDefinition& quarter,
                                              int level) const override;
    Engine::TimeSpan GetProductionDuration(const BuildingDefinition& building,
                                           const QuarterDefinition& quarter) const override;
    ResourceChangesVO GetResourceChangeForProduction(Modules::IdleNumber amount, double boostFactor) const override;

private:
    // Borrowed, so it must outlive this object.
    IBuffService& _buffService;
};

} // namespace Zavrinto::Game
