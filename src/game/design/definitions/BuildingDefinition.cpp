/*
 * Computes a building's upgrade cost, milestones and output from its design data alone, holding no
 * state. The milestone lookups share one search, and the output methods stack: base income, times
 * the milestone factor, times the cycle length.
 */
#include "game/design/definitions/BuildingDefinition.h"

#include <algorithm>

namespace Zavrinto::Game {

using Modules::IdleNumber;

namespace {

// Relies on ascending levels: with milestones at 10 and 25, level 10 finds 25, since a level
// exactly reached no longer counts as above.
auto FirstMilestoneAbove(const std::vector<const BuildingMilestoneDefinition*>& milestones, int level)
{
    return std::ranges::find_if(milestones, [level](const auto* milestone) { return milestone->Level > level; });
}

} // namespace

IdleNumber BuildingDefinition::GetUpgradeCostForLevel(int level) const
{
    if (level == 1)
        return ConstructionCost;
    // With base 10, factor 2 and exponent 1.5, level 3 costs 10 + 3.375 * 2 = 16.75, rounded up to
    // 17.
    return (BaseCost + IdleNumber::Pow(CostExponent, level) * CostFactor).Ceil();
}

const BuildingMilestoneDefinition* BuildingDefinition::GetCurrentMilestone(int level) const
{
    const auto next = FirstMilestoneAbove(BuildingMilestones, level);
    return next == BuildingMilestones.begin() ? nullptr : *std::prev(next);
}

const BuildingMilestoneDefinition* BuildingDefinition::GetNextMilestone(int level) const
{
    if (BuildingMilestones.empty())
        return nullptr;
    const auto next = FirstMilestoneAbove(BuildingMilestones, level);
    return next == BuildingMilestones.end() ? BuildingMilestones.back() : *next;
}

float BuildingDefinition::GetMilestoneMultiplierForLevel(int level) const
{
    const BuildingMilestoneDefinition* milestone = GetCurrentMilestone(level);
    return milestone ? milestone->TotalFactor : 1.0f;
}

IdleNumber BuildingDefinition::GetBaseIncome(int level) const
{
    return IdleNumber(IncomeFactor * static_cast<float>(level));
}

IdleNumber BuildingDefinition::GetIncomePerSecond(int level) const
{
    return GetBaseIncome(level) * GetMilestoneMultiplierForLevel(level);
}

IdleNumber BuildingDefinition::GetProductionPerCycle(int level) const
{
    // Rounding comes last, so 2.5 per second over 3 seconds gives 8, not 9.
    return (GetIncomePerSecond(level) * CycleDuration.TotalSeconds()).Ceil();
}

} // namespace Zavrinto::Game
