#pragma once

#include "game/features/FeaturesFwd.h"

class BuildingDTO;

namespace Zavrinto::Game {

class IGameDefinitionDataProvider;
class IQuarterProductionDataProvider;

/// Reads and writes a building. Its slot is not on the wire: it follows from the quarter's prestige level.
class BuildingDtoConverter {
public:
    BuildingDtoConverter(const IGameDefinitionDataProvider& definitions,
                         const IQuarterProductionDataProvider& production)
        : _definitions(definitions), _production(production)
    {}

    /// Null, and logged, for an unknown definition.
    BuildingPtr Convert(const BuildingDTO& dto, const QuarterPrestigeDefinition& prestige,
                        const QuarterDefinition& quarter) const;
    static BuildingDTO Convert(const BuildingVO& building);

private:
    const IGameDefinitionDataProvider& _definitions;
    const IQuarterProductionDataProvider& _production;
};

} // namespace Zavrinto::Game
