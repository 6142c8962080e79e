#pragma once

#include "game/design/GameDefinition.h"
#include "game/features/resources/ResourceChangesVO.h"

namespace Zavrinto::Game {

/// Binds one slot of a property to its structure. It has no id.
struct StructureSlotDefinition : GameDefinition {
    BuildingSlotEnum StructureSlot{};
    /// Null only for a slot that the design data sent on its own, which nothing keeps.
    const Game::PropertyDefinition* PropertyDefinition = nullptr;
    /// Never null once parsed.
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
