#pragma once

#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/design/parsers/AbstractDefinitionParser.h"
#include "schema/manager.pb.h"

namespace Zavrinto::Game {

/// Parses managers, the trait of their cards, and what a building slot demands of them.
class ManagerDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const ManagerDefinition* Parse(const ManagerDefinitionDTO& dto) const;
    const ManagerResourceTrait* Parse(const ManagerResourceTraitDTO& dto) const;
    const AutomationRequirementDefinition* Parse(const AutomationRequirementDefinitionDTO& dto) const;

private:
    const ManagerLevelDefinition* ParseLevel(const ManagerLevelDefinitionDTO& dto) const;
};

} // namespace Zavrinto::Game
