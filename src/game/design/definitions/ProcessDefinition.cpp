/*
 * Splits a process step's resource changes into gains and costs by sign, and tells whether
 * finishing a process yields a chest.
 */
#include "game/design/definitions/ProcessDefinition.h"

#include "game/design/definitions/ResourceTraits.h"

#include <algorithm>

namespace Zavrinto::Game {

std::vector<ResourceVO> ProcessComponentDefinition::GetAllPositiveResourceChanges() const
{
    std::vector<ResourceVO> gains = ResourceChanges.Resources;
    // Works on a copy, so the definition stays intact. An amount of 0 appears in neither list.
    std::erase_if(gains, [](const ResourceVO& resource) { return resource.Amount <= 0; });
    return gains;
}

std::vector<ResourceVO> ProcessComponentDefinition::GetAllNegativeResourceChanges() const
{
    std::vector<ResourceVO> costs = ResourceChanges.Resources;
    std::erase_if(costs, [](const ResourceVO& resource) { return resource.Amount >= 0; });
    return costs;
}

bool ProcessDefinition::HasChestAsReward() const
{
    return std::ranges::any_of(Finish.ResourceChanges.Resources, [](const ResourceVO& resource) {
        // An entry without a definition is passed over before its traits are read.
        return resource.ResourceDefinition && resource.ResourceDefinition->HasTrait<ChestTrait>();
    });
}

} // namespace Zavrinto::Game
