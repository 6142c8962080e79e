#pragma once

#include "game/features/FeaturesFwd.h"

class CityDTO;

namespace Zavrinto::Game {

class IGameDefinitionDataProvider;
class PropertyDtoConverter;
class QuarterDtoConverter;

/// Reads and writes a city with its quarters and properties.
class CityDtoConverter {
public:
    CityDtoConverter(const IGameDefinitionDataProvider& definitions, const QuarterDtoConverter& quarters,
                     const PropertyDtoConverter& properties)
        : _definitions(definitions), _quarters(quarters), _properties(properties)
    {}

    /// Null, and logged, for an unknown definition.
    CityPtr Convert(const CityDTO& dto) const;
    static CityDTO Convert(const CityVO& city);

private:
    const IGameDefinitionDataProvider& _definitions;
    const QuarterDtoConverter& _quarters;
    const PropertyDtoConverter& _properties;
};

} // namespace Zavrinto::Game
