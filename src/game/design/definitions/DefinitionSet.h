#pragma once

#include "engine/core/OrderedMap.h"
#include "game/design/GameDefinition.h"

namespace Zavrinto::Game {

/// A named set of definitions of any classes: the targets of a buff or an upgrade, or a list of recipes.
struct DefinitionSet : GameDefinition {
    Engine::OrderedMap<std::string, const GameDefinition*> Definitions;

    /// By id alone, whatever the class.
    bool Contains(const GameDefinition& definition) const { return Definitions.contains(Key(definition)); }
    static const std::string& Key(const GameDefinition& definition) { return definition.DefinitionId; }
};

} // namespace Zavrinto::Game
