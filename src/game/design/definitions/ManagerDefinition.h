#pragma once

#include "engine/core/OrderedMap.h"
#include "game/design/GameDefinition.h"
#include "game/features/resources/ResourceChangesVO.h"

namespace Zavrinto::Game {

/// One level of a manager. It has no id.
struct ManagerLevelDefinition : GameDefinition {
    /// The buffs granted at this level.
    std::vector<const Game::BuffDefinition*> BuffDefinition;
    int Level = 0;
    /// What reaching this level costs, in negative amounts.
    ResourceChangesVO Costs;
};

/// A collectible character who automates and buffs one kind of building.
struct ManagerDefinition : GameDefinition {
    RarityEnum Rarity{};
    ::BuildingType BuildingType{};
    /// What the buffs apply to; null for everything.
    const DefinitionSet* BuffTargetSet = nullptr;
    /// By level number.
    Engine::OrderedMap<int, const ManagerLevelDefinition*> ManagerLevels;

    std::string LocalizedName() const;
};

} // namespace Zavrinto::Game
