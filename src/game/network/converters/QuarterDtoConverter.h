#pragma once

#include "engine/core/OrderedMap.h"
#include "game/features/FeaturesFwd.h"

#include <google/protobuf/repeated_ptr_field.h>

class QuarterDTO;

namespace Zavrinto::Game {

class BuildingDtoConverter;
class IdleResourceDtoConverter;
class IGameDefinitionDataProvider;

/// Reads and writes a quarter with its buildings.
class QuarterDtoConverter {
public:
    QuarterDtoConverter(const IGameDefinitionDataProvider& definitions, const BuildingDtoConverter& buildings,
                        const IdleResourceDtoConverter& idleResources)
        : _definitions(definitions), _buildings(buildings), _idleResources(idleResources)
    {}

    /// Null, and logged, for an unknown definition or prestige level.
    QuarterPtr Convert(const QuarterDTO& dto) const;
    /// By definition id.
    Engine::OrderedMap<std::string, QuarterPtr>
    ConvertQuarters(const google::protobuf::RepeatedPtrField<QuarterDTO>& dtos) const;
    static QuarterDTO Convert(const QuarterVO& quarter);

private:
    const IGameDefinitionDataProvider& _definitions;
    const BuildingDtoConverter& _buildings;
    const IdleResourceDtoConverter& _idleResources;
};

} // namespace Zavrinto::Game
