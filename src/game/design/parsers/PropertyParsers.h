#pragma once

#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/design/parsers/AbstractDefinitionParser.h"
#include "schema/property.pb.h"
#include "schema/structure.pb.h"

namespace Zavrinto::Game {

/// Parses properties and the trait of the resources that unlock them.
class PropertyDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const PropertyDefinition* Parse(const PropertyDefinitionDTO& dto) const;
    const PropertyUnlockResourceTrait* Parse(const PropertyUnlockResourceTraitDTO& dto) const;
};

/// Parses structures and the slots that hold them.
class StructureDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const StructureDefinition* Parse(const StructureDefinitionDTO& dto) const;
    const StructureSlotDefinition* Parse(const PropertyDefinition& property, const StructureSlotDTO& dto) const;
    /// A slot sent on its own belongs to no property.
    const StructureSlotDefinition* Parse(const StructureSlotDTO& dto) const { return ParseSlot(nullptr, dto); }

private:
    const StructureSlotDefinition* ParseSlot(const PropertyDefinition* property, const StructureSlotDTO& dto) const;
    const StructureLevelDefinition* ParseStructureLevel(const StructureLevelDefinitionDTO& dto) const;
};

} // namespace Zavrinto::Game
