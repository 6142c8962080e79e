#pragma once

#include "engine/core/OrderedMap.h"
#include "game/features/FeaturesFwd.h"
#include "modules/idle_number/IdleNumber.h"

namespace Zavrinto::Game {

class IBuildingDataProvider {
public:
    virtual ~IBuildingDataProvider() = default;

    /// Of the next level, which for a building that is not placed yet is the first.
    virtual Modules::IdleNumber GetUpgradeCost(const QuarterVO& quarter, std::string_view buildingId) const = 0;
    /// How many levels the quarter can pay for, at most up to the next milestone, and what they cost together.
    virtual int GetMaxPossibleUpgrades(const QuarterVO& quarter, std::string_view buildingId,
                                       Modules::IdleNumber& upgradeCost) const = 0;
    bool CanUpgradeBuilding(const QuarterVO& quarter, const BuildingSlotDefinition& slot,
                            Modules::IdleNumber* upgradeCost = nullptr) const
    {
        return HasEnoughResourceToUpgrade(quarter, slot, upgradeCost);
    }
    virtual bool HasEnoughResourceToUpgrade(const QuarterVO& quarter, const BuildingSlotDefinition& slot,
                                            Modules::IdleNumber* upgradeCost = nullptr) const = 0;
    virtual bool HasBuilding(const QuarterVO& quarter, BuildingSlotEnum slot) const = 0;
    virtual Engine::OrderedMap<const QuarterDefinition*, std::vector<BuildingPtr>> GetAllBuildings() const = 0;
    virtual int GetReachedMilestoneCount(const QuarterVO& quarter) const = 0;
    virtual bool HasBuildingType(BuildingType type) const = 0;
    virtual bool HasReachedLastMilestone(const BuildingVO& building) const = 0;
    virtual bool CanReachMilestone(const QuarterVO& quarter, const BuildingVO& building) const = 0;
};

} // namespace Zavrinto::Game
