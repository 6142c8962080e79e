#pragma once

#include "game/features/FeaturesFwd.h"

class StructureDTO;

namespace Zavrinto::Game {

class IGameDefinitionDataProvider;

/// Reads and writes a structure. Its slot is not on the wire: it follows from the property's definition.
class StructureDtoConverter {
public:
    explicit StructureDtoConverter(const IGameDefinitionDataProvider& definitions) : _definitions(definitions) {}

    /// Null, and logged, for an unknown definition.
    StructurePtr Convert(const StructureDTO& dto, const PropertyDefinition& property) const;
    static StructureDTO Convert(const StructureVO& structure);

private:
    const IGameDefinitionDataProvider& _definitions;
};

} // namespace Zavrinto::Game
