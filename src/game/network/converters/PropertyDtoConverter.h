#pragma once

#include "engine/core/OrderedMap.h"
#include "game/features/FeaturesFwd.h"

#include <google/protobuf/repeated_ptr_field.h>

class PropertyDTO;

namespace Zavrinto::Game {

class IGameDefinitionDataProvider;
class StructureDtoConverter;

/// Reads and writes a property with its structures.
class PropertyDtoConverter {
public:
    PropertyDtoConverter(const IGameDefinitionDataProvider& definitions, const StructureDtoConverter& structures)
        : _definitions(definitions), _structures(structures)
    {}

    /// Null, and logged, for an unknown definition.
    PropertyPtr Convert(const PropertyDTO& dto) const;
    /// By definition id.
    Engine::OrderedMap<std::string, PropertyPtr>
    ConvertProperties(const google::protobuf::RepeatedPtrField<PropertyDTO>& dtos) const;
    static PropertyDTO Convert(const PropertyVO& property);

private:
    const IGameDefinitionDataProvider& _definitions;
    const StructureDtoConverter& _structures;
};

} // namespace Zavrinto::Game
