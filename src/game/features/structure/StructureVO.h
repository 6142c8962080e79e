/*
 * Holds one built structure as its definition, level and slot.
 */
#pragma once

#include "game/design/definitions/StructureDefinition.h"
#include "game/features/FeaturesFwd.h"

namespace Zavrinto::Game {

/// A structure that stands on a property.
struct StructureVO {
    StructureVO(const Game::StructureDefinition& definition, int level, BuildingSlotEnum slot)
        : StructureDefinition(&definition), Level(level), Slot(slot)
    {}

    // Not owned, so the definition must outlive the structure.
    const Game::StructureDefinition* StructureDefinition;
    int Level;
    BuildingSlotEnum Slot;

    const std::string& DefinitionId() const { return StructureDefinition->DefinitionId; }
    const StructureLevelDefinition& LevelDefinition() const
    {
        // Level 1 is entry 0. Level 0 would wrap to a huge index, which at() rejects by throwing.
        return *StructureDefinition->StructureLevels.at(std::size_t(Level) - 1);
    }
};

} // namespace Zavrinto::Game
