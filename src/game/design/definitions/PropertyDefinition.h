#pragma once

#include "game/design/GameDefinition.h"
#include "game/features/resources/ResourceChangesVO.h"

namespace Zavrinto::Game {

/// Binds one slot of a property to its structure. It has no id.
struct StructureSlotDefinition : GameDefinition {
    BuildingSlotEnum StructureSlot{};
    /// Neither is null once parsed.
    const Game::PropertyDefinition* PropertyDefinition = nullptr;
    const Game::StructureDefinition* StructureDefinition = nullptr;
};

/// A plot that the player buys once and then fills with structures.
struct PropertyDefinition : GameDefinition {
    /// What buying it costs and gives.
    ResourceChangesVO ResourceChanges;
    std::vector<const StructureSlotDefinition*> Structures;

    /// The enumeration's default value when no slot holds the structure.
    BuildingSlotEnum GetSlot(const StructureDefinition& structure) const;
    const StructureSlotDefinition* GetStructureSlotDefinition(BuildingSlotEnum slot) const;
};

} // namespace Zavrinto::Game
