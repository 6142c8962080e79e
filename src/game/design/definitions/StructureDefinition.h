#pragma once

#include "game/design/GameDefinition.h"
#include "game/features/resources/ResourceChangesVO.h"

namespace Zavrinto::Game {

/// One level of a structure. It has an asset id, but no id.
struct StructureLevelDefinition : GameDefinition {
    int Level = 0;
    /// The structures that must already stand on the same property.
    std::vector<const StructureDefinition*> Requirements;
    /// The cost and the reward together.
    ResourceChangesVO ResourceChanges;
    /// What the buffs apply to; null for everything.
    const DefinitionSet* BuffTargetSet = nullptr;
    std::vector<const BuffDefinition*> BuffDefinitions;
};

/// Something that stands on a property.
struct StructureDefinition : GameDefinition {
    static constexpr int StructureStartLevel = 1;

    std::vector<const StructureLevelDefinition*> StructureLevels;

    /// These throw Engine::InvalidOperationException for a level that the structure does not have.
    const StructureLevelDefinition& GetLevelDefinition(int level) const;
    const ResourceChangesVO& GetUpgradeResourceChanges(int level) const;
};

} // namespace Zavrinto::Game
