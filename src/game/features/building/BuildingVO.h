/*
 * Holds a placed building's state: its level, slot and production, next to a pointer to its
 * definition.
 */
#pragma once

#include "game/design/definitions/BuildingDefinition.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/production/ProductionVO.h"

namespace Zavrinto::Game {

/// A building that stands in a quarter's slot.
struct BuildingVO {
    // Keeps the definition's address, so the definition must outlive the building.
    BuildingVO(const Game::BuildingDefinition& definition, int level, BuildingSlotEnum slot)
        : BuildingDefinition(&definition), Level(level), Slot(slot)
    {}

    const Game::BuildingDefinition* BuildingDefinition;
    ProductionVO Production;
    int Level;
    BuildingSlotEnum Slot;

    const std::string& DefinitionId() const { return BuildingDefinition->DefinitionId; }
    int GetCurrentMilestoneCount() const
    {
        const BuildingMilestoneDefinition* milestone = BuildingDefinition->GetCurrentMilestone(Level);
        // Index counts from 0: Index 2 means 3 milestones reached, and no milestone gives 0.
        return milestone ? milestone->Index + 1 : 0;
    }
};

} // namespace Zavrinto::Game
